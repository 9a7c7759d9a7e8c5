/*
 * Runs a cooking machine through whole cycles in a small test store: raw units go from a held box
 * onto its shelves, a tap starts the run, simulated seconds pass, and the cooked food comes out in
 * boxes. The fixture builds the store and a hand-written fryer and records the machine's static
 * notices in order. Its tests follow lamps, timer, refusals, unit counts, a save and reload, and
 * the limits on loading. The rest check the game's own machine models and product catalogue, the
 * timer text, and the animations without a store.
 */
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextLabel3D.h"
#include "game/catalogue/Catalogue.h"
#include "game/interaction/ActionData.h"
#include "game/store/cooking/CookingMachine.h"
#include "game/store/cooking/CookingMachineInteractionChecker.h"
#include "game/store/cooking/CookingMachineWorkingStatusLights.h"
#include "game/store/cooking/CookingShopProduct.h"
#include "game/store/cooking/FrierCookingMachineAnim.h"
#include "game/store/cooking/GrillerCookingMachineAnim.h"
#include "game/store/cooking/OvenBurgerCookingMachineAnim.h"
#include "game/store/furniture/FurnitureManager.h"
#include "game/store/orders/ProductManager.h"
#include "game/store/shelves/Shelf.h"
#include "game/text/LocalizationManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game_store/StoreFixture.h"
#include "support/GameSceneTest.h"

using namespace game;
using States = CookingMachineWorkingStatusLights::States;

namespace {

constexpr int kRawFries = 23;    // fryer food; cooks into fries, each unit a whole box of 4
constexpr int kRawNuggets = 26;  // fryer food as well
constexpr int kFries = 100;
constexpr int kFryer = 203;

// A fryer of two shelves (six spots each), its tap area, two lamps, a timer and baskets.
const char* kFryerJson = R"({"name": "TestFryer", "layer": 6, "components": [
  {"type": "BoxCollider", "size": [1, 1, 1]},
  {"type": "CookingMachine", "furnitureData": 203, "ShelvesParts": ["Part"], "cookingTime": 10,
   "cookingAnim": {"object": "Anim", "component": "FrierCookingMachineAnim"},
   "furnitureReplaceHelperCollider": ".", "cookingMachineInteractionChecker": "Checker",
   "statusLights": ["Lamps"], "timerText": "Timer"}],
 "children": [
  {"name": "Part", "components": [{"type": "ShelvesList", "Shelves": ["Part/Shelf0", "Part/Shelf1"]}],
   "children": [
    {"name": "Shelf0", "layer": 6, "position": [-0.3, 0.9, 0], "components": [
      {"type": "Shelf", "defaultAction": "PUT_ON", "acceptOnlyCookingShopProduct": true,
       "ShelfPlacings": ["Part/Shelf0/P"]}],
     "children": [{"name": "P", "components": [{"type": "ShelfPlacing", "PlacingType": "Front_3x2x1",
        "spots": ["Part/Shelf0/P/0", "Part/Shelf0/P/1", "Part/Shelf0/P/2", "Part/Shelf0/P/3", "Part/Shelf0/P/4", "Part/Shelf0/P/5"]}],
       "children": [{"name": "0"}, {"name": "1"}, {"name": "2"}, {"name": "3"}, {"name": "4"}, {"name": "5"}]}]},
    {"name": "Shelf1", "layer": 6, "position": [0.3, 0.9, 0], "components": [
      {"type": "Shelf", "defaultAction": "PUT_ON", "acceptOnlyCookingShopProduct": true,
       "ShelfPlacings": ["Part/Shelf1/P"]}],
     "children": [{"name": "P", "components": [{"type": "ShelfPlacing", "PlacingType": "Front_3x2x1",
        "spots": ["Part/Shelf1/P/0", "Part/Shelf1/P/1", "Part/Shelf1/P/2", "Part/Shelf1/P/3", "Part/Shelf1/P/4", "Part/Shelf1/P/5"]}],
       "children": [{"name": "0"}, {"name": "1"}, {"name": "2"}, {"name": "3"}, {"name": "4"}, {"name": "5"}]}]}]},
  {"name": "Checker", "layer": 6, "components": [{"type": "BoxCollider", "size": [1.2, 1.2, 1.2]},
    {"type": "CookingMachineInteractionChecker", "defaultAction": "START_COOKING"}]},
  {"name": "Lamps", "components": [{"type": "CookingMachineWorkingStatusLights",
    "disabledMaterial": {"color": "#333333"}, "workingMaterial": {"color": "#ff8800"}, "readyMaterial": {"color": "#00ff00"},
    "workingRenderer": "Lamps/Work", "readyRenderer": "Lamps/Ready"}],
   "children": [{"name": "Work", "components": [{"type": "MeshRenderer", "mesh": "Sphere"}]},
                {"name": "Ready", "components": [{"type": "MeshRenderer", "mesh": "Sphere"}]}]},
  {"name": "Timer", "components": [{"type": "TextLabel3D", "text": "88:88"}]},
  {"name": "Anim", "components": [{"type": "FrierCookingMachineAnim", "shelvesContainers": ["Part/Shelf0", "Part/Shelf1"],
    "defaultShelvesYPosition": 0.9, "cookingShelvesYPosition": 0.6, "fryoil": "Oil", "defaultFryoilScale": 0.2}]},
  {"name": "Oil", "scale": [1, 0.2, 1], "components": [{"type": "MeshRenderer", "mesh": "Box"}]}
 ]})";

// Each test starts with the JSON fryer already placed and registered. A test that calls
// BuildKitchen again leaves that fryer behind with the old scene, so it must point `machine` at a
// new one before using helpers such as Level or Checker, which read through it.
class CookingMachines : public StoreFixture {
protected:
    // The fryer is placed before the listeners are added, so the notices begin with what the test
    // itself does. If the ASSERT fails, the test body is skipped but TearDown still runs, and it
    // then removes tokens that are still value-initialised.
    void SetUp() override {
        StoreFixture::SetUp();
        BuildKitchen();
        machine = PlaceFryer();
        ASSERT_NE(machine, nullptr);
        // The three events are static, shared by the machines of the whole program, and each
        // listener captures this fixture. The tokens are kept because they are the handle for
        // removing the listeners again.
        StartedToken = CookingMachine::StartedCooking.Add([this] { notices.push_back("started"); });
        FinishedToken = CookingMachine::FinishedCooking.Add([this] { notices.push_back("finished"); });
        PickedToken = CookingMachine::PickedUpCookedProducts.Add([this] { notices.push_back("picked up"); });
    }
    void TearDown() override {
        // The listeners go before the base class takes the store down. Left in place, they would
        // outlive the fixture and push into a destroyed vector when a later test runs a machine.
        CookingMachine::StartedCooking.Remove(StartedToken);
        CookingMachine::FinishedCooking.Remove(FinishedToken);
        CookingMachine::PickedUpCookedProducts.Remove(PickedToken);
        StoreFixture::TearDown();
    }

    // The store with the buttons a kitchen needs.
    void BuildKitchen() {
        Build([](nlohmann::json& j) { WithActions(j, {"START_COOKING", "PICKUP_COOKED_PRODUCTS", "PUT_ON", "MOVE"}); });
    }
    // The parent set here and the name TestFryer in the JSON together form the absolute path that
    // Shown looks up, so a change to either must be carried over there.
    CookingMachine* PlaceFryer() {
        engine::GameObject* go = scene->InstantiateJson(nlohmann::json::parse(kFryerJson));
        go->transform()->SetParent(Shop()->CupboardsParent->transform(), false);
        go->transform()->SetPosition({0, 0, -3});
        auto* m = go->GetComponent<CookingMachine>();
        Shop()->AddNewFurnitureIfNeeded(m);
        Frames(1);
        return m;
    }
    // Index 0 or 1, following the order of the Shelves list in the JSON. Both shelves belong to
    // one machine, which is why tests load one and then question the other.
    Shelf* Level(int i) { return machine->Shelves()[static_cast<size_t>(i)].get(); }
    CookingMachineInteractionChecker* Checker() { return machine->CookingMachineInteractionChecker(); }
    CookingMachineWorkingStatusLights* Lamps() { return machine->statusLights[0].get(); }
    std::string Timer() { return machine->timerText->GetText(); }
    // The open box of `id` with `units` in the player's hands.
    Cardbox* HeldBox(int id, int units) {
        // The box stays in the player's hands when this returns. The caller must reset the grab
        // and destroy the box, as Load and Refusal do, or it would still be held in the next step
        // and counted by UnitsInBoxes.
        Cardbox* box = GoodsBox(id, units, {0, 1, -1});
        box->Open();
        box->Grab(true);
        return box;
    }
    // Puts `units` raw units on `shelf` from a box in the hands, then lets go of the box.
    void Load(int id, int units, int shelf = 0) {
        Cardbox* box = HeldBox(id, units);
        // Each unit is asked about before it is placed, so a refusal names the exact unit. The
        // ASSERT leaves only this helper, not the calling test, so the checks that follow may fail
        // as well. A shelf has six spots, and the tests load five units at most.
        for (int i = 0; i < units; ++i) {
            ASSERT_EQ(box->GetCanPlaceInfo(Level(shelf)), std::nullopt) << "unit " << i;
            box->PlaceItem(Level(shelf));
        }
        // The hands are emptied before the box is destroyed, so the player is never left holding
        // an object that is going away.
        Interaction()->ResetGrabbed();
        engine::Destroy(box->gameObject());
        Seconds(0.6f);
    }
    // Asks whether one unit of `id` could go on the shelf, without placing it, so the machine's
    // content stays as it was. The result is nullopt when the unit would be accepted, otherwise
    // the text shown to the player. The closing frame lets the destroyed probe box leave the world
    // before the next step.
    std::optional<std::string> Refusal(int id, int shelf) {
        Cardbox* box = HeldBox(id, 1);
        auto text = box->GetCanPlaceInfo(Level(shelf));
        Interaction()->ResetGrabbed();
        engine::Destroy(box->gameObject());
        Frames(1);
        return text;
    }
    // Builds the whole hint, colour prefix included, so a comparison fails when the reason is
    // right but the text is not marked as a refusal.
    static std::string Refused(const char* key) {
        return std::string(TutorialManager::WrongColorPrefix) + LocalizationManager::GetLocalizedString(key);
    }
    // Turns a missing action into nullopt, so a test can state "offers nothing" as an ordinary
    // expected value instead of reading through a null pointer.
    std::optional<ActionType> FocusAction(Interactable* target) {
        const ActionData* a = target->GetDefaultAction(Interaction());
        return a ? std::optional(a->actionType) : std::nullopt;
    }
    // Returns the address of the material the lamp wears now. Tests compare it with the lights'
    // own material pointers, so another material of the same colour would not pass.
    const engine::Material* Shown(const char* lamp) {
        return scene->Find(std::string("/Store/Cupboards/TestFryer/Lamps/") + lamp)
            ->GetComponent<engine::MeshRenderer>()
            ->sharedMaterial()
            .get();
    }
    // Units of product `id` in every box of the world, the carried one included.
    int UnitsInBoxes(int id) {
        int n = 0;
        for (CardboxGeneral* box : Env()->GetAllCardboxes())
            if (box->GetProductData() == Product(id)) n += box->GetProductsNumber();
        return n;
    }

    CookingMachine* machine = nullptr;
    std::vector<std::string> notices;
    engine::EventToken StartedToken{}, FinishedToken{}, PickedToken{};
};

// Follows one run of 10 seconds from loaded to running to finished. The stages build on each
// other, so their order matters: the same product and the same shelves get a different answer in
// each.
TEST_F(CookingMachines, ARunCountsDownLightsTheLampsAndCooksTheFood) {
    engine::LogCapture log;
    Load(kRawFries, 5);
    EXPECT_TRUE(machine->blockMoving) << "a loaded machine stays where it is";
    // Loading swaps the two colliders: the tap area comes on and the furniture replacing one goes
    // off. The next test checks that the tap area goes off again once the machine is emptied.
    EXPECT_TRUE(Checker()->Collider()->enabled());
    EXPECT_FALSE(machine->furnitureReplaceHelperCollider->enabled());
    for (ShopProduct* unit : Level(0)->Products()) EXPECT_FALSE(unit->CanInteract) << "raw food is not tapped";
    EXPECT_EQ(FocusAction(Checker()), ActionType::START_COOKING);
    EXPECT_TRUE(log.Contains("CanStartCooking: hasProducts: true, allProductsNotCooked: true, isNotRunning: true"));
    // Still the placeholder text from the JSON: loading does not touch the timer, the first start
    // does.
    EXPECT_EQ(Timer(), "88:88");

    Checker()->OnInteractionActionPublic(Interaction());
    EXPECT_TRUE(machine->IsWhileCooking());
    EXPECT_EQ(Timer(), "00:10") << "the first run shows the machine's own time, not the model's";
    EXPECT_EQ(Lamps()->GetState(), States::Working);
    EXPECT_EQ(Shown("Work"), Lamps()->workingMaterial.get());
    EXPECT_FALSE(machine->CanInteract);
    EXPECT_EQ(FocusAction(Checker()), std::nullopt);
    EXPECT_EQ(FocusAction(Level(0)), std::nullopt) << "a running machine's shelves offer nothing";
    EXPECT_FALSE(Level(0)->CanBeInteracted(Interaction()));
    // The same product on the same shelf was accepted a moment ago by Load, so the refusal can
    // only come from the run itself.
    EXPECT_EQ(Refusal(kRawFries, 0), Refused("HINT_THIS_COOKING_MACHINE_IS_WORKING"));
    EXPECT_FALSE(machine->CanStartCooking());
    EXPECT_TRUE(log.Contains("CanStartCooking: hasProducts: true, allProductsNotCooked: true, isNotRunning: false"));

    // 10 - 3.5 leaves 6.5 seconds, shown rounded down as 00:06. Half a second from either whole
    // second, a few frames more or less do not change the text.
    Seconds(3.5f);
    EXPECT_EQ(Timer(), "00:06");
    // 3.5 + 6.6 = 10.1 seconds, just past the cooking time of 10, so the run has ended but the
    // ready lamp is still in its first half second.
    Seconds(6.6f);
    ASSERT_FALSE(machine->IsWhileCooking());
    EXPECT_EQ(Timer(), "00:10") << "a finished run shows the whole time again";
    EXPECT_EQ(notices, (std::vector<std::string>{"started", "finished"}));
    // The units are still on the shelf after the run: cooking changes their state and look in
    // place, and they become another product only when they are taken out.
    for (ShopProduct* unit : Level(0)->Products()) {
        EXPECT_TRUE(dynamic_cast<CookingShopProduct*>(unit)->IsCooked());
        const auto* r = unit->gameObject()->GetComponentInChildren<engine::MeshRenderer>(true);
        EXPECT_EQ(r->sharedMaterial()->emission, (engine::Color{0, 0, 0, 1})) << "the frozen glow is out";
    }
    EXPECT_EQ(Lamps()->GetState(), States::Ready);
    // The ready lamp blinks: half a second off, half a second on.
    EXPECT_EQ(Shown("Ready"), Lamps()->readyMaterial.get());
    // With the food done about 0.1 seconds ago, the three looks at the lamp fall near 0.1, 0.7 and
    // 1.2 seconds: lit, dark, lit. Each keeps clear of the half-second switches, so shifting these
    // waits can land a check on the wrong phase.
    Seconds(0.6f);
    EXPECT_EQ(Shown("Ready"), Lamps()->disabledMaterial.get());
    Seconds(0.5f);
    EXPECT_EQ(Shown("Ready"), Lamps()->readyMaterial.get());
    EXPECT_EQ(FocusAction(Checker()), ActionType::PICKUP_COOKED_PRODUCTS);
    // Shelf 1 was never loaded, yet it offers the pickup too, and below it refuses new food:
    // cooked food anywhere puts the whole machine in this state.
    EXPECT_EQ(FocusAction(Level(1)), ActionType::PICKUP_COOKED_PRODUCTS) << "the shelves hand on to the tap area";
    EXPECT_EQ(Refusal(kRawFries, 0), Refused("HINT_THIS_COOKING_HAS_COOKED_PRODUCTS"));
    EXPECT_EQ(Refusal(kRawFries, 1), Refused("HINT_THIS_COOKING_HAS_COOKED_PRODUCTS"));
}

TEST_F(CookingMachines, TakingTheFoodGivesEveryCookedUnitAndKeepsWhatTheHandBoxCannotHold) {
    Load(kRawFries, 5);
    machine->StartCooking();
    Seconds(10.2f);
    ASSERT_TRUE(machine->CanPickupCookedProducts());

    // The shelf's tap, with empty hands, takes the food.
    Level(0)->OnInteractionAction(Interaction());
    auto* held = dynamic_cast<Cardbox*>(Interaction()->GetGrabbedObject());
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->prod, Product(kFries));
    EXPECT_TRUE(held->IsOpened());
    // The held box is filled to its last spot. The next check counts over all boxes, so units lost
    // or doubled when the rest is split off would show in the total of 5 x 4 = 20.
    EXPECT_EQ(held->GetProductsNumber(), held->GetSpotsNumber());
    EXPECT_EQ(UnitsInBoxes(kFries), 20) << "5 raw units of 4 cooked each, the rest in boxes at the spawner";
    EXPECT_FALSE(machine->HasProducts());
    EXPECT_FALSE(machine->blockMoving) << "an emptied machine can be moved again";
    EXPECT_FALSE(Checker()->Collider()->enabled());
    EXPECT_EQ(Lamps()->GetState(), States::Disabled);
    EXPECT_EQ(notices, (std::vector<std::string>{"started", "finished", "picked up"}));

    // The boxes at the spawner reach the save with the next write, and come back.
    Seconds(0.2f);
    // The save must be written before the kitchen is rebuilt, because the rebuild drops the boxes
    // in the world. Finding 20 again after loading shows that the carried box was saved along with
    // those at the spawner. `machine` belongs to the old scene from here on.
    Saver()->SaveData();
    BuildKitchen();
    Env()->LoadCardboxes();
    EXPECT_EQ(UnitsInBoxes(kFries), 20);
}

TEST_F(CookingMachines, AfterAReloadCookedFoodIsRawAgainAndTheMachineStartsAnew) {
    Load(kRawNuggets, 4);
    machine->StartCooking();
    Seconds(10.2f);
    ASSERT_TRUE(machine->CanPickupCookedProducts());
    // The rebuilt fryer can learn of the four nuggets only through the save, so the change is
    // announced while the old machine still exists.
    machine->NotifyChanged(true);

    // The next start rebuilds the fryer of the game's content from the save.
    BuildKitchen();
    FurnitureManager::Instance()->SpawnFurnitureObjects();
    Frames(1);
    const auto machines = scene->FindObjectsOfType<CookingMachine>();
    // Exactly one machine means the old fryer went with its scene and the save brought back a
    // single one. `machine` is then pointed at it, because Level and Checker go through that
    // field.
    ASSERT_EQ(machines.size(), 1u);
    machine = machines[0];
    ASSERT_EQ(Level(0)->Products().size(), 4u);
    // The saved units come back as the raw product, not as cooked nuggets, so the machine offers a
    // start instead of a pickup and the food has to be cooked again.
    EXPECT_EQ(Level(0)->CurrentProductData(), Product(kRawNuggets));
    EXPECT_TRUE(machine->CanStartCooking());
    EXPECT_FALSE(machine->CanPickupCookedProducts());
    EXPECT_EQ(FocusAction(Checker()), ActionType::START_COOKING);
    EXPECT_TRUE(machine->blockMoving);
    EXPECT_TRUE(Checker()->Collider()->enabled());
}

TEST_F(CookingMachines, AMachineTakesOneRawProductAndNeverFoodThatCooksIntoNothing) {
    Load(kRawFries, 2, 0);
    // More of the same while loaded is fine, on either shelf.
    EXPECT_EQ(Refusal(kRawFries, 0), std::nullopt);
    EXPECT_EQ(Refusal(kRawFries, 1), std::nullopt);
    // Another raw product would come out as fries: refused, and not as "put it on a fryer".
    EXPECT_EQ(Refusal(kRawNuggets, 1), Refused("HINT_MUST_BE_SAME"));

    // Holding a box, a tap on the loaded machine never starts it.
    Cardbox* box = HeldBox(kRawFries, 1);
    EXPECT_FALSE(Checker()->CanBeInteracted(Interaction()));
    Level(0)->OnInteractionAction(Interaction());
    EXPECT_FALSE(machine->IsWhileCooking());
    Interaction()->ResetGrabbed();
    engine::Destroy(box->gameObject());
    Frames(1);

    // A raw product whose cooked product is missing from the content is refused and logged.
    auto broken = Catalogue::FromJson(nlohmann::json::parse(R"({"Products": [{"name": "Raw_Mystery", "productId": 90,
        "storageType": "Fryer", "boxNumber": 6, "NeedCooking": true}]})"));
    const ProductData* mystery = broken->GetProductData(90);
    ASSERT_NE(mystery, nullptr);
    // The capture starts after the catalogue is read, so an error logged while parsing cannot pass
    // for the machine's own. The log matters because the machine still holds fries: a plain false
    // could also mean "a different product", while an error naming Raw_Mystery shows that the
    // missing cooked product was noticed.
    engine::LogCapture log;
    EXPECT_FALSE(machine->CanTakeProduct(mystery));
    EXPECT_TRUE(std::any_of(log.Lines().begin(), log.Lines().end(), [](const engine::LogCapture::Line& l) {
        return l.level == engine::LogLevel::Error && l.text.find("Raw_Mystery") != std::string::npos;
    }));
}

// Checks the game's own prefabs instead of the JSON fryer. That fryer stays in the scene, so the
// checks go through `m` and not through the fixture's helpers. A failed ASSERT ends the loop,
// leaving later models unchecked.
TEST_F(CookingMachines, EachMachineOfTheGameCooksItsFoodWithLampsTimerAndAnimation) {
    struct Case {
        const char* model;
        int rawProduct;
        const char* timeShown;
        std::string anim;
    };
    for (const Case& c : {Case{"Fryer", kRawFries, "00:12", "FrierCookingMachineAnim"},
                          Case{"Griller", 24, "00:15", "GrillerCookingMachineAnim"},
                          Case{"BurgerOven", 25, "00:20", "OvenBurgerCookingMachineAnim"}}) {
        engine::GameObject* go =
            scene->Instantiate(engine::Prefab(std::string("_Prefabs/Furniture/") + c.model), engine::Vec3{3, 0, -5},
                               engine::Quat(1, 0, 0, 0), Shop()->CupboardsParent->transform());
        auto* m = go ? go->GetComponent<CookingMachine>() : nullptr;
        ASSERT_NE(m, nullptr) << c.model;
        Shop()->AddNewFurnitureIfNeeded(m);
        Frames(1);
        ASSERT_NE(m->CookingMachineInteractionChecker(), nullptr) << c.model;
        EXPECT_FALSE(m->CookingMachineInteractionChecker()->Collider()->enabled()) << c.model << ": empty, it moves";
        ASSERT_EQ(m->statusLights.size(), 1u) << c.model;
        EXPECT_TRUE(m->statusLights[0]->workingRenderer && m->statusLights[0]->readyRenderer) << c.model;
        ASSERT_TRUE(m->timerText) << c.model;
        ASSERT_TRUE(m->cookingAnim) << c.model;
        EXPECT_EQ(m->cookingAnim->TypeName(), c.anim) << c.model;
        for (const auto& shelf : m->Shelves()) EXPECT_TRUE(shelf->acceptOnlyCookingShopProduct) << c.model;

        // Food is put straight on shelf 0 without a box in the hands, so the tap below meets empty
        // hands, as a start requires.
        m->AddProducts(c.rawProduct, 3, 0);
        ASSERT_TRUE(m->CanStartCooking()) << c.model;
        m->CookingMachineInteractionChecker()->OnInteractionActionPublic(Interaction());
        EXPECT_EQ(m->timerText->GetText(), c.timeShown) << c.model;
        EXPECT_TRUE(m->blockMoving) << c.model;
        // The models share one spot in the store, so each is destroyed and given a frame to go
        // before the next is placed.
        engine::Destroy(go);
        Frames(1);
    }
}

// Guards the content itself: a raw product added without its cooked counterpart, a model, a box or
// the right unit component fails here by name, before a player can load it.
TEST(CookingContent, EveryProductACookingMachineTakesCooksIntoAProductWithAModelAndABox) {
    const Catalogue& catalogue = Catalogue::Main();
    int checked = 0;
    for (const ProductData* pd : catalogue.Products()) {
        const StorageType type = pd->StorageType();
        const bool cooked = type == StorageType::Fryer || type == StorageType::Griller || type == StorageType::Oven ||
                            type == StorageType::OvenBurger || type == StorageType::Stove;
        if (!cooked) continue;
        ++checked;
        const ProductData* food = pd->CookingProduct();
        ASSERT_NE(food, nullptr) << pd->AssetName();
        EXPECT_TRUE(static_cast<bool>(food->ProductModel())) << food->AssetName();
        EXPECT_TRUE(static_cast<bool>(food->CardboxModel())) << food->AssetName();
        // Looking the food up by id must return this very entry. A second product with the same id
        // could be returned in its place.
        EXPECT_EQ(catalogue.GetProductData(food->ProductId()), food) << "saved cooked food is found by its id";
        const nlohmann::json* unit = pd->ProductModel().data();
        ASSERT_NE(unit, nullptr) << pd->AssetName();
        // The search includes the quotation marks, so it matches the exact component name and not
        // a longer name that contains it.
        EXPECT_NE(unit->dump().find("\"CookingShopProduct\""), std::string::npos)
            << pd->AssetName() << " must be raw food that ignores taps";
    }
    // Keeps the loop from passing without having checked anything. Adding or removing a product of
    // these storage types means changing this number too.
    EXPECT_EQ(checked, 4);
}

TEST(CookingTimer, ShowsWholeMinutesAndSecondsLeft) {
    const std::pair<float, const char*> cases[] = {{10.f, "00:10"},  {9.99f, "00:09"}, {0.4f, "00:00"},
                                                   {-0.2f, "00:00"}, {75.f, "01:15"},  {600.f, "10:00"}};
    // Fractions are dropped, not rounded: 9.99 shows 00:09, and the last 0.4 seconds show 00:00. A
    // time below zero also shows 00:00, and 75 splits into 1 x 60 + 15.
    for (const auto& [seconds, shown] : cases) EXPECT_EQ(CookingMachine::FormatRunTime(seconds), shown) << seconds;
}

}  // namespace

namespace {

// Needs no store or machine: the three animations are started and ended directly, on bare objects.
class CookingAnimations : public testing_support::GameSceneTest {};

TEST_F(CookingAnimations, EachModelShowsItsWorkAndGoesBackWhenTheRunEnds) {
    Build(R"({"name": "Kitchen", "children": [
      {"name": "Fryer", "components": [{"type": "FrierCookingMachineAnim", "shelvesContainers": ["Fryer/Basket"],
        "defaultShelvesYPosition": 0.9, "cookingShelvesYPosition": 0.6, "fryoil": "Fryer/Oil", "defaultFryoilScale": 0.2}],
       "children": [{"name": "Basket", "position": [0.1, 0.9, 0]}, {"name": "Oil", "scale": [1, 0.2, 1]}]},
      {"name": "Griller", "components": [{"type": "GrillerCookingMachineAnim", "smoke": "Griller/Smoke"}],
       "children": [{"name": "Smoke", "components": [{"type": "ParticleSystem"}]}]},
      {"name": "Oven", "components": [{"type": "OvenBurgerCookingMachineAnim", "renderer": "Oven/Element",
        "notWorkingMaterial": {"color": "#222222"}, "workingMaterial": {"color": "#ff4400", "emission": "#802000"}}],
       "children": [{"name": "Element", "components": [{"type": "MeshRenderer", "mesh": "Box"}]}]}]})");
    Frame();
    auto* fryer = Get<FrierCookingMachineAnim>("/Kitchen/Fryer");
    auto* griller = Get<GrillerCookingMachineAnim>("/Kitchen/Griller");
    auto* oven = Get<OvenBurgerCookingMachineAnim>("/Kitchen/Oven");
    engine::Transform* basket = scene->Find("/Kitchen/Fryer/Basket")->transform();
    engine::Transform* oil = scene->Find("/Kitchen/Fryer/Oil")->transform();
    auto* smoke = Get<engine::ParticleSystem>("/Kitchen/Griller/Smoke");
    auto* element = Get<engine::MeshRenderer>("/Kitchen/Oven/Element");

    // At rest: no oil, no smoke, a cold element.
    EXPECT_FLOAT_EQ(oil->localScale().y, 0.f);
    EXPECT_FALSE(smoke->isEmitting());
    EXPECT_EQ(element->sharedMaterial(), oven->notWorkingMaterial);

    // The three classes differ, so the list names the shared interface as its type; bare braces
    // could not settle on one.
    for (ICookingMachineCookingAnim* anim : std::initializer_list<ICookingMachineCookingAnim*>{fryer, griller, oven})
        anim->StartBeginAnim();
    // The 40 frames must cover the whole movement, because the checks expect end values: the
    // basket from 0.9 down to 0.6, the oil from 0 up to 0.2. A longer animation needs more frames
    // here and after the end call.
    Frame(40);
    EXPECT_NEAR(basket->localPosition().y, 0.6f, 1e-4f);
    EXPECT_NEAR(basket->localPosition().x, 0.1f, 1e-4f) << "baskets only go down";
    EXPECT_NEAR(oil->localScale().y, 0.2f, 1e-4f);
    EXPECT_TRUE(smoke->isEmitting());
    EXPECT_EQ(element->sharedMaterial(), oven->workingMaterial);

    for (ICookingMachineCookingAnim* anim : std::initializer_list<ICookingMachineCookingAnim*>{fryer, griller, oven})
        anim->StartEndAnim();
    Frame(40);
    // The end state equals the rest state checked at the start, so a further run would begin from
    // the same place.
    EXPECT_NEAR(basket->localPosition().y, 0.9f, 1e-4f);
    EXPECT_NEAR(oil->localScale().y, 0.f, 1e-4f);
    EXPECT_FALSE(smoke->isEmitting());
    EXPECT_EQ(element->sharedMaterial(), oven->notWorkingMaterial);
}

}  // namespace
