#pragma once
// The gym scene of the game content (the store with two machines and the band table),
// started as the game starts it and driven a frame at a time with fingers, as a player
// drives it. The gym's starting calls, which the game never makes, are the tests' own:
// they place machines through the furniture manager and send customers to the gym.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/InputQueue.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/View.h"
#include "game/catalogue/Catalogue.h"
#include "game/expansion/gym/GymMachine.h"
#include "game/expansion/gym/GymMachineData.h"
#include "game/expansion/gym/GymMachineManager.h"
#include "game/expansion/gym/GymMachineTrainingTypeData.h"
#include "game/expansion/gym/GymMachineTypeData.h"
#include "game/flow/GameManager.h"
#include "game/flow/PlayerManager.h"
#include "game/interaction/ActionButton.h"
#include "game/interaction/ActionData.h"
#include "game/interaction/InteractionSystem.h"
#include "game/people/ClientManager.h"
#include "game/people/ClientSpawner.h"
#include "game/people/StoreClient.h"
#include "game/player/PlayerObject.h"
#include "game/save/DataSaver.h"
#include "game/store/furniture/FurnitureManager.h"
#include "game/store/premises/Environment.h"
#include "game/store/premises/Store.h"
#include "game/text/LocalePreference.h"
#include "game/ui/ActionsScreen.h"
#include "game/ui/MainUIManager.h"
#include "game/ui/MessageScreen.h"
#include "game/ui/screens/EditPriceScreen.h"
#include "support/GameSceneTest.h"
#include "support/GameStringTable.h"

class GymScene : public testing_support::GameSceneTest {
protected:
    static constexpr float kDt = 1.f / 60.f;
    static constexpr int kPowerRack = 800;
    static constexpr int kExerciseBike = 801;

    GymScene() : GameSceneTest(1280, 720) {}
    void SetUp() override {
        GameSceneTest::SetUp();
        ASSERT_TRUE(testing_support::UseGameStringTable());
        ASSERT_TRUE(scene->LoadFromResource("Scenes/Gym"));
        ASSERT_TRUE(RunUntil([] { return game::GameManager::Instance()->IsInitialized(); }, 5.f));
        // The gym scene asks for no consent and shows no welcome: play starts here, with the
        // in-game display the game's start shows.
        UI()->ShowInGame();
        Frames(30);  // the cover fades
    }
    void TearDown() override {
        GameSceneTest::TearDown();
        game::LocalePreference::Clear();
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene->Tick(kDt);
    }
    void Seconds(float s) { Frames(static_cast<int>(s / kDt + 0.5f)); }
    // Frames until the condition holds, at most `seconds` of them.
    bool RunUntil(const std::function<bool()>& done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kDt); ++i) {
            if (done()) return true;
            scene->Tick(kDt);
        }
        return done();
    }

    game::Store* Shop() const { return game::Environment::Instance()->Store.get(); }
    game::GymMachine* Machine(const char* name) const {
        return scene->Find(std::string("/Store/GymMachines/") + name)->GetComponent<game::GymMachine>();
    }
    static const game::GymMachineData* Data(int id) { return game::Catalogue::Main().GetGymMachineData(id); }
    static const game::GymMachineTypeData* Kind(int id) { return Data(id)->GymMachineType(); }
    static const game::GymMachineTrainingTypeData* Training(const char* name) {
        return game::Catalogue::Main().GetGymTrainingType(name);
    }
    game::MainUIManager* UI() const { return game::InteractionSystem::MainUI(); }
    game::InteractionSystem* Interaction() const { return game::InteractionSystem::Instance(); }
    game::PlayerObject* Player() const { return game::PlayerManager::Instance()->GetPlayerObject(); }
    game::DataSaver* Saver() const { return game::DataSaver::Instance(); }
    engine::Camera* Camera() const { return Player()->Camera()->GetComponent<engine::Camera>(); }

    // A customer come in through the door, as the director lets one in.
    game::StoreClient* Customer(int look = 0) {
        game::ClientManager* director = game::ClientManager::Instance();
        engine::GameObject* go = director->ClientSpawner->SpawnClient(look);
        auto* client = go ? go->GetComponent<game::StoreClient>() : nullptr;
        if (client) director->AddShoppingClient(client);
        return client;
    }

    // The player stands at `at` and looks at `target`, as after walking and turning there.
    void StandAndLook(const engine::Vec3& at, const engine::Vec3& target) {
        engine::Transform* body = Player()->transform();
        body->SetPosition(at);
        engine::Vec3 flat = target - at;
        flat.y = 0;
        if (glm::length(flat) > 1e-4f) body->SetRotation(engine::math::LookRotation(glm::normalize(flat)));
        engine::Transform* cam = Player()->CameraTransform();
        cam->SetRotation(engine::math::LookRotation(glm::normalize(target - cam->position())));
        Frames(2);
    }
    // Where a finger touches to press the thing at `world`.
    engine::Vec2 OnScreen(const engine::Vec3& world) const {
        const engine::Vec3 s = Camera()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    static constexpr engine::Vec2 kCentre{640, 360};
    // A finger down, held for `seconds`, and up again, where the aim dot is by default.
    void Press(float seconds, engine::Vec2 at = kCentre, int finger = 0) {
        engine::input::InputQueue::FingerDown(finger, at);
        Frames(1);
        Seconds(seconds);
        engine::input::InputQueue::FingerUp(finger, at);
        Frames(1);
    }
    void Tap(engine::Vec2 at = kCentre, int finger = 0) {
        engine::input::InputQueue::FingerDown(finger, at);
        Frames(1);
        engine::input::InputQueue::FingerUp(finger, at);
        Frames(1);
    }
    // The bottom line's two texts while shown, else empty.
    std::string InfoText() const {
        const auto* line = UI()->BottomMessageScreen.get();
        if (!line->InteractionHint || !line->InteractionHint->activeInHierarchy()) return "";
        return line->ActionName ? line->ActionName->text() : "";
    }
    std::string SecondLine() const {
        const auto* line = UI()->BottomMessageScreen.get();
        if (!line->ExtraInteractionHint || !line->ExtraInteractionHint->activeInHierarchy()) return "";
        return line->ExtraActionName ? line->ExtraActionName->text() : "";
    }
    // The button of the actions bar that shows this action, pressed by a finger, and the
    // time its press takes to answer; false when the bar shows no such button.
    bool PressAction(game::ActionType type) {
        for (const auto& button : UI()->ActionsScreen->ActionButtons)
            if (button && button->gameObject()->activeInHierarchy() && button->CurrentAction() &&
                button->CurrentAction()->actionType == type) {
                Tap(button->GetComponent<engine::ui::RectTransform>()->GetScreenRect().center());
                Frames(20);
                return true;
            }
        return false;
    }
    bool PriceEditorOpen() const { return UI()->PriceScreen && UI()->PriceScreen->IsVisible(); }

    // A new machine out of its box, placed where it floats once it follows the player.
    game::GymMachine* PlaceNewMachine(int id, const engine::Vec3& at) {
        StandAndLook(at + engine::Vec3{0, 0, 2.4f}, at + engine::Vec3{0, 0.5f, 0});
        engine::GameObject* go = game::FurnitureManager::Instance()->SpawnFurnitureForPlacement(Data(id), at, nullptr);
        auto* machine = go ? go->GetComponent<game::GymMachine>() : nullptr;
        if (!machine || !RunUntil([&] { return machine->grabbed && machine->canPlace; }, 3.f)) return nullptr;
        if (!PressAction(game::ActionType::PLACE)) return nullptr;
        return machine->grabbed ? nullptr : machine;
    }
};
