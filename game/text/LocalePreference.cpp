#include "game/text/LocalePreference.h"

namespace game {
namespace {
std::optional<std::string>& Stored() {
    static std::optional<std::string> stored;
    return stored;
}
}  // namespace

std::optional<std::string> LocalePreference::Load() { return Stored(); }
void LocalePreference::Store(const std::string& locale) { Stored() = locale; }
void LocalePreference::Clear() { Stored().reset(); }

}  // namespace game
