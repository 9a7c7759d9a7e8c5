// Built into every program of a sanitized tree (STOREGAME_SANITIZE), so the tests, the
// game and its subprocesses run with the same options whoever starts them: a report ends
// the program with a failure and a stack, and the leak checker skips only the leaks listed
// in lsan.supp, which are the system libraries' and never ours.
extern "C" {

const char* __asan_default_options() { return "detect_leaks=1"; }

const char* __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }

const char* __lsan_default_options() { return "suppressions=" STOREGAME_LSAN_SUPPRESSIONS; }

// Libraries stay loaded for the life of a sanitized program. The leak check runs at exit,
// after the window has unloaded the GL driver it opened; what the driver kept would be
// reported against no library at all, where a suppression cannot name it.
int dlclose(void*) { return 0; }

}  // extern "C"
