#pragma once
// The caller's hold on a request in flight: it can cancel it, and see whether its
// completion has run. Copies share the same request; dropping every copy does not
// cancel (fire-and-forget requests are allowed).
#include <memory>

namespace engine::net {

struct HttpRequestState;

class HttpHandle {
public:
    HttpHandle() = default;
    explicit HttpHandle(std::shared_ptr<HttpRequestState> state) : state_(std::move(state)) {}

    // The completion will not run, and the transfer stops as soon as the worker notices.
    // Safe to call from the completion itself and after it ran.
    void Cancel();
    bool IsCancelled() const;
    // The completion ran, or the request was cancelled.
    bool IsDone() const;
    bool IsValid() const { return state_ != nullptr; }

private:
    std::shared_ptr<HttpRequestState> state_;
};

}  // namespace engine::net
