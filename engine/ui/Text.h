#pragma once
// A text label. Markup of the game's texts: <sprite index=N> (or <sprite=N>) and <sprite name="x"> put
// an inline sprite (index N of this label's sprite list, or by name) in the line;
// <br> breaks the line; <b>, <i>, <u>, <s>, <color>, <size>, <font>, <mark>, <align>
// and <voffset> tags are taken out. Lines wrap at spaces within the label's width and
// every line is put into drawing order (right-to-left runs reversed and shaped), so an
// Arabic label reads from the right.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/ui/Graphic.h"

namespace engine::ui {

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
NLOHMANN_JSON_SERIALIZE_ENUM(TextAlignment, {{TextAlignment::TopLeft, "TopLeft"},
                                             {TextAlignment::Top, "Top"},
                                             {TextAlignment::TopRight, "TopRight"},
                                             {TextAlignment::Left, "Left"},
                                             {TextAlignment::Center, "Center"},
                                             {TextAlignment::Right, "Right"},
                                             {TextAlignment::BottomLeft, "BottomLeft"},
                                             {TextAlignment::Bottom, "Bottom"},
                                             {TextAlignment::BottomRight, "BottomRight"}})

class Text : public Graphic {
    ENGINE_COMPONENT(Text)
public:
    static constexpr char32_t kSpriteMark = U'\uFFFC';

    float fontSize = 36;  // canvas units
    TextAlignment alignment = TextAlignment::Center;
    bool wrap = true;
    float lineSpacing = 1.2f;          // line height as a multiple of the size
    std::vector<std::string> sprites;  // inline sprite names by index
    // A label whose text is longer in some language than its box allows is drawn
    // smaller, down to minFontSize, rather than spilling over what lies beside it.
    bool bestFit = false;
    float minFontSize = 14;

    void Configure(Fields& f) override;

    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }

    struct InlineSprite {
        int position = 0;  // visual character index within its line (a kSpriteMark)
        std::string name;
    };
    struct Line {
        std::u32string visual;  // drawing order, left to right
        std::vector<InlineSprite> sprites;
        bool rightToLeft = false;
    };
    // Width of a run of characters at a size, in canvas units.
    using Measure = std::function<float(std::u32string_view, float size)>;

    // The text without markup, in written order, sprites as kSpriteMark.
    std::u32string LogicalText(std::vector<std::string>* spriteNames = nullptr) const;
    // The lines as drawn within a width (no limit when wrap is off or width <= 0).
    std::vector<Line> LayoutLines(float maxWidth, const Measure& measure) const;
    std::vector<Line> LayoutLines(float maxWidth, const Measure& measure, float size) const;
    // The size the label is drawn at in a box: fontSize, or with bestFit the largest
    // size from minFontSize up to fontSize at which its lines fit the box's height and
    // no word is broken or runs past its width (minFontSize when none does).
    float DrawnFontSize(Vec2 box, const Measure& measure) const;
    // The lines as drawn in this label's own rectangle, measured with the estimate
    // below, in UTF-8 joined by '\n': what a reader of the screen sees.
    std::string VisualText() const;

    // Half the size a character: close to the average advance of the interface font.
    static float EstimateWidth(std::u32string_view run, float size);

    // Every paragraph reads from the right, whatever its first letter (RtlText).
    bool rightToLeftParagraphs() const { return rightToLeftParagraphs_; }

protected:
    bool rightToLeftParagraphs_ = false;

private:
    // The logical text cut into rows; overflowed is set when a row had to break inside
    // a word or runs past maxWidth.
    std::vector<std::u32string> WrapRows(const std::u32string& logical, float size, float maxWidth,
                                         const Measure& measure, bool* overflowed) const;

    std::string text_;
};

}  // namespace engine::ui
