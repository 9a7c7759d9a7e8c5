#pragma once
// The small store of the store tests with a day clock and the services manager, and a
// service whose starts and stops are counted, so the manager's rules show without the
// real services' effects. Game time is set the way a loaded save sets it.
#include <string>

#include "engine/core/GameObject.h"
#include "game/flow/GameTimeManager.h"
#include "game/save/DataSaver.h"
#include "game/store/services/RunServiceContext.h"
#include "game/store/services/StoreService.h"
#include "game/store/services/StoreServicesManager.h"
#include "game_store/StoreFixture.h"

class CountedService : public game::StoreService {
public:
    CountedService(std::string id, game::StoreServiceType type) {
        ServiceID = std::move(id);
        ServiceType = type;
    }
    int starts = 0, stops = 0;
    bool canRun = true;
    bool CanRun() override { return canRun; }
    void StartService() override { ++starts; }
    void StopService() override { ++stops; }
    void PlayUnlockSequence() override {}
};

class ServicesFixture : public StoreScene {
protected:
    static constexpr float kAt14 = 14 * 3600.f;
    static constexpr float kMorning = 8 * 3600.f;

    void SetUp() override {
        StoreScene::SetUp();
        Build(AddManagers);
    }
    static void AddManagers(nlohmann::json& j) {
        j["objects"].push_back(nlohmann::json::parse(R"({"name": "GameTimeManager",
            "components": [{"type": "GameTimeManager", "_timeMultiplier": 1}]})"));
        j["objects"].push_back(nlohmann::json::parse(R"({"name": "StoreServicesManager",
            "components": [{"type": "StoreServicesManager"}]})"));
    }

    game::StoreServicesManager* Services() { return game::StoreServicesManager::Instance(); }
    game::GameTimeManager* Clock() { return game::GameTimeManager::Instance(); }
    // The clock at `seconds` into day `day`, as a save loaded with that time would put it.
    void SetNow(int day, float seconds) {
        Saver()->SetDayNumber(day);
        Saver()->SetDayTime(seconds);
        game::DataSaver::OnDataLoaded.Raise();
    }
    void Hire(game::StoreService* s, int days) { Services()->RunService(s, game::RunWorkerServiceContext(days)); }
};
