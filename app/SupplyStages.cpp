#include "app/SupplyStages.h"

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/catalogue/Catalogue.h"
#include "game/expansion/fuel/CisternsManager.h"
#include "game/expansion/fuel/FuelCistern.h"
#include "game/expansion/fuel/FuelType.h"
#include "game/expansion/fuel/GasPumpUpgrade.h"
#include "game/expansion/fuel/GasPumpsManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/PlayerManager.h"
#include "game/ui/MainUIManager.h"

namespace storegame {

bool IsSupplyStage(const std::string& name) { return name == "forecourt"; }

namespace {
// An upgrade the stage owns: the game's upgrade of the same fuel and level, unlocked.
class OwnedUpgrade : public game::GasPumpUpgrade {
public:
    explicit OwnedUpgrade(const game::GasPumpUpgrade& like) {
        fuelType = like.FuelType();
        level = like.Level();
    }
    bool IsUnlocked() const override { return true; }
};

std::vector<std::unique_ptr<OwnedUpgrade>>& Owned() {
    static std::vector<std::unique_ptr<OwnedUpgrade>> owned;
    return owned;
}

void SetFill(int fuelId, float amount) {
    game::CisternsManager* cisterns = game::CisternsManager::Instance();
    const auto* fuel = game::Catalogue::Main().Get<game::FuelType>(fuelId);
    if (game::FuelCistern* c = cisterns ? cisterns->FindCisternWithFuelType(fuel) : nullptr)
        c->SetFillAmount(amount, false);
}
}  // namespace

void StepSupplyStage(engine::Scene& scene, const std::string&, long frame, long setUpFrame) {
    if (frame != setUpFrame) return;
    if (auto* gm = game::GameManager::Instance(); gm && gm->mainUIManager) gm->mainUIManager->ShowInGame();
    game::GasPumpsManager* pumps = game::GasPumpsManager::Instance();
    if (!pumps) return;
    std::vector<const game::GasPumpUpgrade*> upgrades;
    for (const game::GasPumpUpgrade* u : pumps->gasPumpUpgrades) {
        Owned().push_back(std::make_unique<OwnedUpgrade>(*u));
        upgrades.push_back(Owned().back().get());
    }
    pumps->gasPumpUpgrades = upgrades;
    SetFill(700, 320);
    pumps->Init();
    SetFill(701, 0.5f);
    engine::GameObject* mark = scene.CreateGameObject("StageView");
    mark->transform()->SetPosition({12.6f, 0.02f, -1.2f});
    mark->transform()->SetEulerAngles({0, 12, 0});
    if (auto* player = game::PlayerManager::Instance()) player->MovePlayerToFixedPosition(mark->transform(), false);
}

}  // namespace storegame
