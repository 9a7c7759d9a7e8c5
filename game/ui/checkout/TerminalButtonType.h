#pragma once
#include <nlohmann/json.hpp>

namespace game {

// What a key of the card terminal does.
enum class TerminalButtonType { NUMBER = 0, DOT = 1, BACKSPACE = 2 };
NLOHMANN_JSON_SERIALIZE_ENUM(TerminalButtonType, {{TerminalButtonType::NUMBER, "NUMBER"},
                                                  {TerminalButtonType::DOT, "DOT"},
                                                  {TerminalButtonType::BACKSPACE, "BACKSPACE"}})

}  // namespace game
