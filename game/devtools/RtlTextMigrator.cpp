/*
 * Replaces Text components with RtlText, either on a live object (TryMigrate) or in saved JSON
 * (MigrateContent, MigrateFile). In JSON, an object is chosen by carrying this tool's own
 * component, which is removed once the text is converted. MigrateFile locates, reads and parses
 * the file, lets MigrateContent walk the object tree through MigrateObject, and writes the result
 * back with Written only if something changed. Outcome gathers the paths of the objects migrated
 * and skipped along the way.
 */
#include "game/devtools/RtlTextMigrator.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/platform/Files.h"
#include "engine/platform/Resources.h"
#include "engine/ui/RtlText.h"
#include "engine/ui/Text.h"

namespace Tarvo::Utilities {

namespace {
// What a text of this engine has of the settings a right-to-left text takes over.
struct TextSettings {
    std::string text;
    engine::Color color;
    float fontSize = 0;
    engine::ui::TextAlignment alignment{};
    float lineSpacing = 0;
    bool wrap = true;
    bool raycastTarget = true;
    std::vector<std::string> sprites;

    static TextSettings Of(const engine::ui::Text& t) {
        // The values are matched to the fields by position, so this list must follow the order of
        // the declarations above.
        return {t.text(), t.color, t.fontSize, t.alignment, t.lineSpacing, t.wrap, t.raycastTarget, t.sprites};
    }
    void ApplyTo(engine::ui::Text& t) const {
        t.SetText(text);
        t.color = color;
        t.fontSize = fontSize;
        t.alignment = alignment;
        t.raycastTarget = raycastTarget;
        t.lineSpacing = lineSpacing;
        t.sprites = sprites;
        t.wrap = wrap;
    }
};

// A component with no type, or one that is not a string, gives an empty string instead of an
// exception, so the comparisons in MigrateObject simply fail.
std::string TypeOf(const nlohmann::ordered_json& component) {
    const auto it = component.find("type");
    return it != component.end() && it->is_string() ? it->get<std::string>() : std::string();
}

void MigrateObject(nlohmann::ordered_json& object, const std::string& parentPath, RtlTextMigrator::Outcome& outcome) {
    if (!object.is_object()) return;
    const std::string name = object.value("name", std::string("GameObject"));
    const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
    if (auto comps = object.find("components"); comps != object.end() && comps->is_array()) {
        auto& list = *comps;
        const auto isTool = [](const nlohmann::ordered_json& c) { return TypeOf(c) == RtlTextMigrator::kTypeName; };
        if (std::any_of(list.begin(), list.end(), isTool)) {
            const auto text = std::find_if(list.begin(), list.end(), [](const nlohmann::ordered_json& c) {
                return TypeOf(c) == engine::ui::Text::kTypeName;
            });
            if (text == list.end()) {
                // The tool sits on an object without a Text: its components stay as they are, the
                // tool included, and the path is reported.
                outcome.skipped.push_back(path);
            } else {
                // Copied before the erase below, which invalidates the iterator. All keys and
                // values of the old text are kept; only the type changes.
                nlohmann::ordered_json rtl = *text;
                rtl["type"] = engine::ui::RtlText::kTypeName;
                list.erase(text);
                list.erase(std::remove_if(list.begin(), list.end(), isTool), list.end());
                // The converted text goes to the end: [Text, Image, tool] becomes [Image,
                // RtlText].
                list.push_back(std::move(rtl));
                outcome.migrated.push_back(path);
            }
        }
    }
    // Children are visited whether or not this object was converted, and their paths extend this
    // one, as in "Canvas/Title".
    if (auto children = object.find("children"); children != object.end() && children->is_array())
        for (auto& child : *children) MigrateObject(child, path, outcome);
}
bool Flat(const nlohmann::ordered_json& j) {
    return std::none_of(j.begin(), j.end(), [](const auto& v) { return v.is_structured(); });
}

// Objects one key a line; lists of plain values (positions, colours, names) on one line,
// and so is an object in a list whose values are plain or such lists (a component).
std::string Written(const nlohmann::ordered_json& j, int depth, bool inList = false) {
    const std::string pad(static_cast<size_t>(depth + 1) * 2, ' '), closing(static_cast<size_t>(depth) * 2, ' ');
    // An object such as {"type": "A", "size": [1, 2]} in a list takes one line; one value that is
    // an object, or a list holding structures, sends it to the multi-line form below.
    if (j.is_object() && inList && !j.empty() && std::all_of(j.begin(), j.end(), [](const auto& v) {
            return !v.is_structured() || (v.is_array() && Flat(v));
        })) {
        std::string out = "{";
        size_t i = 0;
        for (const auto& [key, value] : j.items())
            out += (i++ ? ", " : "") + nlohmann::ordered_json(key).dump() + ": " + Written(value, depth + 1);
        return out + "}";
    }
    if (j.is_object() && !j.empty()) {
        std::string out = "{\n";
        size_t i = 0;
        for (const auto& [key, value] : j.items()) {
            out += pad + nlohmann::ordered_json(key).dump() + ": " + Written(value, depth + 1);
            out += ++i < j.size() ? ",\n" : "\n";
        }
        return out + closing + "}";
    }
    if (j.is_array() && !j.empty()) {
        if (Flat(j)) {
            std::string out = "[";
            for (size_t k = 0; k < j.size(); ++k) out += (k ? ", " : "") + Written(j[k], depth + 1);
            return out + "]";
        }
        // Passing inList as true is what allows the elements to take the one-line object form
        // above.
        std::string out = "[\n";
        for (size_t k = 0; k < j.size(); ++k)
            out += pad + Written(j[k], depth + 1, true) + (k + 1 < j.size() ? ",\n" : "\n");
        return out + closing + "]";
    }
    // Plain values and empty objects or lists end up here. The replace handler substitutes invalid
    // UTF-8 in a string, where the default one would throw.
    return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}
}  // namespace

bool RtlTextMigrator::TryMigrate() {
    engine::GameObject* owner = gameObject();
    auto* old = owner->GetComponent<engine::ui::Text>();
    if (!old) return false;
    // The settings are copied out first because old is gone after the next line, before the new
    // component exists to receive them.
    const TextSettings settings = TextSettings::Of(*old);
    engine::DestroyImmediate(old);
    settings.ApplyTo(*owner->AddComponent<engine::ui::RtlText>());
    // This component destroys itself last; nothing after this line may touch a member.
    engine::DestroyImmediate(this);
    return true;
}

void RtlTextMigrator::ClearLocalizeEvent(game::LocalizedText*) {}

game::LocalizedText* RtlTextMigrator::SetupForTarget(game::LocalizedText* binding, engine::ui::Text*) {
    return binding;
}

RtlTextMigrator::Outcome RtlTextMigrator::MigrateContent(nlohmann::ordered_json& content) {
    Outcome outcome;
    // Content with an "objects" list is walked entry by entry; otherwise the whole document is
    // taken as one root object. Either way the paths start at the root's own name.
    if (auto objects = content.find("objects");
        content.is_object() && objects != content.end() && objects->is_array()) {
        for (auto& object : *objects) MigrateObject(object, "", outcome);
    } else {
        MigrateObject(content, "", outcome);
    }
    return outcome;
}

bool RtlTextMigrator::MigrateFile(std::string_view resourceName, Outcome& outcome, std::string& error) {
    outcome = {};
    // Only files inside the content folder: the name cannot climb out of it.
    const auto file = engine::Resources::Locate(resourceName, ".json");
    if (!file) {
        error = "no scene or template " + std::string(resourceName) + " in " + engine::Resources::Root().string();
        return false;
    }
    const auto text = engine::ReadFileText(*file);
    if (!text) {
        error = "cannot read " + file->string();
        return false;
    }
    // With exceptions off, a syntax error comes back as a discarded value. Comments in the file
    // are accepted, but they are not part of the parsed content and so are not written back.
    nlohmann::ordered_json content = nlohmann::ordered_json::parse(*text, nullptr, false, true);
    if (content.is_discarded()) {
        error = file->string() + " is not JSON";
        return false;
    }
    outcome = MigrateContent(content);
    // Returning before the write counts as success and leaves the file's own layout untouched.
    if (!outcome.changed()) return true;
    std::error_code ec;
    // If the write fails, outcome still lists what was converted in memory, so a caller must check
    // the return value first.
    if (!engine::WriteFileAtomic(*file, Written(content, 0) + "\n", &ec)) {
        error = "cannot write " + file->string() + ": " + ec.message();
        return false;
    }
    // Resources read before the write could otherwise still be served with the old content.
    engine::Resources::ClearCache();
    return true;
}

}  // namespace Tarvo::Utilities

ENGINE_REGISTER_COMPONENT(Tarvo::Utilities::RtlTextMigrator)
