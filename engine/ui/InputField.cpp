/*
 * Holds a typed text, its focus and the rules for what may enter it. Typing and text set by code
 * both pass through Accepts, and each change of the text then calls Refresh, which updates the
 * label and the placeholder. Key and finger subscriptions live from OnEnable to OnDisable, and
 * keys count only while the field is focused.
 */
#include "engine/ui/InputField.h"

#include <cstdlib>

#include "engine/core/Fields.h"
#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine::ui {

void InputField::Configure(Fields& f) {
    Selectable::Configure(f);
    std::string t = text_;
    f("contentType", contentType)("characterLimit", characterLimit)("textComponent", textComponent)(
        "placeholder", placeholder)("text", t);
    // Applied after the other fields, because filtering needs the content type and limit, and
    // Refresh needs both references.
    SetTextWithoutNotify(t);
}

bool InputField::Accepts(const std::string& current, char c) const {
    if (characterLimit > 0 && static_cast<int>(current.size()) >= characterLimit) return false;
    switch (contentType) {
        // The cast keeps bytes above 0x7F, which may be negative as a plain char, from being
        // refused as control characters.
        case InputContentType::Standard: return static_cast<unsigned char>(c) >= 0x20;
        case InputContentType::IntegerNumber: return (c >= '0' && c <= '9') || (c == '-' && current.empty());
        case InputContentType::DecimalNumber:
            return (c >= '0' && c <= '9') || (c == '-' && current.empty()) ||
                   (c == '.' && current.find('.') == std::string::npos);
    }
    return false;
}

// Filters character by character against what was accepted so far, so bad ones drop out and the
// rest stays: "1-2.5.3" as a decimal becomes "12.53". An unchanged result neither refreshes nor
// notifies.
void InputField::Set(const std::string& text, bool notify) {
    std::string accepted;
    for (const char c : text)
        if (Accepts(accepted, c)) accepted.push_back(c);
    if (accepted == text_) return;
    text_ = std::move(accepted);
    Refresh();
    if (notify) onValueChanged.Raise(text_);
}

std::optional<double> InputField::number() const {
    // For an empty text strtod would yield 0 with end on the terminator, so it must be caught here
    // to differ from a typed zero.
    if (text_.empty() || text_ == "-" || text_ == "." || text_ == "-.") return std::nullopt;
    char* end = nullptr;
    const double v = std::strtod(text_.c_str(), &end);
    // The number must use up the whole text: "12a" in a Standard field gives nullopt.
    if (!end || *end != '\0') return std::nullopt;
    return v;
}

void InputField::Refresh() {
    if (Text* t = textComponent.get()) t->SetText(text_);
    if (GameObject* p = placeholder.get()) p->SetActive(text_.empty());
}

void InputField::ActivateInputField() {
    if (IsInteractable()) focused_ = true;
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the event, so a handler that deactivates the field again returns at the check
    // above and onEndEdit is not raised twice.
    focused_ = false;
    onEndEdit.Raise(text_);
}

bool InputField::TypeCharacter(char c) {
    if (!Accepts(text_, c)) return false;
    text_.push_back(c);
    Refresh();
    onValueChanged.Raise(text_);
    return true;
}

void InputField::Backspace() {
    if (text_.empty()) return;
    text_.pop_back();
    Refresh();
    onValueChanged.Raise(text_);
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::OnKey(const std::string& key, bool down) {
    if (!down || !focused_) return;
    if (key == "backspace") return Backspace();
    if (key == "enter" || key == "numpadEnter" || key == "escape") return DeactivateInputField();
    std::string k = key;
    // Single-character numpad keys are seven long: "numpad7" becomes "7".
    if (k.rfind("numpad", 0) == 0 && k.size() == 7) k = k.substr(6);
    if (k.size() == 1) TypeCharacter(k[0]);
    else if (k == "minus") TypeCharacter('-');
    else if (k == "period") TypeCharacter('.');
    else if (k == "space") TypeCharacter(' ');
}

void InputField::OnEnable() {
    auto& input = scene()->System<input::InputSystem>();
    key_ = input.onKey.Subscribe([this](const std::string& key, bool down) { OnKey(key, down); });
    finger_ = input.onFingerDown.Subscribe([this](const input::Finger& f) {
        const RectTransform* rt = GetComponent<RectTransform>();
        // A press inside the rectangle keeps the focus; a field without a rectangle treats every
        // press as outside.
        if (focused_ && (!rt || !rt->ContainsScreenPoint(f.screenPosition))) DeactivateInputField();
    });
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    key_.Reset();
    finger_.Reset();
    // Disabling during an edit still raises onEndEdit, after the subscriptions are gone.
    DeactivateInputField();
}

ENGINE_REGISTER_COMPONENT(InputField)

}  // namespace engine::ui
