#pragma once
// The services tab of the computer store: one card per store service, shown with the tab
// and hidden with it; when set, services still for sale come first each time it is shown.
// It sits on the tab's page, whose activation is the tab being shown.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class RectTransform;
}

namespace game {

class StoreService;
class StoreServiceView;

class StoreServicesView : public engine::Component {
    ENGINE_COMPONENT(StoreServicesView)
public:
    engine::Ref<engine::ui::RectTransform> _content;
    engine::Prefab _serviceViewModel;
    // The tab's page; the view's own object when not set.
    engine::Ref<engine::GameObject> _uiContainer;
    bool orderByAvailableToBuy = true;

    void Configure(engine::Fields& f) override;

    void PopulateWithServices(const std::vector<StoreService*>& services);
    const std::vector<engine::Ref<StoreServiceView>>& Views() const { return _views; }
    bool IsContainerVisible() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnShow();
    void OnHide();

    std::vector<engine::Ref<StoreServiceView>> _views;
};

}  // namespace game
