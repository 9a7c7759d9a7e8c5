#pragma once
// The screens fixture with a tutorial: the manager with its arrow template and a list of
// steps built by the test ("/Steps/Step0", ...), and the game's quest classes on hand.
// The game is launched as at a later run, but the tutorial is started by the test.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Scene.h"
#include "game/save/DataSaver.h"
#include "game/tutorial/PlayerObjective.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/tutorial/TutorialMessageScreen.h"
#include "game_ui_screens/ScreensFixture.h"

class TutorialFixture : public ScreensScene {
protected:
    // Steps as content writes them; a step without a type is a plain step.
    void LaunchWith(std::vector<nlohmann::json> steps, const std::vector<nlohmann::json>& extra = {}) {
        nlohmann::json list = nlohmann::json::array(), children = nlohmann::json::array();
        for (size_t i = 0; i < steps.size(); ++i) {
            nlohmann::json step = steps[i];
            if (!step.contains("type")) step["type"] = "PlayerObjective";
            if (!step.contains("description")) step["description"] = "TUTORIAL_OPEN_COMPUTER";
            const std::string name = "Step" + std::to_string(i);
            children.push_back({{"name", name}, {"components", {step}}});
            list.push_back("/Steps/" + name);
        }
        Launch([&](nlohmann::json& j) {
            j["objects"].push_back({{"name", "Steps"}, {"children", children}});
            j["objects"].push_back({{"name", "Tutorial"},
                                    {"components",
                                     {{{"type", "TutorialManager"},
                                       {"TutorialArrowModel", "_Prefabs/Tutorial/TutorialArrow"},
                                       {"GuiHand", "/UI/Canvas/TutorialHand"},
                                       {"PlayerObjectives", list}}}}});
            for (const auto& o : extra) j["objects"].push_back(o);
        });
    }
    void Plain(int count) {
        LaunchWith(std::vector<nlohmann::json>(static_cast<size_t>(count), nlohmann::json::object()));
    }

    game::TutorialManager& Tutorial() { return *game::TutorialManager::Instance(); }
    game::PlayerObjective* Step(int i) { return Tutorial().PlayerObjectives.at(static_cast<size_t>(i)).get(); }
    template <class T>
    T* StepAs(int i) {
        return dynamic_cast<T*>(Step(i));
    }
    game::TutorialMessageScreen& Panel() {
        return *dynamic_cast<game::TutorialMessageScreen*>(Ui().TutorialScreen.get());
    }
    std::string PanelTitle() { return TextOf(Panel().TutorialTitle); }
    std::string PanelText() { return TextOf(Panel().TutorialContent); }
    void SaveStep(int step) {
        while (Saver()->GetTutorialStep() < step) Saver()->IncreaseTutorialStep();
    }
    int EventCount(const std::string& name) const {
        return static_cast<int>(std::count(analytics->events.begin(), analytics->events.end(), name));
    }
};
