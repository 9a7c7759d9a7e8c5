/*
 * Prints up to seven significant digits, so 0.1f widened to double still reads 0.1.
 */
#include "game/expansion/supplies/SupplyFormat.h"

#include <cstdio>

namespace game {

std::string FormatGeneral(float value) {
    if (value == 0.f) return "0";  // no "-0"
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(value));
    return buf;
}

}  // namespace game
