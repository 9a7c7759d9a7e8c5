// A player cooks with a finger: aims at a loaded fryer, taps to start it, waits, and taps
// again to take the food, all through the focus ray and the touch screen.
#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/input/InputQueue.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/interaction/ActionData.h"
#include "game/store/cooking/CookingMachine.h"
#include "game/store/cooking/CookingMachineInteractionChecker.h"
#include "game_furniture/FurnitureRoom.h"

using namespace game;

namespace {

class KitchenPlay : public FurnitureRoom {
protected:
    void SetUp() override {
        FurnitureRoom::SetUp();
        for (auto& [type, key] : {std::pair{ActionType::START_COOKING, "ACTION_START_COOKING"},
                                  std::pair{ActionType::PICKUP_COOKED_PRODUCTS, "ACTION_PICKUP_COOKED_PRODUCTS"}})
            Interaction()->objectActions.emplace_back(type, key);
        // The aim dot ahead of the eye gives the focus ray its direction.
        Interaction()->RayPoint = scene->Find("Player/Head/Camera/RayPoint");
        Interaction()->actionsMap.clear();
        for (const ActionData& a : Interaction()->objectActions) Interaction()->actionsMap[a.actionType] = &a;
    }
    // The head tilted down to look at a point straight ahead.
    void AimAt(const engine::Vec3& at) {
        const engine::Vec3 eye = Head()->position();
        Look(glm::degrees(std::atan2(eye.y - at.y, at.z - eye.z)));
        Frames(2);
    }
    // A touch finger (numbered from 1) down and up in the middle of the view.
    void TouchTap() {
        const engine::Camera* eye = Interaction()->PlayerCamera.get();
        const engine::Vec2 centre{eye->pixelWidth() / 2.f, eye->pixelHeight() / 2.f};
        engine::input::InputQueue::FingerDown(1, centre);
        Frames(1);
        engine::input::InputQueue::FingerUp(1, centre);
        Frames(1);
    }
};

TEST_F(KitchenPlay, AFingerStartsTheFryerAndTakesTheFriesOnceTheyAreDone) {
    auto* fryer = dynamic_cast<CookingMachine*>(Piece("Furniture/Fryer", {0, 0, 3.5f}, 180));
    ASSERT_NE(fryer, nullptr);
    Shop()->AddNewFurnitureIfNeeded(fryer);
    fryer->AddProducts(23, 4, 0);  // four raw fries, as a saved fryer holds them
    Frames(1);
    const engine::Vec3 front{0, 0.45f, 3.5f - 0.36f};

    AimAt(front);
    ASSERT_EQ(Interaction()->toInteract.get(), fryer->CookingMachineInteractionChecker());
    TouchTap();
    ASSERT_TRUE(fryer->IsWhileCooking());
    EXPECT_EQ(Interaction()->toInteract.get(), nullptr) << "a running machine offers nothing to tap";

    // The player keeps looking at it; the food done, the same aim takes it.
    Seconds(fryer->cookingTime + 0.3f);
    ASSERT_TRUE(fryer->CanPickupCookedProducts());
    ASSERT_EQ(Interaction()->toInteract.get(), fryer->CookingMachineInteractionChecker());
    TouchTap();
    auto* box = dynamic_cast<Cardbox*>(Interaction()->GetGrabbedObject());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->prod->ProductId(), 100);
    EXPECT_FALSE(fryer->HasProducts());
    int fries = 0;
    for (CardboxGeneral* b : Env()->GetAllCardboxes()) fries += b->GetProductsNumber();
    EXPECT_EQ(fries, 16) << "four raw units of a box of four each";
    EXPECT_FALSE(fryer->CookingMachineInteractionChecker()->Collider()->enabled()) << "empty: it can be moved";
}

}  // namespace
