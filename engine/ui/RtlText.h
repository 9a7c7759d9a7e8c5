#pragma once
// A text whose paragraphs are always laid out right to left: Arabic or Hebrew labels
// that start with a number or a Latin word still read from the right. Everything else
// (fields, markup, wrapping, shaping) is the plain text's; lookups for a Text find it.
//   {"type": "RtlText", "text": "...", "fontSize": 36, "alignment": "Right"}
#include "engine/ui/Text.h"

namespace engine::ui {

class RtlText : public Text {
    ENGINE_COMPONENT(RtlText)
public:
    RtlText() { rightToLeftParagraphs_ = true; }
};

}  // namespace engine::ui
