#pragma once
// A drop-down list: it shows the selected option in its caption; a click opens the list
// of every option over the rest of its canvas, and choosing one selects it and closes the
// list (so does a press anywhere else). The selected index always lies within the
// options (0 when there are none); every change of it raises onValueChanged with the
// new index, whether a player chose it or code set it.
//   {"type": "Dropdown", "options": ["Walk", "Idle"], "value": 0, "captionText": "Label",
//    "itemHeight": 60, "fontSize": 32}
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Text;

class Dropdown : public Selectable, public IPointerClickHandler {
    ENGINE_COMPONENT(Dropdown)
public:
    Ref<Text> captionText;
    // The open list: canvas units of one entry, the entries' text size and colours.
    float itemHeight = 60;
    float fontSize = 32;
    Color listColor{0.16f, 0.18f, 0.22f, 0.96f};
    Color itemColor{0.24f, 0.27f, 0.33f, 1.f};
    Color selectedItemColor{0.35f, 0.55f, 0.85f, 1.f};
    Color itemTextColor = Color::White();
    Event<int> onValueChanged;

    void Configure(Fields& f) override;

    const std::vector<std::string>& options() const { return options_; }
    // Clears the list and selects index 0, without a notice.
    void ClearOptions();
    void AddOptions(const std::vector<std::string>& options);
    void AddOption(std::string option) { AddOptions({std::move(option)}); }

    int value() const { return value_; }
    void SetValue(int index) { Set(index, true); }
    void SetValueWithoutNotify(int index) { Set(index, false); }
    // The caption shows the selected option.
    void RefreshShownValue();

    bool IsExpanded() const { return static_cast<bool>(list_); }
    void Show();
    void Hide();
    // Opens or closes the list when interactable, as a click does.
    bool Press();
    // The entries of the open list, top first (empty while closed).
    std::vector<GameObject*> ShownItems() const;

    void OnPointerClick(PointerEventData& e) override;

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Set(int index, bool notify);
    int Clamp(int index) const;
    void Choose(int index);

    std::vector<std::string> options_;
    int value_ = 0;
    Ref<GameObject> list_;
};

}  // namespace engine::ui
