#pragma once
// A field the player types into, for numbers above all: a click focuses it, keys then
// add characters the content type allows (digits; a leading minus; one decimal point
// for decimals), backspace takes the last one, enter ends the edit, and a press
// anywhere else ends it too. Text set by code is held to the same rules.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Text;

enum class InputContentType { Standard, IntegerNumber, DecimalNumber };
NLOHMANN_JSON_SERIALIZE_ENUM(InputContentType, {{InputContentType::Standard, "Standard"},
                                                {InputContentType::IntegerNumber, "IntegerNumber"},
                                                {InputContentType::DecimalNumber, "DecimalNumber"}})

class InputField : public Selectable, public IPointerClickHandler {
    ENGINE_COMPONENT(InputField)
public:
    InputContentType contentType = InputContentType::IntegerNumber;
    int characterLimit = 0;  // 0: no limit
    Ref<Text> textComponent;
    Ref<GameObject> placeholder;
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    void Configure(Fields& f) override;

    const std::string& text() const { return text_; }
    void SetText(const std::string& text) { Set(text, true); }
    void SetTextWithoutNotify(const std::string& text) { Set(text, false); }
    // The text as a number; nullopt when it holds none ("", "-", ".").
    std::optional<double> number() const;

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    // Typing, as the keyboard does it while focused; false when refused.
    bool TypeCharacter(char c);
    void Backspace();

    void OnPointerClick(PointerEventData& e) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override { Refresh(); }

private:
    bool Accepts(const std::string& current, char c) const;
    void Set(const std::string& text, bool notify);
    void Refresh();
    void OnKey(const std::string& key, bool down);
    std::string text_;
    bool focused_ = false;
    Subscription key_, finger_;
};

}  // namespace engine::ui
