#pragma once
// How the fuel station and the car wash write their numbers: amounts, capacities and
// order prices in the general form ("500", "12.5", "2.99"), as many digits as a float
// holds and no trailing zeros, with a decimal point whatever the device's language.
#include <string>

namespace game {

std::string FormatGeneral(float value);

}  // namespace game
