/*
 * Acts on the set-up frame alone: it shows the in-game interface, hands the pump manager unlocked
 * copies of its own upgrades, fills the cisterns, starts the pumps and moves the player to a
 * marker object. The copies have to be in the manager's list before its Init call. They live in a
 * function-local static, so the raw pointers the manager keeps stay good after the step returns.
 * Without a pump manager the rest is left out, the player's move included.
 */
#include "app/SupplyStages.h"

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "game/catalogue/Catalogue.h"
#include "game/expansion/cars/ClientCarManager.h"
#include "game/expansion/fuel/CisternsManager.h"
#include "game/expansion/fuel/FuelCistern.h"
#include "game/expansion/fuel/FuelType.h"
#include "game/expansion/fuel/GasPump.h"
#include "game/expansion/fuel/GasPumpUpgrade.h"
#include "game/expansion/fuel/GasPumpsManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/PlayerManager.h"
#include "game/ui/MainUIManager.h"

namespace storegame {

bool IsSupplyStage(const std::string& name) { return name == "forecourt" || name == "forecourt-car"; }

namespace {
// An upgrade the stage owns: the game's upgrade of the same fuel and level, unlocked.
class OwnedUpgrade : public game::GasPumpUpgrade {
public:
    // Fuel and level alone are copied; any other field keeps what the base's default constructor
    // gives it.
    explicit OwnedUpgrade(const game::GasPumpUpgrade& like) {
        fuelType = like.FuelType();
        level = like.Level();
    }
    bool IsUnlocked() const override { return true; }
};

// Holding pointers keeps each upgrade at a fixed address while the vector grows.
std::vector<std::unique_ptr<OwnedUpgrade>>& Owned() {
    static std::vector<std::unique_ptr<OwnedUpgrade>> owned;
    return owned;
}

void SetFill(int fuelId, float amount) {
    game::CisternsManager* cisterns = game::CisternsManager::Instance();
    const auto* fuel = game::Catalogue::Main().Get<game::FuelType>(fuelId);
    // Does nothing without a cistern manager or a cistern of that fuel.
    if (game::FuelCistern* c = cisterns ? cisterns->FindCisternWithFuelType(fuel) : nullptr)
        c->SetFillAmount(amount, false);
}
}  // namespace

void StepSupplyStage(engine::Scene& scene, const std::string& name, long frame, long setUpFrame) {
    if (frame != setUpFrame) return;
    if (auto* gm = game::GameManager::Instance(); gm && gm->mainUIManager) gm->mainUIManager->ShowInGame();
    game::GasPumpsManager* pumps = game::GasPumpsManager::Instance();
    if (!pumps) return;
    std::vector<const game::GasPumpUpgrade*> upgrades;
    for (const game::GasPumpUpgrade* u : pumps->gasPumpUpgrades) {
        Owned().push_back(std::make_unique<OwnedUpgrade>(*u));
        upgrades.push_back(Owned().back().get());
    }
    // Replaced only after the loop, which walks this same list.
    pumps->gasPumpUpgrades = upgrades;
    SetFill(700, 320);
    pumps->Init();
    SetFill(701, 0.5f);
    const bool car = name == "forecourt-car";
    if (game::ClientCarManager* cars = game::ClientCarManager::Instance(); car && cars) {
        const auto& all = pumps->GetGasPumps();
        // The empty test must come first, as front() needs an element. A failure is only logged,
        // and the player is still placed.
        if (all.empty() || !cars->TrySpawnCarGoingToGasPump(all.front().get(), {0.75f, 0.12f, 0.1f, 1}, true))
            engine::Log::Error("stage {}: no car comes", name);
    }
    // A portrait screen sees less across: the player stands nearer the driver there, so
    // his bubble stays readable.
    const bool portrait = engine::Screen::height() > engine::Screen::width();
    engine::GameObject* mark = scene.CreateGameObject("StageView");
    // Portrait matters only with a car.
    mark->transform()->SetPosition(!car       ? engine::Vec3{12.6f, 0.02f, -1.2f}
                                   : portrait ? engine::Vec3{11.4f, 0.02f, -0.4f}
                                              : engine::Vec3{11.9f, 0.02f, -1.5f});
    mark->transform()->SetEulerAngles({0, !car ? 12.f : portrait ? -30.f : -22.f, 0});
    if (auto* player = game::PlayerManager::Instance()) player->MovePlayerToFixedPosition(mark->transform(), false);
}

}  // namespace storegame
