#pragma once
// The game's own scene with the workshop, driven as a player drives it: the body put where
// the test needs it and aimed at a point, taps of a touch finger in the middle of the view,
// and taps on the buttons of the screens. The workshop jobs are switched on for the tests
// that play them, as the game scene keeps them off.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/InputQueue.h"
#include "engine/platform/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/TextLabel3D.h"
#include "engine/ui/RectTransform.h"
#include "game/catalogue/Catalogue.h"
#include "game/catalogue/ProductData.h"
#include "game/expansion/jobs/ActiveJobDatabox.h"
#include "game/expansion/jobs/JobClient.h"
#include "game/expansion/jobs/JobVehicle.h"
#include "game/expansion/jobs/JobsManager.h"
#include "game/expansion/jobs/NpcMechanic.h"
#include "game/expansion/jobs/VehiclePoint.h"
#include "game/expansion/jobs/WorkshopDoor.h"
#include "game/expansion/jobs/WorkshopManager.h"
#include "game/expansion/vehicles/NegotiationsClient.h"
#include "game/flow/GameManager.h"
#include "game/flow/PlayerManager.h"
#include "game/interaction/ActionButton.h"
#include "game/interaction/InteractionSystem.h"
#include "game/people/ClientManager.h"
#include "game/people/ClientSpawner.h"
#include "game/people/StoreClient.h"
#include "game/people/WalkingClient.h"
#include "game/player/PlayerObject.h"
#include "game/save/DataSaver.h"
#include "game/store/boxes/Cardbox.h"
#include "game/store/premises/Environment.h"
#include "game/store/premises/Store.h"
#include "game/store/services/RunServiceContext.h"
#include "game/store/services/StoreService.h"
#include "game/store/services/StoreServiceCatalogue.h"
#include "game/store/services/StoreServicesManager.h"
#include "game/text/LocalizationManager.h"
#include "game/ui/ActionsScreen.h"
#include "game/ui/MainUIManager.h"
#include "game/ui/jobs/ClaimJobScreen.h"
#include "game/ui/jobs/JobDetailsScreen.h"
#include "game/ui/jobs/JobNegotiationsScreen.h"
#include "engine/ui/Slider.h"
#include "support/GameManagers.h"
#include "support/GameSceneTest.h"

class WorkshopGame : public testing_support::GameSceneTest {
protected:
    static constexpr float kDt = 1.f / 60.f;

    WorkshopGame() : GameSceneTest(1280, 720) {}
    void SetUp() override {
        GameSceneTest::SetUp();
        testing_support::StoreConsent(1, 1, 1);
    }

    // The game scene as the next launch builds it from the files on disk; `withService`
    // lists the workshop's service in the services manager, which the game scene leaves out.
    void Launch(bool jobsOn, bool withService = false) {
        nlohmann::json j = *engine::Resources::LoadJson("Scenes/Game");
        if (withService)
            for (auto& root : j["objects"])
                if (root.value("name", "") == "Managers")
                    for (auto& m : root["children"])
                        if (m.value("name", "") == "StoreServicesManager")
                            m["components"][0]["Services"].push_back("Service_Workshop");
        scene->Load(j);
        // Before the start-up, so its fill creates the job list.
        if (jobsOn) Jobs()->jobsEnabled = true;
        for (int i = 0; i < 600 && !(Game() && Game()->IsInitialized()); ++i) Frames(1);
        ASSERT_TRUE(Game() && Game()->IsInitialized());
        // Past the first run's welcome, in the in-game display.
        UI()->ShowInGame();
        Frames(2);
    }
    void Relaunch(bool jobsOn, bool withService) {
        Saver()->SaveDataNow();
        scene = std::make_unique<engine::Scene>();
        Launch(jobsOn, withService);
    }
    // The workshop open as its service opens it.
    static void OpenWorkshop() { Service()->StartService(); }
    static game::StoreService* Service() { return game::StoreServiceCatalogue::Main().Get("Service_Workshop"); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene->Tick(kDt);
    }
    void Seconds(float s) { Frames(static_cast<int>(s / kDt + 0.5f)); }
    bool RunUntil(const std::function<bool()>& done, float seconds) {
        const int frames = static_cast<int>(seconds / kDt + 0.5f);
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            scene->Tick(kDt);
        }
        return done();
    }

    static game::GameManager* Game() { return game::GameManager::Instance(); }
    static game::MainUIManager* UI() { return Game()->mainUIManager.get(); }
    static game::JobsManager* Jobs() { return game::JobsManager::Instance(); }
    static game::WorkshopManager* Workshop() { return game::WorkshopManager::Instance(); }
    static game::StoreServicesManager* Services() { return game::StoreServicesManager::Instance(); }
    static game::ClientManager* Director() { return game::ClientManager::Instance(); }
    static game::DataSaver* Saver() { return game::DataSaver::Instance(); }
    static game::Environment* Env() { return game::Environment::Instance(); }
    static game::InteractionSystem* Interaction() { return game::InteractionSystem::Instance(); }
    static game::PlayerObject* Player() { return game::PlayerManager::Instance()->GetPlayerObject(); }
    game::NpcMechanic* Mechanic() { return Get<game::NpcMechanic>("/Store/Workshop/Mechanic"); }
    game::WorkshopDoor* PartsDoor() { return Get<game::WorkshopDoor>("/Store/Workshop/PartsDoor/Trigger"); }
    static const game::ProductData* Product(int id) { return game::Catalogue::Main().GetProductData(id); }
    static std::string Text(const char* key) { return game::LocalizationManager::GetLocalizedString(key); }

    // ---- the player's body and fingers
    // The body stands at `at`, looking at `target`.
    void StandAndAim(const engine::Vec3& at, const engine::Vec3& target) {
        Player()->transform()->SetPosition(at);
        Frames(1);
        AimAt(target);
    }
    void AimAt(const engine::Vec3& target) {
        engine::Transform* eye = Player()->CameraTransform();
        const engine::Vec3 d = target - eye->position();
        const float yaw = glm::degrees(std::atan2(d.x, d.z));
        const float pitch = glm::degrees(std::atan2(-d.y, std::sqrt(d.x * d.x + d.z * d.z)));
        Player()->transform()->SetRotation(engine::math::Euler(0, yaw, 0));
        eye->SetLocalEulerAngles({pitch, 0, 0});
        Frames(2);
    }
    // A touch finger (numbered from 1) down and up in the middle of the view.
    void TouchTap() { TouchTap(Centre()); }
    void TouchTap(const engine::Vec2& at) {
        engine::input::InputQueue::FingerDown(1, at);
        Frames(1);
        engine::input::InputQueue::FingerUp(1, at);
        Frames(1);
    }
    engine::Vec2 Centre() const {
        const engine::Camera* eye = Interaction()->PlayerCamera.get();
        return {eye->pixelWidth() / 2.f, eye->pixelHeight() / 2.f};
    }
    // A finger on a screen's button, and the frames its spring takes before the click.
    bool TapButton(const std::string& path) {
        engine::GameObject* go = scene->Find(path);
        if (!go || !go->activeInHierarchy()) return false;
        TouchTap(go->GetComponent<engine::ui::RectTransform>()->GetScreenRect().center());
        Frames(20);
        return true;
    }
    // The action button now offering `type`, pressed by a finger.
    bool PressAction(game::ActionType type) {
        for (const auto& b : UI()->ActionsScreen->ActionButtons)
            if (b && b->gameObject()->activeInHierarchy() && b->CurrentAction() &&
                b->CurrentAction()->GetActionType() == type) {
                TouchTap(b->gameObject()->GetComponent<engine::ui::RectTransform>()->GetScreenRect().center());
                return true;
            }
        return false;
    }

    // The player steps up to the person, looks at it and taps: the talk it offers now opens.
    void TalkTo(game::JobClient* client) {
        const engine::Transform* t = client->transform();
        StandAndAim(t->position() + t->forward() * 1.6f + engine::Vec3{0, 0.02f, 0},
                    t->position() + engine::Vec3{0, 1.2f, 0});
        ASSERT_EQ(Interaction()->toInteract.get(), client->NegotiationsClient()) << "the client is in focus";
        TouchTap();
        Frames(15);
    }

    // ---- boxes
    // A delivery box of the product with `units` units at the box spawner.
    game::Cardbox* DeliverBox(int productId, int units) {
        const game::ProductData* p = Product(productId);
        return dynamic_cast<game::Cardbox*>(Env()->SpawnCardbox(p->CardboxModel(), p, units));
    }
    // The boxes of the product lying in the store now, with their units.
    std::vector<int> BoxesOf(int productId) {
        std::vector<int> units;
        for (game::CardboxGeneral* b : Env()->GetAllCardboxes())
            if (b->GetProductData() && b->GetProductData()->ProductId() == productId)
                units.push_back(b->GetProductsNumber());
        return units;
    }
    // The player picks the box up with a tap and throws it at the mechanic from a step away.
    void ThrowAtMechanic(game::Cardbox* box) {
        PickUp(box);
        const engine::Vec3 m = Mechanic()->transform()->position();
        const engine::Vec3 from = m + Mechanic()->transform()->forward() * 1.6f;
        StandAndAim({from.x, 0.02f, from.z}, m + engine::Vec3{0, 1.8f, 0});
        ASSERT_TRUE(PressAction(game::ActionType::THROW));
        Seconds(1.5f);
    }
    void PickUp(game::Cardbox* box) {
        const engine::Vec3 b = box->transform()->position();
        StandAndAim({b.x + 1.2f, 0.02f, b.z}, b);
        ASSERT_EQ(Interaction()->toInteract.get(), box) << "the box is in focus";
        TouchTap();
        Seconds(0.5f);
        ASSERT_EQ(Interaction()->GetGrabbedObject(), box);
    }

    // ---- bubbles over a person's head
    static std::vector<std::string> Bubbles(game::StoreClient* c) {
        std::vector<std::string> out;
        if (!c || !c->InfoPos) return out;
        for (engine::Transform* t : c->InfoPos->transform()->children())
            if (auto* l = t->gameObject()->GetComponentInChildren<engine::TextLabel3D>(true))
                out.push_back(l->PlainText());
        return out;
    }
    static bool Says(game::StoreClient* c, const std::string& text) {
        for (const std::string& b : Bubbles(c))
            if (b == text) return true;
        return false;
    }
};
