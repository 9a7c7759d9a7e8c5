/*
 * Keeps the option strings and one selected index, and builds the open list from ordinary widgets
 * each time it is shown. A click goes through Press to Show, which puts a blocker over the root
 * canvas with a panel of item buttons inside it. An item's button calls Choose, which closes the
 * list and then sets the value. The list counts as open while list_ refers to the blocker.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine::ui {
namespace {
// Keeps overwriting its result on the way up, so the outermost enabled canvas wins over nested
// ones; null when there is none.
Canvas* RootCanvasOf(const GameObject* go) {
    Canvas* root = nullptr;
    for (const Transform* t = go->transform(); t; t = t->parent())
        if (Canvas* c = t->gameObject()->GetComponent<Canvas>(); c && c->isActiveAndEnabled()) root = c;
    return root;
}

GameObject* MakeRect(Scene* scene, const char* name, Transform* parent, const Vec2& anchorMin, const Vec2& anchorMax,
                     const Vec2& pivot, const Vec2& size, const Vec2& position) {
    GameObject* go = scene->CreateGameObject(name, parent);
    go->SetLayer(parent->gameObject()->layer());
    auto* rt = go->AddComponent<RectTransform>();
    rt->anchorMin = anchorMin;
    rt->anchorMax = anchorMax;
    rt->pivot = pivot;
    rt->sizeDelta = size;
    rt->anchoredPosition = position;
    return go;
}
}  // namespace

void Dropdown::Configure(Fields& f) {
    Selectable::Configure(f);
    f("options", options_)("value", value_)("captionText", captionText)("itemHeight", itemHeight)("fontSize", fontSize)(
        "listColor", listColor)("itemColor", itemColor)("selectedItemColor", selectedItemColor)("itemTextColor",
                                                                                                itemTextColor);
}

// The configured value may lie outside the options, so it is clamped here, without raising
// onValueChanged.
void Dropdown::Awake() {
    value_ = Clamp(value_);
    RefreshShownValue();
}

// The list hangs under the canvas, not under this object, so it would stay on screen if it were
// not closed here.
void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Hide();
}

void Dropdown::OnDestroy() { Hide(); }

int Dropdown::Clamp(int index) const {
    if (options_.empty()) return 0;
    return std::clamp(index, 0, static_cast<int>(options_.size()) - 1);
}

void Dropdown::ClearOptions() {
    Hide();
    options_.clear();
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& options) {
    // An open list would show the old entries.
    Hide();
    options_.insert(options_.end(), options.begin(), options.end());
    RefreshShownValue();
}

// The index is clamped before it is compared: with three options, 7 becomes 2, and nothing is
// raised if 2 is already selected. Value and caption are updated first, so handlers see the new
// state.
void Dropdown::Set(int index, bool notify) {
    if (options_.empty()) return;
    const int v = Clamp(index);
    if (v == value_) return;
    value_ = v;
    RefreshShownValue();
    if (notify) onValueChanged.Raise(value_);
}

void Dropdown::RefreshShownValue() {
    if (Text* caption = captionText.get())
        caption->SetText(options_.empty() ? std::string() : options_[static_cast<size_t>(value_)]);
}

bool Dropdown::Press() {
    if (!IsInteractable()) return false;
    if (IsExpanded()) Hide();
    else Show();
    return true;
}

void Dropdown::OnPointerClick(PointerEventData&) { Press(); }

// Closes first, so a handler of onValueChanged finds the list closed and may open it again.
void Dropdown::Choose(int index) {
    Hide();
    SetValue(index);
}

void Dropdown::Show() {
    if (IsExpanded() || options_.empty() || !isActiveAndEnabled()) return;
    Canvas* canvas = RootCanvasOf(gameObject());
    if (!canvas) {
        Log::Warning("drop-down {} is on no canvas; its list cannot open", gameObject()->name());
        return;
    }
    Scene* s = scene();
    const Rect own = ComputeLayout(gameObject()).rect;
    const Vec2 canvasSize = canvas->size();
    const int n = static_cast<int>(options_.size());
    float height = itemHeight * static_cast<float>(n);
    // Below the caption when it fits, else above it, else as much of the canvas as there is.
    height = std::min(height, canvasSize.y);
    // Entries shrink to share a capped height: 30 entries of 60 want 1800, but on a canvas 1080
    // high each row gets 36.
    const float row = height / static_cast<float>(n);
    Vec2 pivot{0, 1};
    Vec2 at{own.min.x, own.min.y};
    // The pivot is the panel corner placed at `at`: top-left to hang below, bottom-left to stand
    // above. With a height of 300 and a caption from y 200 to 260, below would end at -100, so the
    // panel stands on 260. If neither side fits, its top goes to `height`, which puts its bottom
    // at 0.
    if (own.min.y - height < 0) {
        if (own.max.y + height <= canvasSize.y) {
            pivot = {0, 0};
            at = {own.min.x, own.max.y};
        } else {
            at = {own.min.x, height};
        }
    }

    // A press anywhere outside the entries closes the list; it covers the whole canvas
    // and is drawn last, so nothing else takes that press.
    GameObject* blocker =
        MakeRect(s, "Dropdown List", canvas->transform(), Vec2{0}, Vec2{1}, Vec2{0.5f}, Vec2{0}, Vec2{0});
    auto* shade = blocker->AddComponent<Image>();
    shade->color = Color{0, 0, 0, 0};
    blocker->AddComponent<Button>()->onClick.Add(this, [this] { Hide(); });
    // Panel and items are descendants of the blocker, so this one reference is enough to close
    // everything.
    list_ = blocker;

    GameObject* panel = MakeRect(s, "Items", blocker->transform(), Vec2{0}, Vec2{0}, pivot,
                                 Vec2{std::max(own.width(), 1.f), height}, at);
    panel->AddComponent<Image>()->color = listColor;
    for (int i = 0; i < n; ++i) {
        // Each item is 4 units shorter than its row and starts 2 below the row's top, which leaves
        // a gap of 4 between neighbours. With rows of 60, item 2 spans -122 to -178 and item 3
        // starts at -182.
        GameObject* item = MakeRect(s, "Item", panel->transform(), Vec2{0, 1}, Vec2{1, 1}, Vec2{0.5f, 1},
                                    Vec2{-8, std::max(row - 4, 1.f)}, Vec2{0, -static_cast<float>(i) * row - 2});
        item->SetName("Item " + std::to_string(i));
        item->AddComponent<Image>()->color = i == value_ ? selectedItemColor : itemColor;
        item->AddComponent<Button>()->onClick.Add(this, [this, i] { Choose(i); });
        GameObject* label = MakeRect(s, "Label", item->transform(), Vec2{0}, Vec2{1}, Vec2{0.5f}, Vec2{0}, Vec2{0});
        auto* text = label->AddComponent<Text>();
        text->SetText(options_[static_cast<size_t>(i)]);
        text->fontSize = std::min(fontSize, row * 0.6f);
        text->alignment = TextAlignment::Center;
        text->wrap = false;
        text->color = itemTextColor;
        text->raycastTarget = false;
    }
}

// Does nothing harmful when already closed. The reset makes IsExpanded() false at once, whenever
// the object itself goes away.
void Dropdown::Hide() {
    if (GameObject* list = list_.get()) Destroy(list);
    list_.Reset();
}

std::vector<GameObject*> Dropdown::ShownItems() const {
    std::vector<GameObject*> out;
    const GameObject* list = list_.get();
    if (!list || list->transform()->childCount() == 0) return out;
    // Child 0 of the blocker is the panel made in Show, whose children are the items.
    for (Transform* t : list->transform()->GetChild(0)->children()) out.push_back(t->gameObject());
    return out;
}

ENGINE_REGISTER_COMPONENT(Dropdown)

}  // namespace engine::ui
