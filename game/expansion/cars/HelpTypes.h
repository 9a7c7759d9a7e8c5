#pragma once
// The kinds of help a client car's driver can wait for.
namespace game {

enum class HelpTypes { VehicleSell = 0 };

}  // namespace game
