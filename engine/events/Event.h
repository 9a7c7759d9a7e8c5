#pragma once
// Multicast notices with the semantics of a multicast delegate: handlers run in the
// order they were added; a raise walks the handlers present when it began, so handlers
// added meanwhile wait for the next raise, and a handler removed meanwhile (by itself or
// another) is skipped, so nothing runs on an object that unsubscribed while going away.
//
// A subscription can end with its owner instead of by a hand-written removal:
// - Add(owner, ...) with a scene object or component as owner (a member function's
//   object is its owner when it is one) skips the handler once the owner is gone, that
//   is from the moment its OnDestroy begins, the moment a removal in OnDestroy took effect;
// - Subscribe(...) returns a Subscription handle that ends the subscription when the
//   handle is destroyed or reset, for owners that are not scene objects (and tests).
// Ended handlers are dropped by the notice at its next add or raise.
#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

// Identifies a lambda handler for removal.
struct EventToken {
    unsigned long id = 0;
    explicit operator bool() const { return id != 0; }
};

namespace detail {
struct EventHandlerState {
    bool removed = false;
};
}  // namespace detail

// Owns one subscription: ends it when destroyed or reset. Outliving the notice is safe.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    ~Subscription() { Reset(); }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    Subscription(Subscription&& o) noexcept : handler_(std::move(o.handler_)) { o.handler_.reset(); }
    Subscription& operator=(Subscription&& o) noexcept {
        if (this != &o) {
            Reset();
            handler_ = std::move(o.handler_);
            o.handler_.reset();
        }
        return *this;
    }

    // Ends the subscription now; a raise under way skips the handler if it has not run yet.
    void Reset() {
        if (auto h = handler_.lock()) h->removed = true;
        handler_.reset();
    }
    bool active() const {
        auto h = handler_.lock();
        return h && !h->removed;
    }
    explicit operator bool() const { return active(); }

private:
    template <class...>
    friend class Event;
    explicit Subscription(std::weak_ptr<detail::EventHandlerState> h) : handler_(std::move(h)) {}
    std::weak_ptr<detail::EventHandlerState> handler_;
};

template <class... Args>
class Event {
public:
    Event() = default;
    // A notice that starts holding one empty handler is never without a subscriber.
    static Event WithEmptyHandler() {
        Event e;
        e.Add([](Args...) {});
        return e;
    }

    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    Event(Event&& o) noexcept : handlers_(std::move(o.handlers_)), nextId_(o.nextId_) {}
    Event& operator=(Event&& o) noexcept {
        handlers_ = std::move(o.handlers_);
        nextId_ = o.nextId_;
        return *this;
    }

    EventToken Add(std::function<void(Args...)> fn) { return EventToken{Push(std::move(fn))->id}; }

    // A handler that ends with its owner (a scene object or component).
    EventToken Add(const Object* owner, std::function<void(Args...)> fn) {
        Handler* h = Push(std::move(fn));
        TieTo(*h, owner);
        return EventToken{h->id};
    }

    template <class Obj, class Base>
    void Add(Obj* obj, void (Base::*method)(Args...)) {
        Handler* h = Push([obj, method](Args... a) { (obj->*method)(std::forward<Args>(a)...); });
        h->object = static_cast<const void*>(obj);
        h->method = MethodKey(method);
        if constexpr (std::is_base_of_v<Object, Obj>) TieTo(*h, obj);
    }

    // A handler that ends with the returned handle.
    Subscription Subscribe(std::function<void(Args...)> fn) {
        Push(std::move(fn));
        return Subscription(std::weak_ptr<detail::EventHandlerState>(handlers_.back()));
    }

    // Like a delegate, removes the last matching subscription only.
    template <class Obj, class Base>
    void Remove(Obj* obj, void (Base::*method)(Args...)) {
        const auto key = MethodKey(method);
        for (auto it = handlers_.rbegin(); it != handlers_.rend(); ++it) {
            if (!Ended(**it) && (*it)->object == static_cast<const void*>(obj) && (*it)->method == key) {
                (*it)->removed = true;
                handlers_.erase(std::next(it).base());
                return;
            }
        }
    }

    void Remove(EventToken token) {
        for (auto it = handlers_.begin(); it != handlers_.end(); ++it) {
            if ((*it)->id == token.id) {
                (*it)->removed = true;
                handlers_.erase(it);
                return;
            }
        }
    }

    // Removes every handler bound to this object (as member-function object or owner).
    void RemoveAll(const void* obj) {
        std::erase_if(handlers_, [obj](const std::shared_ptr<Handler>& h) {
            if (h->object != obj && h->owner != obj) return false;
            h->removed = true;
            return true;
        });
    }

    void Clear() {
        for (auto& h : handlers_) h->removed = true;
        handlers_.clear();
    }

    bool HasSubscribers() const {
        return std::any_of(handlers_.begin(), handlers_.end(), [](const auto& h) { return !Ended(*h); });
    }
    explicit operator bool() const { return HasSubscribers(); }
    size_t Count() const {
        return static_cast<size_t>(
            std::count_if(handlers_.begin(), handlers_.end(), [](const auto& h) { return !Ended(*h); }));
    }

    void Raise(Args... args) const {
        if (handlers_.empty()) return;
        Prune();
        const auto snapshot = handlers_;
        for (const auto& h : snapshot) {
            if (!Ended(*h)) h->fn(args...);
        }
    }
    void operator()(Args... args) const { Raise(std::forward<Args>(args)...); }

private:
    struct Handler : detail::EventHandlerState {
        std::function<void(Args...)> fn;
        const void* object = nullptr;
        std::vector<unsigned char> method;
        const void* owner = nullptr;
        std::weak_ptr<ObjectLife> ownerLife;
        unsigned long id = 0;
    };

    static bool Ended(const Handler& h) {
        if (h.removed) return true;
        if (!h.owner) return false;
        const auto life = h.ownerLife.lock();
        return !life || !life->alive || !life->listening;
    }

    static void TieTo(Handler& h, const Object* owner) {
        if (!owner) return;
        h.owner = static_cast<const void*>(owner);
        h.ownerLife = owner->Life();
    }

    Handler* Push(std::function<void(Args...)> fn) {
        Prune();
        auto h = std::make_shared<Handler>();
        h->fn = std::move(fn);
        h->id = nextId_++;
        handlers_.push_back(h);
        return h.get();
    }

    // Drops ended handlers; a raise under way keeps its own snapshot of them.
    void Prune() const {
        std::erase_if(handlers_, [](const std::shared_ptr<Handler>& h) { return Ended(*h); });
    }

    template <class M>
    static std::vector<unsigned char> MethodKey(M method) {
        std::vector<unsigned char> key(sizeof(M));
        std::memcpy(key.data(), &method, sizeof(M));
        return key;
    }

    mutable std::vector<std::shared_ptr<Handler>> handlers_;
    unsigned long nextId_ = 1;
};

}  // namespace engine
