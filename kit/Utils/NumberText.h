#pragma once
// Numbers in the configuration and in the preferences are read in one format on every
// device, whatever its locale: optional blanks around an optional sign, decimal digits,
// and for fractions a point and an optional exponent. The server sends one document to
// every device, so a device's own decimal comma must not change what it means.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pivra::Utils {

class NumberText {
public:
    // nullopt with the reason in `error` (when given) if the text is absent or not a
    // whole number of the type's range.
    static std::optional<std::int32_t> ToInt32(const std::optional<std::string>& text, std::string* error = nullptr);
    static std::optional<std::int64_t> ToInt64(const std::optional<std::string>& text, std::string* error = nullptr);
    static std::optional<double> ToDouble(const std::optional<std::string>& text, std::string* error = nullptr);
};

}  // namespace pivra::Utils
