#include "app/RunReport.h"

#include <algorithm>
#include <cstdio>

#include <fmt/format.h>

#include "engine/core/Scene.h"
#ifdef STOREGAME_HAS_GAME
#include "game/consent/GDPRMain.h"
#include "game/consent/GDPRUI.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameTimeManager.h"
#include "game/interaction/InteractionSystem.h"
#include "game/save/DataSaver.h"
#include "game/store/boxes/CardboxGeneral.h"
#include "game/store/premises/Environment.h"
#include "game/store/premises/Store.h"
#include "game/store/shelves/Cupboard.h"
#include "game/store/shelves/Shelf.h"
#include "game/ui/MainUIManager.h"
#endif

namespace storegame {

void Spending::Frame() {
#ifdef STOREGAME_HAS_GAME
    auto* saver = game::DataSaver::Instance();
    if (!saver || !saver->IsDataLoaded()) return;
    const float now = saver->GetDollars();
    if (last >= 0 && now < last) spent += last - now;
    last = now;
#endif
}

#ifdef STOREGAME_HAS_GAME
namespace {

int UnitsOnShelves() {
    const auto* env = game::Environment::Instance();
    if (!env || !env->Store) return 0;
    int units = 0;
    for (const auto& cupboard : env->Store->cupboards)
        if (cupboard)
            for (const auto& shelf : cupboard->Shelves())
                if (shelf) units += static_cast<int>(shelf->Products().size());
    return units;
}

// The box in the player's hands is not on the floor.
long BoxesOnTheFloor(const game::Environment& env) {
    const auto* interaction = game::InteractionSystem::Instance();
    const auto* carried = interaction ? interaction->GetGrabbedCardbox() : nullptr;
    const auto boxes = env.GetAllCardboxes();
    return static_cast<long>(std::count_if(boxes.begin(), boxes.end(), [carried](auto* b) { return b != carried; }));
}

// The consent panels cover every game screen while they are up.
std::string ScreenName() {
    if (const auto* consent = Corvane::GDPR::GDPRMain::_gdprUi.get(); consent && consent->IsShown()) return "GDPRUI";
    if (auto* gm = game::GameManager::Instance(); gm && gm->mainUIManager) return gm->mainUIManager->CurrentScreenName();
    return {};
}

}  // namespace
#endif

bool RunReport::Knows(std::string_view name) {
    static constexpr std::string_view names[] = {"money", "premium", "checkouts", "level", "day", "time",
                                                 "state", "screen", "store", "boxes", "spent", "shelved"};
    return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

std::optional<std::string> RunReport::Value(std::string_view name, const Spending& spending) {
#ifdef STOREGAME_HAS_GAME
    if (name == "screen") return ScreenName();
    if (auto* saver = game::DataSaver::Instance(); saver && saver->IsDataLoaded()) {
        if (name == "money") return fmt::format("{:.2f}", saver->GetDollars());
        if (name == "premium") return std::to_string(saver->GetPremium());
        if (name == "checkouts") return std::to_string(saver->GetCheckouts());
        if (name == "level") return std::to_string(saver->GetStoreLevel() + 1);
        if (name == "day") return std::to_string(saver->GetDayNumber());
    }
    if (auto* clock = game::GameTimeManager::Instance()) {
        if (name == "time") return fmt::format("{:.0f}", clock->CurrentTime());
        if (name == "state") return game::ToString(clock->CurrentDayState());
    }
    if (const auto* env = game::Environment::Instance()) {
        if (name == "store") return env->IsMarketaOpen() ? "open" : "closed";
        if (name == "boxes") return std::to_string(BoxesOnTheFloor(*env));
        if (name == "shelved") return std::to_string(UnitsOnShelves());
    }
    if (name == "spent") return fmt::format("{:.2f}", spending.spent);
#else
    (void)name;
    (void)spending;
#endif
    return std::nullopt;
}

void RunReport::Print(const engine::Scene& scene, long frames, const Spending& spending) {
    std::printf("frames %ld objects %zu\n", frames, scene.ObjectCount());
#ifdef STOREGAME_HAS_GAME
    if (auto* saver = game::DataSaver::Instance(); saver && saver->IsDataLoaded()) {
        std::printf("money %.2f premium %d checkouts %d level %d day %d\n", saver->GetDollars(),
                    saver->GetPremium(), saver->GetCheckouts(), saver->GetStoreLevel() + 1, saver->GetDayNumber());
    }
    if (auto* clock = game::GameTimeManager::Instance())
        std::printf("time %.0f state %s\n", clock->CurrentTime(), game::ToString(clock->CurrentDayState()));
    const std::string screen = ScreenName();
    if (screen == "GDPRUI")
        std::printf("screen GDPRUI\nconsent panel %s\n",
                    Corvane::GDPR::GDPRMain::_gdprUi->ShownPanelName().c_str());
    else if (auto* gm = game::GameManager::Instance(); gm && gm->mainUIManager)
        std::printf("screen %s\n", screen.c_str());
    if (auto* env = game::Environment::Instance()) {
        std::printf("store %s boxes on the floor %ld\n", env->IsMarketaOpen() ? "open" : "closed", BoxesOnTheFloor(*env));
        std::printf("money spent %.2f units on shelves %d\n", spending.spent, UnitsOnShelves());
    }
#endif
}

}  // namespace storegame
