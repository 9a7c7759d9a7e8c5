#pragma once
// Something drawn in a widget's rectangle. With raycastTarget on, it also catches the
// pointer, which is how a full-screen panel blocks the game world behind it.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine::ui {

class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    void Configure(Fields& f) override;
};

}  // namespace engine::ui
