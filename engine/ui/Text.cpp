/*
 * Turns marked-up UTF-8 into lines ready to draw. LogicalText strips the markup and leaves one
 * mark per inline sprite, WrapRows cuts the result into rows, and LayoutLines puts each row into
 * visual order and ties the marks back to their sprite names. DrawnFontSize runs the same wrapping
 * at trial sizes, so its answer agrees with the final layout when both get the same width and
 * measure. Wrapping must come before reordering, because rows are filled in reading order.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Fields.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextShaper.h"

namespace engine::ui {
namespace {
// Expects a lower-case name without its slash or attributes, as LogicalText prepares it.
bool IsStrippedTag(std::string_view name) {
    static constexpr std::string_view kTags[] = {"b",    "i",         "u",         "s",     "color",
                                                 "size", "font",      "mark",      "align", "voffset",
                                                 "nobr", "lowercase", "uppercase", "alpha", "cspace"};
    return std::find(std::begin(kTags), std::end(kTags), name) != std::end(kTags);
}

std::string Lower(std::string_view s) {
    std::string out(s);
    // The cast to unsigned char matters: std::tolower is undefined for negative values, which the
    // bytes of non-ASCII text can be. The length never changes, so offsets found in the lowered
    // copy also hold in the source string.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The value of attribute key in a tag body such as `sprite name="coin" index=2`.
std::string Attribute(const std::string& body, std::string_view key) {
    const std::string lower = Lower(body);
    size_t at = 0;
    while ((at = lower.find(key, at)) != std::string::npos) {
        const size_t eq = at + key.size();
        // The key must open a word and be followed directly by '=', so "name" does not match
        // inside "filename=". Keys are matched in lower case, but the value is cut from body and
        // keeps its case.
        const bool startsWord = at == 0 || lower[at - 1] == ' ' || lower[at - 1] == '<';
        if (startsWord && eq < lower.size() && lower[eq] == '=') {
            size_t v = eq + 1;
            if (v < body.size() && (body[v] == '"' || body[v] == '\'')) {
                const char q = body[v];
                const size_t end = body.find(q, v + 1);
                // With no closing quote the value runs to the end of the body.
                return body.substr(v + 1, end == std::string::npos ? std::string::npos : end - v - 1);
            }
            size_t end = v;
            while (end < body.size() && body[end] != ' ') ++end;
            return body.substr(v, end - v);
        }
        at = eq;
    }
    return {};
}

// Each word keeps the space that ends it, so joining the words restores the line exactly. "a  b"
// becomes "a ", " " and "b".
std::vector<std::u32string> SplitWords(std::u32string_view line) {
    std::vector<std::u32string> words;
    std::u32string cur;
    for (const char32_t c : line) {
        cur.push_back(c);
        if (c == U' ') {
            words.push_back(std::move(cur));
            cur.clear();
        }
    }
    if (!cur.empty()) words.push_back(std::move(cur));
    return words;
}
}  // namespace

void Text::Configure(Fields& f) {
    Graphic::Configure(f);
    f("text", text_)("fontSize", fontSize)("alignment", alignment)("wrap", wrap)("lineSpacing", lineSpacing)(
        "sprites", sprites)("bestFit", bestFit)("minFontSize", minFontSize);
}

float Text::EstimateWidth(std::u32string_view run, float size) { return static_cast<float>(run.size()) * size * 0.5f; }

std::u32string Text::LogicalText(std::vector<std::string>* spriteNames) const {
    const std::u32string all = TextShaper::FromUtf8(text_);
    std::u32string out;
    out.reserve(all.size());
    for (size_t i = 0; i < all.size(); ++i) {
        if (all[i] == U'<') {
            const size_t close = all.find(U'>', i);
            // A '<' with no '>' after it is kept as ordinary text, and so is a tag whose name is
            // not recognised.
            if (close != std::u32string::npos) {
                const std::string body = TextShaper::ToUtf8(std::u32string_view(all).substr(i + 1, close - i - 1));
                std::string name = Lower(body);
                if (!name.empty() && name[0] == '/') name.erase(0, 1);
                // Cuts the name from its attributes: "color=#fff" gives "color".
                name = name.substr(0, name.find_first_of(" =>"));
                if (name == "sprite") {
                    std::string sprite = Attribute(body, "name");
                    if (sprite.empty()) {
                        std::string index = Attribute(body, "index");
                        if (index.empty()) index = Attribute(body, "sprite");  // the short <sprite=N>
                        char* end = nullptr;
                        const long n = std::strtol(index.c_str(), &end, 10);
                        // The whole index must parse and lie within the list. With three sprites,
                        // index 1 gives the second name, while index 7 gives "#7", so the mark
                        // still has a name to carry.
                        if (!index.empty() && *end == '\0' && n >= 0 && static_cast<size_t>(n) < sprites.size())
                            sprite = sprites[static_cast<size_t>(n)];
                        else if (!index.empty()) sprite = "#" + index;
                    }
                    out.push_back(kSpriteMark);
                    // One name is pushed for each mark, even an empty one, because LayoutLines
                    // pairs names and marks purely by their order.
                    if (spriteNames) spriteNames->push_back(sprite);
                    i = close;
                    continue;
                }
                if (name == "br") {
                    out.push_back(U'\n');
                    i = close;
                    continue;
                }
                if (IsStrippedTag(name)) {
                    i = close;
                    continue;
                }
            }
        }
        // A sprite mark typed into the text itself would shift the sprites; keep it out.
        out.push_back(all[i] == kSpriteMark ? U'\uFFFD' : all[i]);
    }
    return out;
}

// Returns at least one row for each paragraph, so blank lines keep their height and an empty text
// gives one empty row. Here overflowed may be null and is never reset, so the caller must clear it
// first.
std::vector<std::u32string> Text::WrapRows(const std::u32string& logical, float size, float maxWidth,
                                           const Measure& measure, bool* overflowed) const {
    std::vector<std::u32string> rows;
    const auto trimmedEnd = [](std::u32string_view s) {
        while (!s.empty() && s.back() == U' ') s.remove_suffix(1);
        return s;
    };
    // Trailing spaces do not count towards the width. At 10 units a character and a width of 50,
    // "hello " fits, and "hello world" becomes "hello" and "world".
    const auto fits = [&](std::u32string_view s) { return measure(trimmedEnd(s), size) <= maxWidth; };
    auto flush = [&](std::u32string_view para) {
        if (!wrap || maxWidth <= 0) {
            if (overflowed && maxWidth > 0 && measure(para, size) > maxWidth) *overflowed = true;
            rows.emplace_back(para);
            return;
        }
        // The space a line breaks at belongs to neither line: trailing spaces are cut
        // and the next line starts at its word. Spaces that open the paragraph stay.
        std::u32string cur;
        for (std::u32string& word : SplitWords(para)) {
            std::u32string trial = cur + word;
            // A row holding nothing but spaces takes the next word whether or not it fits, which
            // avoids an empty row before a long word; the loop below then breaks that word if
            // needed.
            if (trimmedEnd(cur).empty() || fits(trial)) {
                cur = std::move(trial);
            } else {
                rows.emplace_back(trimmedEnd(cur));
                cur = std::move(word);
            }
            // A word wider than the whole line is broken where it overflows.
            while (trimmedEnd(cur).size() > 1 && !fits(cur)) {
                // Starting at one character guarantees progress even when a single character is
                // too wide. At 10 units a character and a width of 50, "abcdefgh" is cut into
                // "abcde" and "fgh".
                size_t fit = 1;
                while (fit < cur.size() && fits(std::u32string_view(cur).substr(0, fit + 1))) ++fit;
                if (overflowed) *overflowed = true;
                rows.emplace_back(trimmedEnd(std::u32string_view(cur).substr(0, fit)));
                cur.erase(0, fit);
                while (!cur.empty() && cur.front() == U' ') cur.erase(0, 1);
            }
        }
        rows.emplace_back(trimmedEnd(cur));
    };
    std::u32string paragraph;
    for (const char32_t c : logical) {
        if (c == U'\n') {
            flush(paragraph);
            // Dropping '\r' makes "\r\n" count as a single break.
            paragraph.clear();
        } else if (c != U'\r') {
            paragraph.push_back(c);
        }
    }
    flush(paragraph);
    return rows;
}

float Text::DrawnFontSize(Vec2 box, const Measure& measure) const {
    if (!bestFit || minFontSize >= fontSize) return fontSize;
    const std::u32string logical = LogicalText();
    const auto fitsAt = [&](float size) {
        bool overflowed = false;
        const auto rows = WrapRows(logical, size, box.x, measure, &overflowed);
        // A width or height of zero or less sets no limit in that direction. Three rows at size 20
        // with spacing 1.2 need a height of 72.
        return !overflowed && (box.y <= 0 || static_cast<float>(rows.size()) * size * lineSpacing <= box.y);
    };
    if (fitsAt(fontSize)) return fontSize;
    if (!fitsAt(minFontSize)) return minFontSize;
    // Half a unit is finer than a reader can tell apart.
    float lo = minFontSize, hi = fontSize;
    // Bisection in which lo is a size that fits and hi one that does not; the two checks above
    // establish this. From 14 and 36 the first trial is 25, and six halvings bring the gap to
    // about 0.34. Returning lo therefore gives a size already tested.
    while (hi - lo > 0.5f) {
        const float mid = 0.5f * (lo + hi);
        (fitsAt(mid) ? lo : hi) = mid;
    }
    return lo;
}

std::vector<Text::Line> Text::LayoutLines(float maxWidth, const Measure& measure) const {
    // Uses fontSize as it stands; for bestFit, pass the result of DrawnFontSize to the other
    // overload.
    return LayoutLines(maxWidth, measure, fontSize);
}

std::vector<Text::Line> Text::LayoutLines(float maxWidth, const Measure& measure, float size) const {
    std::vector<std::string> names;
    const std::u32string logical = LogicalText(&names);
    const std::vector<std::u32string> rows = WrapRows(logical, size, maxWidth, measure, nullptr);

    std::vector<Line> lines;
    // Runs on across the rows rather than restarting: wrapping removes spaces and line breaks but
    // no marks, so the nth mark still belongs to the nth name.
    size_t spriteIndex = 0;
    for (const std::u32string& row : rows) {
        Line line;
        const TextShaper::Result shaped = TextShaper::ToVisual(
            row, rightToLeftParagraphs_ ? TextShaper::Direction::RightToLeft : TextShaper::Direction::Auto);
        line.visual = shaped.visual;
        line.rightToLeft = shaped.rightToLeft;
        for (size_t i = 0; i < row.size(); ++i) {
            if (row[i] != kSpriteMark) continue;
            InlineSprite s;
            // The mark was found in written order, while the position must index line.visual,
            // hence the map.
            s.position = shaped.logicalToVisual[i];
            s.name = spriteIndex < names.size() ? names[spriteIndex] : std::string();
            ++spriteIndex;
            line.sprites.push_back(std::move(s));
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

std::string Text::VisualText() const {
    const Vec2 box = ComputeLayout(gameObject()).rect.size();
    std::string out;
    // Size and rows use the same estimate, so the rows are those the chosen size was tested with.
    for (const Line& l : LayoutLines(box.x, &Text::EstimateWidth, DrawnFontSize(box, &Text::EstimateWidth))) {
        if (!out.empty()) out.push_back('\n');
        out += TextShaper::ToUtf8(l.visual);
    }
    return out;
}

ENGINE_REGISTER_COMPONENT(Text)

}  // namespace engine::ui
