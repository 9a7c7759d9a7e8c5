#include "engine/net/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "engine/core/Log.h"
#include "engine/net/Http.h"

extern char** environ;

namespace engine::net {
namespace {
std::string& OpenerSetting() {
    static std::string program = "xdg-open";
    return program;
}
}  // namespace

void UrlOpener::SetOpener(std::string program) { OpenerSetting() = std::move(program); }
const std::string& UrlOpener::Opener() { return OpenerSetting(); }

bool UrlOpener::Open(std::string_view url) {
    // Other schemes (file:, or an argument starting with "-") would let a bad address
    // open local files or change what the opener does.
    if (!Http::IsAllowedUrl(url)) {
        Log::Error("Open URL refused: only http and https addresses are opened");
        return false;
    }
    std::string program = OpenerSetting();
    std::string argument(url);
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (rc != 0) {
        Log::Error("Open URL: could not start {}: {}", program, std::strerror(rc));
        return false;
    }
    // The opener may live as long as the browser; reap it off the main thread.
    std::thread([pid] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    }).detach();
    return true;
}

}  // namespace engine::net
