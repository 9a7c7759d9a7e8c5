// The step kinds at work in a small store: each is the only step of the tutorial, so
// its completion shows as the saved step going from 0 to 1.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>
#include <string>

#include "engine/ui/Button.h"
#include "game/catalogue/Catalogue.h"
#include "game/catalogue/FurnitureData.h"
#include "game/catalogue/ProductData.h"
#include "game/expansion/jobs/ActiveJobDatabox.h"
#include "game/expansion/jobs/JobsManager.h"
#include "game/flow/GameManager.h"
#include "game/interaction/InteractionSystem.h"
#include "game/save/CartEntry.h"
#include "game/store/boxes/Cardbox.h"
#include "game/store/cooking/CookingMachine.h"
#include "game/store/furniture/FurnitureManager.h"
#include "game/store/orders/ProductManager.h"
#include "game/store/orders/StoreCart.h"
#include "game/store/premises/Store.h"
#include "game/store/services/StoreService.h"
#include "game/store/services/StoreServiceCatalogue.h"
#include "game/store/services/StoreServicesManager.h"
#include "game/store/shelves/PriceLabel.h"
#include "game/store/shelves/Shelf.h"
#include "game/store/furniture/DecorationFurniture.h"
#include "game/scene/FollowingObject.h"
#include "game/tutorial/objectives/InteractObjective.h"
#include "game/tutorial/objectives/PutConcreteFurnitureObjective.h"
#include "game_tutorial/TutorialFixture.h"
#include "support/NoticeRecorder.h"

using game::ActionType;

// Launches the game with a list of steps and raises the notices a player's actions would raise,
// then reads the saved step. An empty entry follows the steps under test. Notices are mostly
// raised directly, so a test shows how a step reacts to them and not whether the game raises them.
class Objectives : public TutorialFixture {
protected:
    // Shows the tutorial right after the launch. A test whose store must hold furniture or boxes
    // before the step begins calls LaunchWith and ShowTutorial itself.
    void Start(const nlohmann::json& step) {
        LaunchWith({step, {}});
        Tutorial().ShowTutorial();
    }
    // Compares with exactly 1, so a notice that moved the tutorial two steps on would read as not
    // done.
    bool Done() { return Saver()->GetTutorialStep() == 1; }
    // Gives the first product of that storage kind in the game's catalogue, or null when there is
    // none.
    static const game::ProductData* ProductOf(game::StorageType type) {
        for (const auto* p : game::Catalogue::Main().Products())
            if (p->StorageType() == type) return p;
        return nullptr;
    }
};

TEST_F(Objectives, TheThirdPressOfItsActionCompletesAnActionStep) {
    Start({{"type", "ActioneDoneObjective"}, {"ActionType", "OPEN"}, {"ActionsNumber", 3}});
    auto& presses = Interaction()->OnActionDone;
    presses.Raise(ActionType::OPEN);
    presses.Raise(ActionType::PICK_UP);
    presses.Raise(ActionType::THROW);
    // The second OPEN: the PICK_UP and THROW between are not counted, or the step would have
    // passed by now with four presses against three wanted.
    presses.Raise(ActionType::OPEN);
    EXPECT_FALSE(Done());
    presses.Raise(ActionType::OPEN);
    EXPECT_TRUE(Done());
    // A finished step must no longer listen; a further press leaves the saved step at 1.
    presses.Raise(ActionType::OPEN);
    EXPECT_EQ(Saver()->GetTutorialStep(), 1);
}

TEST_F(Objectives, ACheckoutStepCountsTheSavedSalesOnThePanelAndLeavesTheNoticeToTheOthers) {
    Start({{"type", "CheckoutObjective"}, {"CheckoutsNumber", 20}, {"description", "TUTORIAL_CHECKOUTS"}});
    for (int i = 0; i < 7; ++i) {
        // The sale is saved before the notice goes out. The step reads the saved total when
        // notified, so the other order would leave the panel one behind, at 6/20.
        Saver()->IncreaseCheckouts();
        Game().OnCheckoutDone.Raise();
    }
    EXPECT_EQ(PanelText(), "Serve customers to grow your store. Customers served: 7/20");
    // The step leaves the notice inside its raise; the handler after it still runs.
    testing_support::NoticeRecorder later(Game().OnCheckoutDone);
    while (Saver()->GetCheckouts() < 20) Saver()->IncreaseCheckouts();
    EXPECT_FALSE(Done());  // counted only at a booked sale
    Game().OnCheckoutDone.Raise();
    EXPECT_TRUE(Done());
    EXPECT_EQ(later.count(), 1);
    EXPECT_EQ(PanelText(), "Serve customers to grow your store. Customers served: 20/20");
}

TEST_F(Objectives, TheFourthUnitOnAShelfCompletesAShelvingStepThatPointsAtTheShelf) {
    game::Cupboard* cup = nullptr;
    // No count is given, so the step uses its default of four units.
    LaunchWith({{{"type", "PlaceProductsOnCupboardShelfObjective"}}, {}});
    // The shelf stands before the tutorial is shown, so the step has something to point at when it
    // starts.
    cup = PlaceCupboard("Shelf", {0, 0, -2});
    ASSERT_TRUE(cup);
    Tutorial().ShowTutorial();
    EXPECT_EQ(Tutorial().tutorialArrows.size(), 1u);
    game::Shelf* shelf = cup->Shelves().front().get();
    // No units are really placed: the step counts the notices raised for a shelf.
    for (int i = 0; i < 3; ++i) game::Shelf::OnPlaceProduct.Raise(shelf);
    EXPECT_FALSE(Done());
    game::Shelf::OnPlaceProduct.Raise(shelf);
    EXPECT_TRUE(Done());
    EXPECT_TRUE(Tutorial().tutorialArrows.empty());
}

TEST_F(Objectives, AStepWhoseGoalIsMetInTheSaveCompletesOneSecondAfterItStarts) {
    LaunchWith({{{"type", "NewFurnitureObjective"}, {"AlloweFurnitures", {0}}, {"completeIfOwnAny", true}}, {}});
    ASSERT_TRUE(PlaceCupboard("Shelf", {0, 0, -2}));
    Tutorial().ShowTutorial();
    // At 60 frames a second this is 54 frames, and the 0.2 s below adds 12. The step must
    // therefore pass between 0.9 and 1.1 seconds after its start, not at once.
    Seconds(0.9f);
    EXPECT_FALSE(Done());
    Seconds(0.2f);
    EXPECT_TRUE(Done());
}

TEST_F(Objectives, AButtonStepWithoutAFocusShowsNoHandAndAnyListedButtonCompletesIt) {
    const char* confirm = "/UI/Canvas/PriceScreen/Content/ConfirmButton";
    const char* close = "/UI/Canvas/PriceScreen/Content/CloseButton";
    // Both steps list the same two buttons; they differ in the focus index, where -1 means no
    // button and 1 the second of the list.
    LaunchWith({{{"type", "PressButtonObjective"}, {"ButtonsToCheck", {confirm, close}}, {"ButtonIndexToFocus", -1}},
                {{"type", "PressButtonObjective"}, {"ButtonsToCheck", {confirm, close}}, {"ButtonIndexToFocus", 1}},
                {}});
    Tutorial().ShowTutorial();
    for (int step : {0, 1}) {
        SCOPED_TRACE(step);
        ASSERT_EQ(Tutorial().ActiveStep(), step);
        EXPECT_EQ(Tutorial().GuiHand->activeSelf(), step == 1);
        // The hand is made a child of the button it points at.
        if (step == 1) {
            EXPECT_EQ(Tutorial().GuiHand->transform()->parent(), Get<engine::ui::Button>(close)->transform());
        }
        // Each step gets a button its focus does not name: close while there is no focus, then
        // confirm while the hand is on close. Being in the list is what counts.
        Get<engine::ui::Button>(step == 0 ? close : confirm)->onClick.Raise();
        EXPECT_EQ(Saver()->GetTutorialStep(), step + 1);
        EXPECT_FALSE(Tutorial().GuiHand->activeSelf());
        // The next step does not become active at once; these 18 frames let it start before the
        // check at the top of the loop.
        Seconds(0.3f);
    }
}

TEST_F(Objectives, AnOrderStepWantsGoodsOfItsStorageKind) {
    Start({{"type", "OrderProductOfStorageTypeObjective"}, {"allowedTypes", {1}}});
    const game::ProductData* fridge = ProductOf(game::StorageType::Fridge);
    const game::ProductData* shelf = ProductOf(game::StorageType::Shelf);
    ASSERT_TRUE(fridge && shelf);
    // The order below takes front() of this list, which must not be called on an empty one.
    ASSERT_FALSE(game::FurnitureManager::Instance()->AllFurnitureData.empty());
    // A furniture line comes first, so the step has to get past an entry that is no product, and
    // then turn down goods of the wrong kind.
    game::StoreCart::Lines lines{
        std::make_shared<game::CartEntry>(game::FurnitureManager::Instance()->AllFurnitureData.front(), 1),
        std::make_shared<game::CartEntry>(shelf, 1)};
    game::StoreCart::NewOrder.Raise(lines);
    EXPECT_FALSE(Done());
    // One matching line is enough, even with others beside it in the order.
    lines.push_back(std::make_shared<game::CartEntry>(fridge, 1));
    game::StoreCart::NewOrder.Raise(lines);
    EXPECT_TRUE(Done());
}

TEST_F(Objectives, ABoxStepWaitsForADeliveredBoxAndThenForATapOnIt) {
    LaunchWith({{{"type", "HasObjectsOfType"}, {"Parent", "/BoxSpawner"}, {"TypeName", "Cardbox"}},
                {{"type", "InteractableOfType"}, {"Parent", "/BoxSpawner"}, {"TypeName", "Cardbox"}},
                {}});
    Tutorial().ShowTutorial();
    // With no box under the spawner the first step has to keep waiting, however many frames run.
    Seconds(1.f);
    EXPECT_EQ(Saver()->GetTutorialStep(), 0);
    game::Cardbox* box = GoodsBox(ProductOf(game::StorageType::Shelf)->ProductId(), 4, {2, 0.8f, 2});
    ASSERT_TRUE(box);
    // Leaves the step half a second to notice the box, which lies at the spawner's sphere.
    Seconds(0.5f);
    EXPECT_EQ(Saver()->GetTutorialStep(), 1);
    Seconds(0.3f);
    ASSERT_EQ(Tutorial().ActiveStep(), 1);
    EXPECT_EQ(Tutorial().tutorialArrows.size(), 1u);  // over the box
    // Stands in for the tap: the step listens to the notice of the box itself.
    box->OnInteractionDone.Raise();
    EXPECT_EQ(Saver()->GetTutorialStep(), 2);
}

// The player had the boxes moved to the warehouse while the step waited, then ordered again.
TEST_F(Objectives, APickUpStepWhoseBoxesAllWentTakesTheBoxesDeliveredAfter) {
    LaunchWith({{{"type", "InteractableOfType"}, {"Parent", "/BoxSpawner"}, {"TypeName", "Cardbox"}}, {}});
    const int product = ProductOf(game::StorageType::Shelf)->ProductId();
    game::Cardbox* first = GoodsBox(product, 4, {2, 0.8f, 2});
    // Two boxes let the step lose its targets in two stages: one gone with one left to tap, then
    // none left.
    game::Cardbox* second = GoodsBox(product, 4, {3, 0.8f, 2});
    ASSERT_TRUE(first && second);
    Tutorial().ShowTutorial();
    ASSERT_EQ(Tutorial().ActiveStep(), 0);
    first->TrashIt(nullptr);
    // Gives the trashed box time to disappear and the step time to drop its arrow.
    Seconds(1.f);
    EXPECT_EQ(Tutorial().tutorialArrows.size(), 1u) << "one box is still there to tap";
    second->TrashIt(nullptr);
    Seconds(1.f);
    EXPECT_TRUE(Tutorial().tutorialArrows.empty()) << "no arrow over a box that went";
    EXPECT_EQ(Saver()->GetTutorialStep(), 0) << "nothing to tap is not a tap";
    game::Cardbox* delivered = GoodsBox(product, 4, {2, 0.8f, 3});
    ASSERT_TRUE(delivered);
    // The step has to look under the parent again, since this box did not exist when it started.
    Seconds(0.5f);
    ASSERT_EQ(Tutorial().tutorialArrows.size(), 1u);
    // Checks which object the arrow follows, since the count alone would also fit an arrow left
    // from a box that went.
    EXPECT_EQ(Tutorial().tutorialArrows.front()->followedTransform.get(), delivered->gameObject());
    delivered->OnInteractionDone.Raise();
    EXPECT_EQ(Saver()->GetTutorialStep(), 1);
}

TEST_F(Objectives, ASectionStepPassesByItselfOnceEverySectionIsOwned) {
    for (const bool allOwned : {false, true}) {
        SCOPED_TRACE(allOwned);
        LaunchWith({{{"type", "NewSectionObjective"}}, {}});
        const auto& sections = Shop()->AllSections;
        // With a single section, owning one would already be owning all, and the two passes would
        // test the same thing.
        ASSERT_GE(sections.size(), 2u);
        const int owned = allOwned ? static_cast<int>(sections.size()) : 1;
        while (Saver()->GetStoreEnlargements() < owned) Saver()->IncreaseStoreEnlargements();
        Tutorial().ShowTutorial();
        // The same 1.1 seconds pass in both cases. With one section owned the step goes on waiting
        // for a purchase; with all owned nothing is left to buy, so it has to pass by itself.
        Seconds(0.9f);
        EXPECT_FALSE(Done());
        Seconds(0.2f);
        EXPECT_EQ(Done(), allOwned);
    }
}

TEST_F(Objectives, AnArrowOverAnObjectWithoutItsOwnModelStandsAboveItsChildren) {
    Plain(1);
    engine::GameObject* go = scene->InstantiateJson(nlohmann::json::parse(R"({"name": "Group", "position": [0, 0, 0],
        "components": [{"type": "FollowingObject"}],
        "children": [{"name": "A", "position": [1, 0.5, 0], "components": [{"type": "MeshRenderer", "mesh": "Box"}]},
                     {"name": "B", "position": [-1, 1.5, 0], "components": [{"type": "MeshRenderer", "mesh": "Box"}]}]})"));
    const engine::Component* target = go->components().front().get();
    // Box A spans x 0.5 to 1.5 and y 0 to 1, box B x -1.5 to -0.5 and y 1 to 2. The middle in x is
    // 0, and the top at 2 plus the offset of 0.2 gives 2.2.
    const engine::Vec3 pos = game::InteractObjective::GetArrowPos(target, false, {0, 0.2f, 0});
    // Children's boxes span y 0 to 2 and x -1.5 to 1.5, with the object's own position inside.
    EXPECT_NEAR(pos.x, 0.f, 1e-4f);
    EXPECT_NEAR(pos.y, 2.2f, 1e-4f);
    // With the flag set the children are ignored: the object's own height of 0 plus 0.2.
    const engine::Vec3 forced = game::InteractObjective::GetArrowPos(target, true, {0, 0.2f, 0});
    EXPECT_NEAR(forced.y, 0.2f, 1e-4f);
}

TEST_F(Objectives, FurnitureStepsWantTheirPieceOrADecorationSetInPlace) {
    LaunchWith(
        {{{"type", "PutConcreteFurnitureObjective"}, {"requiredId", -5}}, {{"type", "PutDecorationObjective"}}, {}});
    game::Cupboard* cup = PlaceCupboard("Shelf", {0, 0, -2});
    ASSERT_TRUE(cup && cup->furnitureData);
    // The id in the JSON is a placeholder, because the real one is known once the cupboard exists.
    // One more than the real id makes the first notice a wrong piece.
    StepAs<game::PutConcreteFurnitureObjective>(0)->requiredId = cup->furnitureData->ProductId() + 1;
    Tutorial().ShowTutorial();
    game::Furniture::OnPlace.Raise(cup);
    EXPECT_EQ(Saver()->GetTutorialStep(), 0);
    // Changed while the step is active, which works because the step compares the id at each
    // notice and not once at its start.
    StepAs<game::PutConcreteFurnitureObjective>(0)->requiredId = cup->furnitureData->ProductId();
    game::Furniture::OnPlace.Raise(cup);
    EXPECT_EQ(Saver()->GetTutorialStep(), 1);
    Seconds(0.3f);
    game::Furniture::OnPlace.Raise(cup);  // a rack is no decoration
    EXPECT_EQ(Saver()->GetTutorialStep(), 1);
    engine::GameObject* go = scene->CreateGameObject("Plant");
    // A bare object with the component is enough: the step goes by the kind of furniture, and no
    // catalogue data is set on it here.
    game::Furniture::OnPlace.Raise(go->AddComponent<game::DecorationFurniture>());
    EXPECT_EQ(Saver()->GetTutorialStep(), 2);
}

TEST_F(Objectives, StepsOfOneNoticeCompleteAtItAndNotAtAnUnrelatedOne) {
    // One step with a notice it must ignore and the notice that completes it. An empty function
    // means there is no unrelated notice to try for that step.
    struct Case {
        nlohmann::json step;
        std::function<void()> unrelated, notice;
    };
    // Still null while the cases are written. The lambdas capture it by reference and read it when
    // they run, after the launch has set it; a capture by value would keep the null.
    game::ProductManager* products = nullptr;
    const auto license = [&] { return products->LicensedProducts.front(); };
    game::ActiveJobDatabox job;
    // Related steps swap their notices: the start of cooking completes one step and must not
    // complete the next, and likewise for accepting and claiming a job. A step listening to the
    // wrong one of a pair fails in either direction.
    const std::vector<Case> cases = {
        {{{"type", "NewSectionObjective"}}, [] {}, [this] { Shop()->OnNewSectionBought.Raise(); }},
        {{{"type", "NewLicenseObjective"}}, [] {}, [&] { products->OnNewLicenseBought.Raise(license()); }},
        {{{"type", "BuyConcreteLicenseObjective"}},
         [&] { products->OnNewLicenseBought.Raise(nullptr); },
         [&] { products->OnNewLicenseBought.Raise(license()); }},
        {{{"type", "InteractWithPriceLabel"}}, [] {}, [] { game::PriceLabel::OnInteraction.Raise(); }},
        {{{"type", "PutProductOnStorageFurnitureObjective"}, {"allowedTypes", {0}}},
         [] { game::GameManager::OnPlaceProductOnCupboard.Raise(nullptr, nullptr); },
         [this] {
             // A real cupboard is needed because the step looks at its storage kind; the null one
             // raised before must be ignored without being read.
             game::GameManager::OnPlaceProductOnCupboard.Raise(PlaceCupboard("Shelf", {0, 0, -2}), nullptr);
         }},
        {{{"type", "SellVehicleObjective"}}, [] {}, [] { game::GameManager::OnSellVehicle.Raise(); }},
        {{{"type", "RunCookingMachineObjective"}},
         [] { game::CookingMachine::FinishedCooking.Raise(); },
         [] { game::CookingMachine::StartedCooking.Raise(); }},
        {{{"type", "WaitForEndCookingObjective"}},
         [] { game::CookingMachine::StartedCooking.Raise(); },
         [] { game::CookingMachine::FinishedCooking.Raise(); }},
        {{{"type", "TakeCookedProductsObjective"}},
         [] { game::CookingMachine::FinishedCooking.Raise(); },
         [] { game::CookingMachine::PickedUpCookedProducts.Raise(); }},
        {{{"type", "AcceptJobObjective"}},
         [] { game::JobsManager::CompleteAndClaimedJob.Raise(); },
         [] { game::JobsManager::OnAcceptJob.Raise(); }},
        {{{"type", "ClaimCompletedJobPaymentObjective"}},
         [] { game::JobsManager::OnAcceptJob.Raise(); },
         [] { game::JobsManager::CompleteAndClaimedJob.Raise(); }},
        {{{"type", "WaitForCompleteJobObjective"}},
         [&] {
             // Both functions raise the same notice for the same job, so the status is the one
             // thing that tells them apart.
             job.Status = game::JobStatus::WaitingForComplete;
             game::ActiveJobDatabox::StatusChanged.Raise(&job);
         },
         [&] {
             job.Status = game::JobStatus::Complete;
             game::ActiveJobDatabox::StatusChanged.Raise(&job);
         }},
    };
    std::vector<nlohmann::json> steps;
    // The steps go into one list in the order of the cases, so the index of a case is also its
    // step number.
    for (const Case& c : cases) steps.push_back(c.step);
    steps.push_back({});
    LaunchWith(steps);
    products = game::ProductManager::Instance();
    ASSERT_FALSE(products->LicensedProducts.empty());
    Tutorial().ShowTutorial();
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].step.dump());
        // Stops at the first step that is not active, as the later cases would otherwise raise
        // their notices at the wrong step.
        ASSERT_EQ(Tutorial().ActiveStep(), static_cast<int>(i));
        cases[i].unrelated();
        EXPECT_EQ(Saver()->GetTutorialStep(), static_cast<int>(i));
        cases[i].notice();
        EXPECT_EQ(Saver()->GetTutorialStep(), static_cast<int>(i) + 1);
        Seconds(0.3f);
    }
}

TEST_F(Objectives, AServiceStepTakesAnyServiceBoughtAndRefusesAServiceTheGameLacks) {
    const auto& all = game::StoreServiceCatalogue::Main().All();
    // The service bought below must differ from the one the step names, which takes two of them.
    ASSERT_GE(all.size(), 2u);
    Start({{"type", "BuyServiceObjective"}, {"service", all.front()->ServiceID}});
    EXPECT_FALSE(Tutorial().StepListRefused());
    // Buys the last service while the step names the first: the id is checked when the list loads,
    // but does not limit which purchase counts.
    game::StoreServicesManager::OnServiceBuy.Raise(all.back());
    EXPECT_TRUE(Done());
    // The refusal comes with the launch itself, before the tutorial is shown.
    LaunchWith({{{"type", "BuyServiceObjective"}, {"service", "no_such_service"}}});
    EXPECT_TRUE(Tutorial().StepListRefused());
}

TEST_F(Objectives, CookingStepsPointAtAMachineAndUnitsPutIntoOneAreNoShelving) {
    // A count of 1 lets a single wrongly counted unit show at once. Without an arrow of its own,
    // this step also leaves the arrow checked later to the cooking step.
    LaunchWith({{{"type", "PlaceProductsOnCupboardShelfObjective"}, {"requiredCount", 1}, {"ShowArrow", false}},
                {{"type", "RunCookingMachineObjective"}},
                {}});
    game::Cupboard* fryer = PlaceCupboard("Fryer", {2, 0, -2});
    ASSERT_TRUE(fryer && fryer->IsCookingMachine() && !fryer->Shelves().empty());
    Tutorial().ShowTutorial();
    // A cooking machine is a Cupboard with shelves too and raises the same notice, so the step has
    // to tell it from a rack.
    game::Shelf::OnPlaceProduct.Raise(fryer->Shelves().front().get());
    EXPECT_EQ(Saver()->GetTutorialStep(), 0);
    game::Cupboard* rack = PlaceCupboard("Shelf", {0, 0, -2});
    game::Shelf::OnPlaceProduct.Raise(rack->Shelves().front().get());
    EXPECT_EQ(Saver()->GetTutorialStep(), 1);
    Seconds(0.3f);
    ASSERT_EQ(Tutorial().tutorialArrows.size(), 1u);
    // By now a rack stands in the store as well; the arrow has to pick the machine and not just
    // any cupboard.
    EXPECT_EQ(Tutorial().tutorialArrows.front()->followedTransform.get(), fryer->gameObject());
    game::CookingMachine::StartedCooking.Raise();
    EXPECT_EQ(Saver()->GetTutorialStep(), 2);
    EXPECT_TRUE(Tutorial().tutorialArrows.empty());
}
