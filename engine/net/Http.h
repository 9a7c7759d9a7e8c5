#pragma once
// HTTP GET on worker threads. The transfer runs off the main thread; its completion is
// handed to the main thread and runs at the start of a later frame (MainThread drain),
// never inside the call that started it, so callers can rely on one order of events.
// Only http and https addresses are fetched: anything else completes with an error
// and no request is made.
#include <functional>
#include <string>
#include <string_view>

#include "engine/net/HttpHandle.h"
#include "engine/net/HttpRequest.h"

namespace engine {
class Object;
}

namespace engine::net {

class Http {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    // From the main thread.
    static HttpHandle Get(HttpRequest request, Callback onCompleted);
    // Bound to an owner (a component or scene object): when the owner is destroyed
    // before the completion runs, the completion is dropped.
    static HttpHandle Get(const Object& owner, HttpRequest request, Callback onCompleted);

    // The content server the game talks to, e.g. "https://content.example.com". A setting
    // of the build or the command line, so no host is written into the code that uses it.
    static void SetServerBase(std::string base);
    static const std::string& ServerBase();
    // The server base joined with a path ("/abc/config.json"), with exactly one slash.
    static std::string ServerUrl(std::string_view path);

    // http:// or https:// (any letter case) followed by a host.
    static bool IsAllowedUrl(std::string_view url);
    // https:// (any letter case) followed by a host.
    static bool IsHttpsUrl(std::string_view url);

    // Requests waiting or running.
    static int InFlight();
    // Stops every transfer, drops their completions and joins the workers. The next Get
    // starts them again (tests shut down between cases; the app once at exit).
    static void Shutdown();
};

}  // namespace engine::net
