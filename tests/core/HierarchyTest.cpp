/*
 * Covers three separate areas with small direct checks: the transform hierarchy, random draws, and
 * calendar time with its replaceable clock. The hierarchy tests build their objects in a local
 * scene that goes away with the test. The random seed and the clock are shared by the whole
 * program, so the draws are seeded first and the clock tests end with Clock::Set(nullptr).
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/core/Scene.h"
#include "engine/random/Random.h"
#include "engine/time/DateTime.h"

using namespace engine;

namespace {
class Tagged : public Component {
    ENGINE_COMPONENT(Tagged)
public:
    int id = 0;
};
}  // namespace

TEST(Hierarchy, ChildOrderSearchesFollowSiblingIndex) {
    Scene scene;
    GameObject* root = scene.CreateGameObject("Root");
    GameObject* a = scene.CreateGameObject("A", root->transform());
    GameObject* b = scene.CreateGameObject("B", root->transform());
    GameObject* a1 = scene.CreateGameObject("A1", a->transform());
    a1->AddComponent<Tagged>()->id = 1;
    b->AddComponent<Tagged>()->id = 2;
    // The search goes depth first: A comes before B among the children, so A1 below it is found
    // before B, although B is nearer to the root.
    EXPECT_EQ(root->GetComponentInChildren<Tagged>()->id, 1);
    b->transform()->SetSiblingIndex(0);
    EXPECT_EQ(root->GetComponentInChildren<Tagged>()->id, 2);
    const auto all = root->GetComponentsInChildren<Tagged>();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->id, 2);
    // The upward search begins at the object itself; A and Root carry no Tagged.
    EXPECT_EQ(a1->GetComponentInParent<Tagged>()->id, 1);
    // A transform's path starts below that transform, while the scene's path starts with the name
    // of a root.
    EXPECT_EQ(root->transform()->Find("A/A1"), a1->transform());
    EXPECT_EQ(scene.Find("Root/A/A1"), a1);
}

TEST(Hierarchy, WorldPoseComposesThroughParents) {
    Scene scene;
    GameObject* p = scene.CreateGameObject("P");
    p->transform()->SetPosition({1, 0, 0});
    p->transform()->SetEulerAngles({0, 90, 0});
    GameObject* c = scene.CreateGameObject("C", p->transform());
    c->transform()->SetLocalPosition({0, 0, 1});
    // Yaw 90 turns forward (+z) to +x.
    const Vec3 w = c->transform()->position();
    // The local (0, 0, 1) turns into (1, 0, 0), and the parent's position (1, 0, 0) is added to
    // it, which gives x = 2 and z = 0.
    EXPECT_NEAR(w.x, 2, 1e-5);
    EXPECT_NEAR(w.z, 0, 1e-5);
    const Vec3 e = c->transform()->eulerAngles();
    EXPECT_NEAR(e.y, 90, 1e-3);
    // Reparenting keeps the world pose.
    c->transform()->SetParent(nullptr);
    EXPECT_NEAR(c->transform()->position().x, 2, 1e-5);
    EXPECT_EQ(scene.roots().size(), 2u);
}

TEST(Hierarchy, EulerRoundTrip) {
    for (const Vec3 e : {Vec3{10, 20, 30}, Vec3{350, 5, 0}, Vec3{0, 270, 45}}) {
        const Vec3 back = math::EulerAngles(math::Euler(e));
        const Quat q1 = math::Euler(e), q2 = math::Euler(back);
        // Compares the rotations and not the angles, because different angle triples can stand for
        // the same rotation, such as 350 and -10 degrees.
        EXPECT_LT(math::Angle(q1, q2), 0.01f) << e.x << "," << e.y << "," << e.z;
    }
}

TEST(RandomDraws, IntegerUpperEndExcludedFloatBothEndsIncluded) {
    Random::Seed(42);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) seen.insert(Random::Range(0, 3));
    // With 2000 draws over three values, missing one of them is practically impossible, so the set
    // shows both that 0, 1 and 2 all occur and that 3 does not.
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
    for (int i = 0; i < 2000; ++i) {
        const float f = Random::Range(1.f, 2.f);
        ASSERT_GE(f, 1.f);
        ASSERT_LE(f, 2.f);
    }
    Random::Seed(7);
    const int first = Random::Range(0, 1000);
    Random::Seed(7);
    EXPECT_EQ(Random::Range(0, 1000), first);
}

TEST(DateTimes, CalendarAndIsoRoundTrip) {
    const DateTime d = DateTime::FromParts(2026, 12, 26, 9, 50, 11, 250);
    EXPECT_EQ(d.Year(), 2026);
    EXPECT_EQ(d.Month(), 12);
    EXPECT_EQ(d.Day(), 26);
    EXPECT_EQ(d.Hour(), 9);
    EXPECT_EQ(d.DayOfWeek(), 6);  // a Saturday
    // The fraction is written with seven digits, so 250 milliseconds become 2500000.
    EXPECT_EQ(d.ToIso(), "2026-12-26T09:50:11.2500000");
    EXPECT_EQ(DateTime::ParseIso(d.ToIso()), d);
    EXPECT_FALSE(DateTime::ParseIso("garbage").has_value());
    EXPECT_LT(DateTime::Min(), d);
    Clock::Set([d] { return d; });
    EXPECT_EQ(Clock::Now(), d);
    Clock::Set(nullptr);
}

// A test's clock ends with it: what runs after (a fixture's tear-down saving the exit
// time) reads the clock that was there before.
TEST(DateTimes, AScopedClockGivesBackTheClockBeforeIt) {
    const DateTime outer = DateTime::FromParts(2026, 1, 2, 3, 4, 5);
    Clock::Set([outer] { return outer; });
    {
        DateTime now = DateTime::FromParts(2026, 5, 4, 12, 0, 0);
        // Holds now by reference, so changing the variable moves the clock without setting it
        // again. The variable is declared first and therefore outlives the clock that reads it.
        const ScopedClock clock([&now] { return now; });
        now = now.AddSeconds(100);
        // 100 seconds are 1 minute 40, so 12:00:00 becomes 12:01:40.
        EXPECT_EQ(Clock::Now(), DateTime::FromParts(2026, 5, 4, 12, 1, 40));
    }
    EXPECT_EQ(Clock::Now(), outer);
    Clock::Set(nullptr);
}
