# The fuzz programs' readers, run on every input that once crashed one of them.
target_sources(${test_target} PRIVATE "${CMAKE_SOURCE_DIR}/fuzz/FuzzTargets.cpp")
target_compile_definitions(${test_target} PRIVATE STOREGAME_FUZZ_REGRESSIONS="${CMAKE_SOURCE_DIR}/fuzz/regressions")
