/*
 * Turns a label's tagged text into coloured pieces and supplies the point it floats at. Runs walks
 * the string once, asking ParseColor about each opening tag and keeping nested colours on a stack;
 * PlainText joins the same pieces without their colours. Nothing is cached, so a changed text or
 * colour shows up on the next call.
 */
#include "engine/render/TextLabel3D.h"

#include <array>
#include <cstdio>
#include <string_view>
#include <utility>

#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "engine/core/Registry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(TextLabel3D)

void TextLabel3D::OnEnable() { Registry<TextLabel3D>::Join(this); }
void TextLabel3D::OnDisable() { Registry<TextLabel3D>::Leave(this); }

void TextLabel3D::Configure(Fields& f) {
    f("text", text)("color", color)("size", size)("offset", offset)("background", background)("backgroundColor",
                                                                                              backgroundColor);
}

// The offset is added along world axes, so turning the object does not swing the label around it.
Vec3 TextLabel3D::anchor() const { return transform()->position() + offset; }

namespace {
// Leaves out untouched when it returns false.
bool ParseColor(std::string_view v, Color& out) {
    static constexpr std::array<std::pair<std::string_view, Color>, 8> named{{
        {"white", Color{1, 1, 1, 1}},
        {"black", Color{0, 0, 0, 1}},
        {"red", Color{1, 0, 0, 1}},
        {"green", Color{0, 1, 0, 1}},
        {"blue", Color{0, 0, 1, 1}},
        {"yellow", Color{1, 0.92f, 0.016f, 1}},
        {"orange", Color{1, 0.65f, 0, 1}},
        {"grey", Color{0.5f, 0.5f, 0.5f, 1}},
    }};
    // The length check keeps a lone quote from matching as both ends and wrapping size() - 2.
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
    for (const auto& [name, c] : named)
        if (v == name) {
            out = c;
            return true;
        }
    unsigned r = 0, g = 0, b = 0;
    const std::string hex(v);
    // sscanf ignores trailing characters, so the exact length is what rejects longer strings.
    // #FF0000 gives 255, 0, 0 and becomes (1, 0, 0, 1).
    if (hex.size() == 7 && std::sscanf(hex.c_str(), "#%02x%02x%02x", &r, &g, &b) == 3) {
        out = Color(r / 255.f, g / 255.f, b / 255.f, 1.f);
        return true;
    }
    unsigned a = 0;
    if (hex.size() == 9 && std::sscanf(hex.c_str(), "#%02x%02x%02x%02x", &r, &g, &b, &a) == 4) {
        out = Color(r / 255.f, g / 255.f, b / 255.f, a / 255.f);
        return true;
    }
    return false;
}
}  // namespace

std::vector<TextLabel3D::Run> TextLabel3D::Runs() const {
    std::vector<Run> runs;
    // The label's own colour sits at the bottom and is never popped, so back() is always valid.
    std::vector<Color> stack{color};
    std::string current;
    auto flush = [&] {
        // Uses the colour on top of the stack, so it must run before a push or pop.
        if (!current.empty()) runs.push_back({std::move(current), stack.back()});
        current.clear();
    };
    for (size_t i = 0; i < text.size();) {
        constexpr std::string_view open = "<color=", close = "</color>";
        const std::string_view rest = std::string_view(text).substr(i);
        if (rest.starts_with(open)) {
            const size_t end = rest.find('>');
            Color c;
            // An unknown colour or a missing '>' falls through, and the tag stays as ordinary
            // text.
            if (end != std::string_view::npos && ParseColor(rest.substr(open.size(), end - open.size()), c)) {
                flush();
                stack.push_back(c);
                i += end + 1;
                continue;
            }
        } else if (rest.starts_with(close)) {
            flush();
            // A stray closing tag is dropped from the text without changing the colour.
            if (stack.size() > 1) stack.pop_back();
            i += close.size();
            continue;
        }
        current += text[i++];
    }
    flush();
    return runs;
}

std::string TextLabel3D::PlainText() const {
    std::string out;
    for (const Run& r : Runs()) out += r.text;
    return out;
}

}  // namespace engine
