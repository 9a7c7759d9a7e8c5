#pragma once
// Runs the game program the tests were built with and returns its exit status and
// everything it printed (standard output and errors together).
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>
#include <utility>

namespace testing_support {

inline std::pair<int, std::string> RunGame(const std::string& args) {
    const std::string command = std::string(STOREGAME_BINARY) + " " + args + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return {-1, ""};
    std::string out;
    std::array<char, 4096> buf{};
    while (size_t n = std::fread(buf.data(), 1, buf.size(), pipe)) out.append(buf.data(), n);
    const int status = ::pclose(pipe);
    return {WEXITSTATUS(status), out};
}

}  // namespace testing_support
