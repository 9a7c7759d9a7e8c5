#pragma once
// A fixed label of the interface (or a 3D label of the store) written in content as a
// string-table key: it shows the key's text in the selected language and rewrites itself
// when the language changes.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"

namespace engine::ui {
class Text;
}

namespace game {

class LocalizedText : public engine::Component {
    ENGINE_COMPONENT(LocalizedText)
public:
    std::string key;
    bool upperCase = false;

    void Configure(engine::Fields& f) override;

    void SetKey(std::string newKey);
    void Refresh();

    // Upper case of Latin letters, the accented ones included; other scripts unchanged.
    static std::string ToUpper(std::string_view text);

protected:
    void Awake() override;

private:
};

}  // namespace game
