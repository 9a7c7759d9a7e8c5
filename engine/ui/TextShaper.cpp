/*
 * Converts between UTF-8 and code points, and puts a line into the order it is drawn in. ToVisual
 * hands text with right-to-left letters to FriBidi, then removes the filler characters from the
 * result. It also returns a map from each written position to its drawn one, which must be
 * adjusted whenever a character is dropped.
 */
#include "engine/ui/TextShaper.h"

#include <fribidi.h>

#include <algorithm>

namespace engine::ui {

// The lead byte tells how many continuation bytes follow, and each of those adds six bits. E2 82
// AC starts as 2, becomes 0x82, then 0x20AC. Malformed input yields U+FFFD instead of failing.
std::u32string TextShaper::FromUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        char32_t cp = 0;
        int extra = 0;
        if (c < 0x80) {
            cp = c;
        } else if ((c & 0xE0) == 0xC0) {
            cp = c & 0x1F;
            extra = 1;
        } else if ((c & 0xF0) == 0xE0) {
            cp = c & 0x0F;
            extra = 2;
        } else if ((c & 0xF8) == 0xF0) {
            cp = c & 0x07;
            extra = 3;
        } else {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        // The last byte needed is at i + extra, so this check keeps the loop below inside s.
        if (i + static_cast<size_t>(extra) >= s.size()) {  // cut short at the end
            out.push_back(U'\uFFFD');
            break;
        }
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
            if ((cc & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (!ok) {
            out.push_back(U'\uFFFD');
            // Skips just the lead byte, so the byte that broke the sequence is decoded afresh.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

std::string TextShaper::ToUtf8(std::u32string_view t) {
    std::string out;
    out.reserve(t.size());
    for (const char32_t cp : t) {
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            // Three bytes carry 4, 6 and 6 bits: 0x20AC gives E2 82 AC, the reverse of FromUtf8.
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

bool TextShaper::HasRightToLeft(std::u32string_view text) {
    for (const char32_t c : text)
        if (FRIBIDI_IS_RTL(fribidi_get_bidi_type(static_cast<FriBidiChar>(c)))) return true;
    return false;
}

TextShaper::Result TextShaper::ToVisual(std::u32string_view logical, Direction direction) {
    Result r;
    const auto n = static_cast<FriBidiStrIndex>(logical.size());
    r.logicalToVisual.resize(logical.size());
    // The identity map is filled in first so that the early returns below, which leave the text as
    // written, already have a correct map.
    for (size_t i = 0; i < logical.size(); ++i) r.logicalToVisual[i] = static_cast<int>(i);
    const bool fixedRtl = direction == Direction::RightToLeft;
    r.rightToLeft = fixedRtl;
    if (n == 0) return r;
    // Text with nothing right-to-left is drawn as written (in an automatic paragraph).
    if (!fixedRtl && !HasRightToLeft(logical)) {
        r.visual = std::u32string(logical);
        return r;
    }
    std::vector<FriBidiChar> in(logical.begin(), logical.end());
    std::vector<FriBidiChar> out(logical.size() + 1, 0);
    std::vector<FriBidiStrIndex> l2v(logical.size());
    // FRIBIDI_PAR_ON lets FriBidi take the direction from the text; it writes the resolved one
    // back into base, which is read after the call.
    FriBidiParType base = fixedRtl ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_ON;
    if (!fribidi_log2vis(in.data(), n, &base, out.data(), l2v.data(), nullptr, nullptr)) {
        r.visual = std::u32string(logical);
        return r;
    }
    r.rightToLeft = FRIBIDI_IS_RTL(base);
    r.visual.reserve(logical.size());
    // Joined lam-alef ligatures leave a filler behind; drop it and shift the map.
    // A letter merged into a ligature maps to the ligature, drawn just before its filler.
    std::vector<int> map(logical.size(), 0);
    for (size_t v = 0; v < logical.size(); ++v) {
        const char32_t c = static_cast<char32_t>(out[v]);
        if (c == 0xFEFF || c == 0x200B || c == 0) {
            // The map is indexed by position in FriBidi's output. For A, ligature, filler, B it
            // holds 0, 1, 1, 2. The max covers a filler that comes first, where there is no
            // earlier character.
            map[v] = std::max(0, static_cast<int>(r.visual.size()) - 1);
            continue;
        }
        map[v] = static_cast<int>(r.visual.size());
        r.visual.push_back(c);
    }
    // Joins the two steps, from written position to FriBidi's output and from there to the
    // shortened text. In that example, a letter with l2v of 3 ends up at 2.
    for (size_t i = 0; i < logical.size(); ++i) r.logicalToVisual[i] = map[static_cast<size_t>(l2v[i])];
    return r;
}

}  // namespace engine::ui
