/*
 * Draws the interface through ImGui draw lists. Draw walks the visible objects in the pointer
 * system's order, turns each layout rect from canvas units into pixels and hands it to DrawImage
 * and DrawText, which flip it to ImGui's downward y axis at the last moment. Pictures come from
 * the one shared resolver that SetSpriteResolver fills; without it, images fall back to plain
 * colour. DrawAdPlaceholder is separate and works directly in ImGui's coordinates, on the
 * foreground list.
 */
#include "engine/ui/UIDraw.h"

#include <algorithm>
#include <cmath>

#include <cfloat>
#include <filesystem>

#include <imgui.h>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/sdk/AdScreen.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerSystem.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextShaper.h"

namespace engine::ui {
namespace {
constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
// The size the font is added to the atlas with; DrawText passes its own size for each text.
constexpr float kAtlasSize = 32.f;

SpriteResolver& Resolver() {
    // Built on first use, so it can be set or asked at any time; until it is set it is an empty
    // function, which callers test before calling.
    static SpriteResolver resolver;
    return resolver;
}

ImU32 ToImColor(const Color& c, float alpha) {
    return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, math::Clamp01(c.a * alpha)));
}

// Screen points run up from the bottom; ImGui's run down from the top.
struct Flip {
    float height;
    ImVec2 operator()(const Vec2& p) const { return ImVec2(p.x, height - p.y); }
    // A rect's top edge is its max.y, which becomes the smaller y in ImGui. With a height of 600,
    // a rect from y 100 to 150 covers 450 to 500.
    ImVec2 Min(const Rect& r) const { return ImVec2(r.min.x, height - r.max.y); }
    ImVec2 Max(const Rect& r) const { return ImVec2(r.max.x, height - r.min.y); }
};

// Looks for a Selectable on the same object only. Not being interactable wins over being pressed,
// and it also halves the alpha.
Color Tint(const GameObject* go, Color c) {
    if (const Selectable* s = go->GetComponent<Selectable>()) {
        if (!s->IsInteractable()) {
            c = Color(c.r * 0.78f, c.g * 0.78f, c.b * 0.78f, c.a * 0.5f);
        } else if (s->IsPressed()) {
            c = Color(c.r * 0.78f, c.g * 0.78f, c.b * 0.78f, c.a);
        }
    }
    return c;
}

void DrawImage(ImDrawList* dl, const Flip& flip, const Image& img, const Rect& rect, float alpha) {
    const ImU32 col = ToImColor(Tint(img.gameObject(), img.color), alpha);
    // The texture is used only by the rectangular case below; round and radial images are drawn in
    // colour.
    void* tex = Resolver() && !img.sprite.empty() ? Resolver()(img.sprite) : nullptr;
    if (img.round) {
        const ImVec2 a = flip.Min(rect), b = flip.Max(rect);
        const ImVec2 centre((a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f);
        // The circle fits the shorter side: a 100 by 60 rect gives a radius of 30.
        const float radius = std::min(std::fabs(b.x - a.x), std::fabs(b.y - a.y)) * 0.5f;
        dl->AddCircleFilled(centre, radius, col, 48);
        if (img.outlineColor.a > 0)
            dl->AddCircle(centre, radius, ToImColor(img.outlineColor, alpha), 48, img.outlineWidth);
        return;
    }
    if (img.type == ImageType::Filled && img.fillMethod == FillMethod::Radial360) {
        // Point 0 is shared by all triangles, so five points make three triangles; fewer than
        // three points make none. The clip keeps the fan inside the image's rect.
        const auto fan = img.RadialFan(rect);
        if (fan.size() < 3) return;
        dl->PushClipRect(flip.Min(rect), flip.Max(rect), true);
        for (size_t i = 1; i + 1 < fan.size(); ++i)
            dl->AddTriangleFilled(flip(fan[0]), flip(fan[i]), flip(fan[i + 1]), col);
        dl->PopClipRect();
        return;
    }
    const Rect r = img.FilledRect(rect);
    if (r.width() <= 0 || r.height() <= 0) return;
    if (tex) {
        // The filled part shows the matching part of the picture.
        const Vec2 size = rect.size();
        // Texture v runs down from the top, so it is measured from rect.max.y. A 200 wide image
        // filled over its left 100 units gets u from 0 to 0.5, which crops the picture instead of
        // squeezing it.
        const ImVec2 uv0((r.min.x - rect.min.x) / size.x, (rect.max.y - r.max.y) / size.y);
        const ImVec2 uv1((r.max.x - rect.min.x) / size.x, (rect.max.y - r.min.y) / size.y);
        dl->AddImage(tex, flip.Min(r), flip.Max(r), uv0, uv1, col);
    } else {
        dl->AddRectFilled(flip.Min(r), flip.Max(r), col);
    }
}

// Fits and wraps the text in unscaled units, then draws in pixels, so line breaks don't depend on
// the window's scale. At 2 pixels per unit, a 400 pixel box is laid out as 200 units and a fitted
// size of 24 is drawn at 48.
void DrawText(ImDrawList* dl, const Flip& flip, const Text& text, const Rect& rect, float pixelsPerUnit, float alpha) {
    ImFont* font = ImGui::GetFont();
    if (!font) return;
    const float unitScale = pixelsPerUnit > 0 ? pixelsPerUnit : 1.f;
    const auto measure = [font](std::u32string_view run, float size) {
        const std::string s = TextShaper::ToUtf8(run);
        return font->CalcTextSizeA(size, FLT_MAX, 0.f, s.c_str(), s.c_str() + s.size()).x;
    };
    const Vec2 box = rect.size() / unitScale;
    const float fitted = text.DrawnFontSize(box, measure);
    const auto lines = text.LayoutLines(box.x, measure, fitted);
    const float size = fitted * unitScale;
    const float lineHeight = size * text.lineSpacing;
    const float total = lineHeight * static_cast<float>(lines.size());
    // Relies on the alignment values running row by row, three to a row: 7 gives column 1 and row
    // 2, centred at the bottom.
    const int a = static_cast<int>(text.alignment);
    const int column = a % 3, row = a / 3;  // 0 left/top, 1 centre, 2 right/bottom
    // The top edge of the first line, with y upwards. In the middle row, a 60 pixel block around a
    // centre of 100 starts at 130 and ends at 70.
    float top = row == 0 ? rect.max.y : row == 1 ? rect.center().y + total * 0.5f : rect.min.y + total;
    const ImU32 col = ToImColor(Tint(text.gameObject(), text.color), alpha);
    for (const Text::Line& line : lines) {
        // Each sprite takes the room of one line-high square.
        std::vector<bool> isSprite(line.visual.size(), false);
        for (const auto& s : line.sprites)
            if (s.position >= 0 && static_cast<size_t>(s.position) < isSprite.size())
                isSprite[static_cast<size_t>(s.position)] = true;
        // First pass: only the line's width, needed before x can be chosen for centred or
        // right-aligned text. It splits text and sprites just as the drawing pass does, so both
        // must change together.
        float width = 0;
        std::u32string run;
        auto runWidth = [&] { return run.empty() ? 0.f : measure(run, size); };
        for (size_t i = 0; i < line.visual.size(); ++i) {
            if (isSprite[i]) {
                width += runWidth() + size;
                run.clear();
            } else run.push_back(line.visual[i]);
        }
        width += runWidth();
        run.clear();
        float x = column == 0 ? rect.min.x : column == 1 ? rect.center().x - width * 0.5f : rect.max.x - width;
        const float y = top;
        // Draws the text gathered so far and moves x past it. It must run before each sprite and
        // once after the loop, or text would be misplaced or lost.
        auto flush = [&] {
            if (run.empty()) return;
            const std::string s = TextShaper::ToUtf8(run);
            dl->AddText(font, size, flip(Vec2{x, y}), col, s.c_str(), s.c_str() + s.size());
            x += measure(run, size);
            run.clear();
        };
        for (size_t i = 0; i < line.visual.size(); ++i) {
            if (!isSprite[i]) {
                run.push_back(line.visual[i]);
                continue;
            }
            flush();
            std::string name;
            for (const auto& s : line.sprites)
                if (static_cast<size_t>(s.position) == i) name = s.name;
            // y is the line's top, so the square reaches downwards from it by subtracting size.
            const Rect box{{x, y - size}, {x + size, y}};
            void* tex = Resolver() && !name.empty() ? Resolver()(name) : nullptr;
            if (tex)
                dl->AddImage(tex, flip.Min(box), flip.Max(box), ImVec2(0, 0), ImVec2(1, 1),
                             ToImColor(Color::White(), alpha));
            else dl->AddCircleFilled(flip(box.center()), size * 0.4f, col);
            x += size;
        }
        flush();
        // The step includes lineSpacing, while glyphs and sprites keep the plain size.
        top -= lineHeight;
    }
}
}  // namespace

void SetSpriteResolver(SpriteResolver resolver) { Resolver() = std::move(resolver); }

// The range table is static because ImGui keeps the pointer and reads it when the atlas is built,
// after this function has returned.
void SetupFonts(ImGuiIO& io) {
    // Latin with its accents, Cyrillic, Arabic and the presentation forms that shaping
    // turns Arabic letters into, punctuation, currency signs and the replacement marks.
    static const ImWchar kRanges[] = {
        0x0020, 0x024F, 0x0370, 0x03FF, 0x0400, 0x052F, 0x0600, 0x06FF, 0x2000, 0x206F, 0x20A0, 0x20CF,
        0x2100, 0x214F, 0x25A0, 0x25FF, 0xFB50, 0xFDFF, 0xFE70, 0xFEFF, 0xFFFC, 0xFFFD, 0,
    };
    // Checked first because ImGui can assert on a font file it cannot open.
    if (std::filesystem::exists(kFontPath)) {
        if (io.Fonts->AddFontFromFileTTF(kFontPath, kAtlasSize, nullptr, kRanges)) return;
    }
    Log::Warning("interface font {} cannot be loaded; texts beyond Latin will not show", kFontPath);
    io.Fonts->AddFontDefault();
}

void Draw(Scene& scene, int width, int height) {
    // Set before any layout, so code that reads Screen sees this frame's size.
    Screen::SetSize(width, height);
    const PointerSystem* pointer = scene.FindSystem<PointerSystem>();
    if (!pointer) return;  // no canvas was ever made
    ImDrawList* dl = ImGui::GetBackgroundDrawList();
    const Flip flip{static_cast<float>(height)};
    pointer->ForEachInDrawOrder([&](const PointerSystem::Visit& v) {
        if (v.alpha <= 0.f) return;
        const Image* img = v.object->GetComponent<Image>();
        const Text* txt = v.object->GetComponent<Text>();
        // Skips objects with nothing to draw before the layout is computed.
        if ((!img || !img->isActiveAndEnabled()) && (!txt || !txt->isActiveAndEnabled())) return;
        const Layout layout = ComputeLayout(v.object);
        const float s = v.canvas->scaleFactor();
        const Rect rect{layout.rect.min * s, layout.rect.max * s};
        // The flag intersects this clip with the current one. Each push needs the pop below, or
        // later objects would be clipped too.
        if (v.clipped) dl->PushClipRect(flip.Min(v.clip), flip.Max(v.clip), true);
        // The image goes first, so text on the same object lies over it.
        if (img && img->isActiveAndEnabled()) DrawImage(dl, flip, *img, rect, v.alpha);
        // Text also takes the layout's own scale, so letters grow with their box: a canvas factor
        // of 1.5 and a layout scale of 0.8 give 1.2 pixels per unit.
        if (txt && txt->isActiveAndEnabled()) DrawText(dl, flip, *txt, rect, s * layout.scale, v.alpha);
        if (v.clipped) dl->PopClipRect();
    });
}

void DrawAdPlaceholder(int width, int height) {
    const sdk::AdPlaceholder* ad = sdk::AdScreen::Current();
    if (!ad) return;
    ImDrawList* dl = ImGui::GetForegroundDrawList();
    ImFont* font = ImGui::GetFont();
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    // Sizes follow the shorter side, while the block starts at a share of the height. On 1080 by
    // 1920 the title is 75.6 pixels high at y 691.2, and the network name follows at 799.2.
    const float unit = std::min(w, h);
    dl->AddRectFilled(ImVec2(0, 0), ImVec2(w, h), IM_COL32(18, 20, 28, 255));
    auto centred = [&](const std::string& text, float size, float y, ImU32 colour) {
        const ImVec2 extent = font->CalcTextSizeA(size, FLT_MAX, 0.f, text.c_str());
        dl->AddText(font, size, ImVec2(0.5f * (w - extent.x), y), colour, text.c_str());
    };
    const std::string kind = ad->format == sdk::AdFormat::Rewarded ? "Rewarded video" : "Advertisement";
    centred(kind, 0.07f * unit, 0.36f * h, IM_COL32(240, 240, 240, 255));
    centred(ad->network, 0.04f * unit, 0.36f * h + 0.1f * unit, IM_COL32(150, 160, 180, 255));
    // Rounded up, so 4.2 seconds left reads "5 s" and "Done" appears only when no time is left.
    const int left = static_cast<int>(std::ceil(ad->SecondsLeft()));
    centred(left > 0 ? std::to_string(left) + " s" : "Done", 0.06f * unit, 0.36f * h + 0.18f * unit,
            IM_COL32(250, 210, 90, 255));
    const sdk::AdScreen::Square close = sdk::AdScreen::CloseButton(width, height);
    const ImVec2 a(close.x, close.y), b(close.x + close.side, close.y + close.side);
    dl->AddRectFilled(a, b, IM_COL32(70, 74, 90, 255), 0.2f * close.side);
    // The cross never gets thinner than 2 pixels: a side of 20 would give 1.6.
    const float inset = 0.3f * close.side, thick = std::max(2.f, 0.08f * close.side);
    dl->AddLine(ImVec2(a.x + inset, a.y + inset), ImVec2(b.x - inset, b.y - inset), IM_COL32(255, 255, 255, 255),
                thick);
    dl->AddLine(ImVec2(b.x - inset, a.y + inset), ImVec2(a.x + inset, b.y - inset), IM_COL32(255, 255, 255, 255),
                thick);
}

}  // namespace engine::ui
