#pragma once
// One value a text is formatted with, already written as text: numbers in their
// shortest decimal form with a decimal point, whatever the device's language.
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <spdlog/fmt/fmt.h>

namespace game {

struct LocalizedArgument {
    std::string text;

    LocalizedArgument(std::string value) : text(std::move(value)) {}
    LocalizedArgument(std::string_view value) : text(value) {}
    LocalizedArgument(const char* value) : text(value ? value : "") {}
    template <class N, std::enable_if_t<std::is_arithmetic_v<N> && !std::is_same_v<N, bool>, int> = 0>
    LocalizedArgument(N value) : text(fmt::format("{}", value)) {}
};

// What a lookup fills its placeholders from: "{name}" from the named values, "{0}",
// "{1}", ... from the positional ones.
struct LocalizedArguments {
    std::vector<std::pair<std::string, std::string>> named;
    std::vector<std::string> positional;

    bool empty() const { return named.empty() && positional.empty(); }
};

}  // namespace game
