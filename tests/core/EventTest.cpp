/*
 * Checks how an event adds, removes and calls its handlers, first with plain structs and lambdas,
 * then with components that live in a scene. Handlers append numbers or strings to a list and the
 * tests compare the whole list, so a wrong order, a skipped handler and an extra call all show up.
 * The component test shares the file-wide g_notice and g_heard, so it empties the list before it
 * starts and clears the event when it ends.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Scene.h"
#include "engine/events/Event.h"
#include "engine/time/Time.h"

using engine::Event;

namespace {
struct Listener {
    std::vector<int>* calls;
    int id;
    // Needed by RemoveSelf alone; a listener that only registers OnValue may leave it null.
    Event<int>* source = nullptr;
    void OnValue(int v) { calls->push_back(id * 100 + v); }
    void RemoveSelf(int v) {
        calls->push_back(id * 100 + v);
        // Takes out the very handler that is running, so the event's list changes in the middle of
        // Raise.
        source->Remove(this, &Listener::RemoveSelf);
    }
};
}  // namespace

TEST(Events, HandlersRunInOrderAndRemoveByObjectAndToken) {
    std::vector<int> calls;
    Event<int> e;
    Listener a{&calls, 1}, b{&calls, 2};
    e.Add(&a, &Listener::OnValue);
    // A lambda has no object and method to be found by, so the token is kept to remove it later.
    auto token = e.Add([&](int v) { calls.push_back(900 + v); });
    e.Add(&b, &Listener::OnValue);
    e.Raise(5);
    // Each number tells who ran and with what: listener 1 gives 1 * 100 + 5, the lambda 900 + 5,
    // listener 2 gives 2 * 100 + 5.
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
        e.Remove(&victim, &Listener::OnValue);            // removed before its turn: skipped
        e.Add([&](int v) { calls.push_back(700 + v); });  // waits for the next raise
    });
    e.Add(&victim, &Listener::OnValue);
    e.Raise(1);
    // Only self has written, 1 * 100 + 1. The victim's 301 is missing because it was removed
    // before its turn, and the new handler's 701 because it was added during this raise.
    EXPECT_EQ(calls, (std::vector<int>{101}));
    calls.clear();
    e.Raise(2);
    // The outer lambda runs again here and adds a second 700 handler, which has to wait in its
    // turn, so 702 is heard once and not twice.
    EXPECT_EQ(calls, (std::vector<int>{702}));
}

TEST(Events, EmptyHandlerNoticeIsNeverWithoutSubscriber) {
    // Counts as subscribed from the start although no handler was added here, so a raise needs no
    // check first.
    auto e = Event<bool>::WithEmptyHandler();
    EXPECT_TRUE(e.HasSubscribers());
    e.Raise(true);
}

TEST(Events, SubscriptionEndsWithItsHandleAndMayOutliveTheNotice) {
    std::vector<int> calls;
    // Declared outside the event's block so that the handle is still there after the event has
    // been destroyed.
    engine::Subscription kept;
    {
        Event<int> e;
        kept = e.Subscribe([&](int v) { calls.push_back(v); });
        {
            auto scoped = e.Subscribe([&](int v) { calls.push_back(100 + v); });
            e.Raise(1);
        }
        e.Raise(2);  // the scoped handle is gone
        engine::Subscription moved = std::move(kept);
        // The handle moved from must read as empty, or two handles would claim the same
        // subscription.
        EXPECT_FALSE(kept);
        EXPECT_TRUE(moved);
        e.Raise(3);  // a moved handle keeps the subscription
        // Moved back out because the inner handle dies with this block, while the test needs one
        // that still holds its subscription when the event goes.
        kept = std::move(moved);
        EXPECT_EQ(e.Count(), 1u);
    }
    EXPECT_FALSE(kept);
    kept.Reset();  // the notice is gone: nothing to end, nothing touched
    EXPECT_EQ(calls, (std::vector<int>{1, 101, 2, 3}));
}

TEST(Events, ResetDuringRaiseSkipsLaterHandlersAndKeepsAddOrder) {
    std::vector<int> calls;
    Event<int> e;
    // Both exist before the lambdas that capture them by reference. The second is filled in
    // further down, before the first raise reads it.
    engine::Subscription first, second;
    first = e.Subscribe([&](int v) {
        calls.push_back(v);
        first.Reset();   // ends itself while running
        second.Reset();  // ends one that has not run yet
    });
    e.Add([&](int v) { calls.push_back(10 + v); });
    second = e.Subscribe([&](int v) { calls.push_back(20 + v); });
    auto third = e.Subscribe([&](int v) { calls.push_back(30 + v); });
    e.Raise(1);
    e.Raise(2);
    // The first raise gives 1, 11 and 31: 21 is missing because second was reset before its turn.
    // The next gives 12 and 32, as first has ended itself too.
    EXPECT_EQ(calls, (std::vector<int>{1, 11, 31, 12, 32}));
    EXPECT_EQ(e.Count(), 2u);
}

namespace {
Event<int> g_notice;
std::vector<std::string> g_heard;

// Subscribes with itself as owner and never removes its handlers by hand.
class Subscriber : public engine::Component {
    ENGINE_COMPONENT(Subscriber)
public:
    std::string label;
    void OnValue(int v) { g_heard.push_back(label + " " + std::to_string(v)); }

protected:
    void Awake() override {
        g_notice.Add(this, &Subscriber::OnValue);
        // Both handlers read the label when they are called, not when they are added. That matters
        // because Awake runs inside AddComponent, before the test sets the label.
        g_notice.Add(this, [this](int v) { g_heard.push_back(label + " lambda " + std::to_string(v)); });
    }
    // A notice raised while going away reaches the others, not this one.
    void OnDestroy() override { g_notice.Raise(-1); }
};
}  // namespace

TEST(Events, HandlerOfADestroyedObjectIsNotCalled) {
    g_heard.clear();
    engine::Time::Reset();
    {
        engine::Scene scene;
        const auto make = [&](const char* label) {
            auto* s = scene.CreateGameObject(label)->AddComponent<Subscriber>();
            s->label = label;
            return s;
        };
        Subscriber* a = make("a");
        // Subscribed between a and b, so its place in the expected lists shows that owned and
        // plain handlers share one order.
        auto plain = g_notice.Subscribe([](int v) { g_heard.push_back("plain " + std::to_string(v)); });
        Subscriber* b = make("b");
        g_notice.Raise(1);
        EXPECT_EQ(g_heard, (std::vector<std::string>{"a 1", "a lambda 1", "plain 1", "b 1", "b lambda 1"}));

        g_heard.clear();
        scene.Destroy(a->gameObject());
        g_notice.Raise(2);  // the destroy takes effect at the end of the frame
        scene.Tick(1.f / 60);
        g_notice.Raise(3);
        // The tick destroys a, whose OnDestroy raises -1. Plain and b hear it but a does not, and
        // the raise of 3 then reaches the same three handlers.
        EXPECT_EQ(g_heard, (std::vector<std::string>{"a 2", "a lambda 2", "plain 2", "b 2", "b lambda 2", "plain -1",
                                                     "b -1", "b lambda -1", "plain 3", "b 3", "b lambda 3"}));

        g_heard.clear();
        scene.Destroy(b);  // a component alone
        scene.Tick(1.f / 60);
        g_notice.Raise(4);
        // While b goes away its own -1 reaches plain alone, so neither of b's two handlers is left
        // even though its object stays.
        EXPECT_EQ(g_heard, (std::vector<std::string>{"plain -1", "plain 4"}));
        EXPECT_EQ(g_notice.Count(), 1u);
    }
    g_notice.Clear();
}
