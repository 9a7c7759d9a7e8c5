/*
 * Delivers a dialog answer in two passes, first collecting the receivers and then calling them, so
 * that handlers can change the object's components.
 */
#include "engine/sdk/NativeDialogAnswer.h"

#include <vector>

#include "engine/core/Scene.h"
#include "engine/sdk/NativeDialogReceiver.h"

namespace engine::sdk {

int NativeDialogAnswer::Send(Scene& scene, std::string_view objectName, const std::string& buttonIndex) {
    GameObject* target = scene.Find(objectName);
    if (!target) return 0;
    // A receiver may destroy or add components while it handles the answer.
    std::vector<Ref<Component>> receivers;
    for (const auto& c : target->components())
        if (dynamic_cast<NativeDialogReceiver*>(c.get())) receivers.emplace_back(c.get());
    int reached = 0;
    for (const auto& ref : receivers) {
        // Checked just before each call: a receiver destroyed or disabled by an earlier one is
        // skipped and not counted. If the first of three destroys the second, the result is 2.
        if (auto* c = ref.get(); c && c->enabled()) {
            dynamic_cast<NativeDialogReceiver*>(c)->OnDialogPopUpCallBack(buttonIndex);
            ++reached;
        }
    }
    return reached;
}

}  // namespace engine::sdk
