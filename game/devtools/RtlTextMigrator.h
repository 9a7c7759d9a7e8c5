#pragma once
// A developer's one-shot tool: put on an object with a plain interface text, it swaps that
// text for a right-to-left one with the same settings and then removes itself. Nothing
// in the game calls it. MigrateContent and MigrateFile make the same change to a scene
// or template file, for every object that carries the tool.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"

namespace engine::ui {
class Text;
}

namespace game {
class LocalizedText;
}

namespace Tarvo::Utilities {

class RtlTextMigrator : public engine::Component {
    ENGINE_COMPONENT(RtlTextMigrator)
public:
    // False, and nothing changes, when its object has no text. Otherwise the text and
    // then the tool itself are gone when it returns (not at the end of the frame), and
    // the object holds an RtlText with the text, colour, size, alignment, line spacing,
    // wrap, pointer-cast target and sprites of the old one.
    bool TryMigrate();

    // The localisation binding of a text needs no rewiring here (it finds its object's
    // text each time it writes), so both do nothing; the second hands its binding back.
    static void ClearLocalizeEvent(game::LocalizedText* binding);
    static game::LocalizedText* SetupForTarget(game::LocalizedText* binding, engine::ui::Text* target);

    // The file form: every object (children included) whose components hold the tool gets
    // its "Text" component turned into an "RtlText" with the same fields, put last, and
    // loses the tool; one with no "Text" of its own is reported and left alone.
    struct Outcome {
        std::vector<std::string> migrated;  // object paths
        std::vector<std::string> skipped;   // object paths without a text
        bool changed() const { return !migrated.empty(); }
    };
    static Outcome MigrateContent(nlohmann::ordered_json& content);
    // A scene or template of the content folder by its resource name ("Scenes/Demo"),
    // rewritten in place only when something changed, its keys in their order and short
    // lists on one line, as content is written by hand. False (with the reason) when the
    // name is not a content file, it cannot be read or parsed, or the write fails.
    static bool MigrateFile(std::string_view resourceName, Outcome& outcome, std::string& error);
};

}  // namespace Tarvo::Utilities
