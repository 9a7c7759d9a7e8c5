#pragma once
// Multicast notices with the semantics of a multicast delegate: handlers run in the
// order they were added; a raise walks the handlers present when it began, so handlers
// added meanwhile wait for the next raise, and a handler removed meanwhile (by itself or
// another) is skipped, so nothing runs on an object that unsubscribed while going away.
#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

// Identifies a lambda handler for removal.
struct EventToken {
    unsigned long id = 0;
    explicit operator bool() const { return id != 0; }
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

    EventToken Add(std::function<void(Args...)> fn) {
        auto h = std::make_shared<Handler>();
        h->fn = std::move(fn);
        h->id = nextId_++;
        handlers_.push_back(h);
        return EventToken{h->id};
    }

    template <class Obj, class Base>
    void Add(Obj* obj, void (Base::*method)(Args...)) {
        auto h = std::make_shared<Handler>();
        h->fn = [obj, method](Args... a) { (obj->*method)(std::forward<Args>(a)...); };
        h->object = static_cast<const void*>(obj);
        h->method = MethodKey(method);
        h->id = nextId_++;
        handlers_.push_back(h);
    }

    // Like a delegate, removes the last matching subscription only.
    template <class Obj, class Base>
    void Remove(Obj* obj, void (Base::*method)(Args...)) {
        const auto key = MethodKey(method);
        for (auto it = handlers_.rbegin(); it != handlers_.rend(); ++it) {
            if ((*it)->object == static_cast<const void*>(obj) && (*it)->method == key) {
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

    // Removes every handler bound to this object.
    void RemoveAll(const void* obj) {
        std::erase_if(handlers_, [obj](const std::shared_ptr<Handler>& h) {
            if (h->object != obj) return false;
            h->removed = true;
            return true;
        });
    }

    void Clear() {
        for (auto& h : handlers_) h->removed = true;
        handlers_.clear();
    }

    bool HasSubscribers() const { return !handlers_.empty(); }
    explicit operator bool() const { return HasSubscribers(); }
    size_t Count() const { return handlers_.size(); }

    void Raise(Args... args) const {
        if (handlers_.empty()) return;
        const auto snapshot = handlers_;
        for (const auto& h : snapshot) {
            if (!h->removed) h->fn(args...);
        }
    }
    void operator()(Args... args) const { Raise(std::forward<Args>(args)...); }

private:
    struct Handler {
        std::function<void(Args...)> fn;
        const void* object = nullptr;
        std::vector<unsigned char> method;
        unsigned long id = 0;
        bool removed = false;
    };

    template <class M>
    static std::vector<unsigned char> MethodKey(M method) {
        std::vector<unsigned char> key(sizeof(M));
        std::memcpy(key.data(), &method, sizeof(M));
        return key;
    }

    std::vector<std::shared_ptr<Handler>> handlers_;
    unsigned long nextId_ = 1;
};

}  // namespace engine
