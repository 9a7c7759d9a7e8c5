#pragma once
// An extra button a running service may offer in the services list. The game content
// defines no such action yet; the list hides the button of a service without one.
#include <string>

namespace game {

class StoreServiceContextAction {
public:
    virtual ~StoreServiceContextAction() = default;
    // String-table key of the button's label.
    std::string ActionKey;
    virtual void HandleAction() = 0;
};

}  // namespace game
