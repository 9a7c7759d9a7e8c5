#include <gtest/gtest.h>

#include <vector>

#include "engine/events/Event.h"

using engine::Event;

namespace {
struct Listener {
    std::vector<int>* calls;
    int id;
    Event<int>* source = nullptr;
    void OnValue(int v) { calls->push_back(id * 100 + v); }
    void RemoveSelf(int v) {
        calls->push_back(id * 100 + v);
        source->Remove(this, &Listener::RemoveSelf);
    }
};
}  // namespace

TEST(Events, HandlersRunInOrderAndRemoveByObjectAndToken) {
    std::vector<int> calls;
    Event<int> e;
    Listener a{&calls, 1}, b{&calls, 2};
    e.Add(&a, &Listener::OnValue);
    auto token = e.Add([&](int v) { calls.push_back(900 + v); });
    e.Add(&b, &Listener::OnValue);
    e.Raise(5);
    EXPECT_EQ(calls, (std::vector<int>{105, 905, 205}));
    calls.clear();
    e.Remove(&a, &Listener::OnValue);
    e.Remove(token);
    e.Raise(1);
    EXPECT_EQ(calls, (std::vector<int>{201}));
    e.Remove(&b, &Listener::OnValue);
    EXPECT_FALSE(e.HasSubscribers());
}

TEST(Events, RemovalDuringRaiseIsSafeAndAdditionsWaitForNextRaise) {
    std::vector<int> calls;
    Event<int> e;
    Listener self{&calls, 1, &e};
    Listener victim{&calls, 3};
    e.Add(&self, &Listener::RemoveSelf);
    e.Add([&](int) {
        e.Remove(&victim, &Listener::OnValue);       // removed before its turn: skipped
        e.Add([&](int v) { calls.push_back(700 + v); });  // waits for the next raise
    });
    e.Add(&victim, &Listener::OnValue);
    e.Raise(1);
    EXPECT_EQ(calls, (std::vector<int>{101}));
    calls.clear();
    e.Raise(2);
    EXPECT_EQ(calls, (std::vector<int>{702}));
}

TEST(Events, EmptyHandlerNoticeIsNeverWithoutSubscriber) {
    auto e = Event<bool>::WithEmptyHandler();
    EXPECT_TRUE(e.HasSubscribers());
    e.Raise(true);
}
