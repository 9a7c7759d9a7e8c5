/*
 * Pins down the game's small shared helpers: one manager per type, clock and duration texts, angle
 * wrapping, rounding, list access and searches through the object tree. The singleton tests build
 * real scenes and share the state TestManager keeps between them; the others mostly compare inputs
 * with fixed results, chosen at edges such as noon, NaN, ties and empty lists.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/core/MyExtensions.h"
#include "game/core/Singleton.h"
#include "game/core/Utils.h"

using namespace game;

namespace {
class TestManager : public Singleton<TestManager> {
    ENGINE_COMPONENT(TestManager)
public:
    // Static, so it outlives scenes and tests; a test that reads it must set it to zero first.
    static inline int created = 0;

protected:
    void AwakeSingleton() override { ++created; }
};
class Marker : public engine::Component {
    ENGINE_COMPONENT(Marker)
public:
    // Tells which marker a search found.
    int id = 0;
};
}  // namespace

TEST(Singletons, SecondInstanceRemovesItsOwnObject) {
    engine::Scene scene;
    TestManager::created = 0;
    auto* first = scene.CreateGameObject("One")->AddComponent<TestManager>();
    auto* secondObject = scene.CreateGameObject("Two");
    secondObject->AddComponent<TestManager>();
    // Destruction waits for the next tick, and after it the raw pointer may no longer be used. The
    // Ref can still be asked, and turns false once the object is gone.
    engine::Ref<engine::GameObject> second(secondObject);
    EXPECT_EQ(TestManager::Instance(), first);
    // Only the manager that stays did its creation work.
    EXPECT_EQ(TestManager::created, 1);
    scene.Tick(0.016f);
    EXPECT_FALSE(second);
    EXPECT_EQ(TestManager::Instance(), first);
    engine::Destroy(first->gameObject());
    scene.Tick(0.016f);
    EXPECT_EQ(TestManager::Instance(), nullptr);
    // Destroying the first manager frees its place, so a later one is accepted instead of being
    // removed as a duplicate.
    auto* third = scene.CreateGameObject("Three")->AddComponent<TestManager>();
    EXPECT_EQ(TestManager::Instance(), third);
}

// A caller that cannot work without a manager hears of its absence once per type, and
// finds the manager once it is there.
TEST(Singletons, RequireLogsAMissingManagerOncePerType) {
    // Whether the absence was already logged is remembered per type, beyond a single call. Another
    // test calling TestManager::Require without a manager before this one would use up the single
    // line expected here.
    engine::LogCapture log;
    EXPECT_EQ(TestManager::Require(), nullptr);
    EXPECT_EQ(TestManager::Require(), nullptr);
    EXPECT_EQ(log.Count("TestManager is not in the scene"), 1);
    engine::Scene scene;
    auto* manager = scene.CreateGameObject("One")->AddComponent<TestManager>();
    EXPECT_EQ(TestManager::Require(), manager);
    EXPECT_EQ(log.Count("is not in the scene"), 1);
}

TEST(UtilsTexts, HourTimeAndFormatTime) {
    // Times are seconds since midnight. The hour after midnight shows as 00 but the hour after
    // noon as 12, and 46800 = 13 x 3600 becomes 01:00 PM.
    const std::vector<std::pair<float, const char*>> hours{{0, "00:00 AM"},     {43199, "11:59 AM"},
                                                           {43200, "12:00 PM"}, {46799, "12:59 PM"},
                                                           {46800, "01:00 PM"}, {86399, "11:59 PM"}};
    for (auto [t, text] : hours) EXPECT_EQ(Utils::GetHourTime(t), text) << t;
    // Minutes do not roll over into hours, so 3600 gives 60:00, and fractions are dropped. The
    // huge value is capped at 1,000,000,000 seconds: 16666666 x 60 + 40.
    const std::vector<std::pair<float, const char*>> spans{
        {0, "0:00"},
        {5.9f, "0:05"},
        {59.99f, "0:59"},
        {60, "1:00"},
        {125.7f, "2:05"},
        {600, "10:00"},
        {3600, "60:00"},
        // A damaged time shows as a time, never as whatever an out-of-range conversion gives.
        {-3, "0:00"},
        {std::numeric_limits<float>::quiet_NaN(), "0:00"},
        {std::numeric_limits<float>::infinity(), "0:00"},
        {1e38f, "16666666:40"}};
    for (auto [t, text] : spans) EXPECT_EQ(Utils::FormatTime(t), text) << t;
    // 3725 = 1 x 3600 + 2 x 60 + 5. A backslash in the format makes the colon literal; hh pads to
    // two digits, h does not.
    EXPECT_EQ(Utils::GetTimeStringFromSeconds(3725, "hh\\:mm"), "01:02");
    EXPECT_EQ(Utils::GetTimeStringFromSeconds(3725, "h\\:mm\\:ss"), "1:02:05");
}

TEST(UtilsAngles, Euler360Wrap) {
    // Results lie from -180 up to but not including 180: 190 - 360 = -170, while 180 itself turns
    // into -180.
    const std::vector<std::pair<float, float>> cases{{0, 0}, {190, -170}, {-190, 170}, {180, -180}, {540, -180}};
    for (auto [in, out] : cases) EXPECT_FLOAT_EQ(Utils::GetEuler360Rotation(in), out) << in;
}

TEST(Extensions, RoundToPlacesTiesToEvenOnDecimalForm) {
    EXPECT_FLOAT_EQ(MyExtensions::RoundToPlaces(0.25f, 1), 0.2f);
    // As a float, 0.35 lies slightly below 0.35, so rounding the binary value would give 0.3.
    // Taken as the decimal 0.35 it is a tie, and goes to the even digit 4.
    EXPECT_FLOAT_EQ(MyExtensions::RoundToPlaces(0.35f, 1), 0.4f);
    EXPECT_FLOAT_EQ(MyExtensions::RoundToPlaces(0.123456f, 4), 0.1235f);
    EXPECT_FLOAT_EQ(MyExtensions::RoundToPlaces(-1.25f, 1), -1.2f);
    const auto v = MyExtensions::RoundToPlaces(engine::Vec3{1.23456f, 2.5f, 1e-7f}, 2);
    EXPECT_FLOAT_EQ(v.x, 1.23f);
    EXPECT_FLOAT_EQ(v.y, 2.5f);
    EXPECT_FLOAT_EQ(v.z, 0.f);
}

TEST(Extensions, LoopedIndexAndShuffle) {
    const std::vector<int> five{1, 2, 3, 4, 5};
    EXPECT_EQ(MyExtensions::IndexAtLooped(five, -1), 5);
    EXPECT_EQ(MyExtensions::IndexAtLooped(five, 5), 1);
    // 12 wraps to 12 - 2 x 5 = 2, the third element.
    EXPECT_EQ(MyExtensions::IndexAtLooped(five, 12), 3);
    // Empty inputs give the default instead of reading past the end.
    const std::vector<int> none;
    EXPECT_EQ(MyExtensions::IndexAtLooped(none, 3), 0);
    EXPECT_EQ(MyExtensions::PickUpRandom(none), 0);
    // A range of no width gives 0 instead of a division by zero. Below, reversed bounds still
    // work: (5 - 10) / (0 - 10) = 0.5.
    EXPECT_EQ(Utils::NormalizeValue(5.f, 2.f, 2.f), 0.f);
    EXPECT_FLOAT_EQ(Utils::NormalizeValue(5.f, 10.f, 0.f), 0.5f);
    std::vector<int> empty;
    Utils::ShuffleList(empty);
    EXPECT_TRUE(empty.empty());
    std::vector<int> list{1, 2, 3, 4, 5, 6};
    Utils::ShuffleList(list);
    // Sorting before comparing shows that no element was lost or doubled; it does not claim that
    // the order changed.
    std::sort(list.begin(), list.end());
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_FALSE(MyExtensions::InBounds(static_cast<std::vector<int>*>(nullptr), 0));
    EXPECT_FALSE(MyExtensions::InBounds(five, 5));
}

TEST(Extensions, ChildSearches) {
    engine::Scene scene;
    auto* root = scene.CreateGameObject("Root");
    auto* a = scene.CreateGameObject("A", root->transform());
    auto* a1 = scene.CreateGameObject("A1", a->transform());
    auto* b = scene.CreateGameObject("B", root->transform());
    const auto all = MyExtensions::GetAllChildren(root->transform());
    ASSERT_EQ(all.size(), 3u);
    // Children come before their parent, so A1 precedes A, and the root itself is left out.
    EXPECT_EQ(all[0], a1->transform());
    EXPECT_EQ(all[1], a->transform());
    EXPECT_EQ(all[2], b->transform());
    b->AddComponent<Marker>()->id = 7;
    // From A1: its ancestors have none, its parent's other children none, then B under Root.
    EXPECT_EQ(MyExtensions::GetComponentInParentChildren<Marker>(a1)->id, 7);
    // A name that matches no component is passed over and the next one is tried.
    EXPECT_EQ(MyExtensions::GetAnyComponentInChildren(root, {"Nothing", "Marker"}), b->GetComponent<Marker>());
    EXPECT_EQ(MyExtensions::ToMask(6), 64u);
    EXPECT_TRUE(MyExtensions::AmongOtherLayers(64 | 1, 64));
}
