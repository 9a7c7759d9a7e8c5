#pragma once
// Turns a line of text from the order it is written in into the order it is drawn in:
// right-to-left runs (Arabic, Hebrew) are reversed and Arabic letters take their joined
// presentation forms, through fribidi. The paragraph direction follows the first strong
// letter, so an Arabic sentence reads from the right and an English one with an Arabic
// word keeps its English order.
#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {

class TextShaper {
public:
    static std::u32string FromUtf8(std::string_view utf8);
    static std::string ToUtf8(std::u32string_view text);

    struct Result {
        std::u32string visual;
        std::vector<int> logicalToVisual;  // for each logical character, its visual index
        bool rightToLeft = false;          // the paragraph's direction
    };
    // Auto takes the paragraph's direction from its first strong letter; RightToLeft
    // fixes it, as a right-to-left label does for every line it holds.
    enum class Direction { Auto, RightToLeft };
    static Result ToVisual(std::u32string_view logical, Direction direction = Direction::Auto);
    static std::string ToVisualUtf8(std::string_view logicalUtf8) {
        return ToUtf8(ToVisual(FromUtf8(logicalUtf8)).visual);
    }
    // True when the text holds any right-to-left letter.
    static bool HasRightToLeft(std::u32string_view text);
};

}  // namespace engine::ui
