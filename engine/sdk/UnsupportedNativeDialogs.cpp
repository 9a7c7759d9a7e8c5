/*
 * Ignores the arguments of each dialog call and logs the same fixed message, so a caller waiting
 * for a button press gets none.
 */
#include "engine/sdk/UnsupportedNativeDialogs.h"

#include "engine/core/Log.h"

namespace engine::sdk {

void UnsupportedNativeDialogs::ShowDialog(const std::string&, const std::string&, const std::string&,
                                          const std::string&) {
    Log::Error(kMessage);
}

void UnsupportedNativeDialogs::ShowMessage(const std::string&, const std::string&, const std::string&) {
    Log::Error(kMessage);
}

void UnsupportedNativeDialogs::HideAllPopUps() { Log::Error(kMessage); }

}  // namespace engine::sdk
