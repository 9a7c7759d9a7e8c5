#pragma once
// The game's one way from a text key to the text the player reads, in the selected
// language. Every operation is static and works whether or not the manager's scene
// object exists; the object only registers the singleton.
#include <string>
#include <string_view>
#include <vector>

#include "game/core/Singleton.h"
#include "game/text/LocalizedArgument.h"

namespace game {

class LocalizationManager : public Singleton<LocalizationManager> {
    ENGINE_COMPONENT(LocalizationManager)
public:
    static constexpr const char* LocalizationTable = "MarketaLocalization";

    static std::string GetLocalizedString(std::string_view key);
    // The entry names its one value {X}.
    static std::string GetLocalizedString(std::string_view key, std::string_view paramVal);
    // The entry names its values {0}, {1}, ... in this order.
    static std::string GetLocalizedStringParams(std::string_view key, std::vector<LocalizedArgument> paramVal);
};

}  // namespace game
