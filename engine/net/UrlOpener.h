#pragma once
// Opens a web address in the desktop's browser through its opener (xdg-open). The
// address goes to the opener as one argument of its own, never through a shell, so
// nothing in it can become a command.
#include <string>
#include <string_view>

namespace engine::net {

class UrlOpener {
public:
    // False when the address is not http/https or the opener could not be started.
    // Does not wait for the browser.
    static bool Open(std::string_view url);
    // The opener program, looked up on PATH when it has no slash; "xdg-open" by default.
    static void SetOpener(std::string program);
    static const std::string& Opener();
};

}  // namespace engine::net
