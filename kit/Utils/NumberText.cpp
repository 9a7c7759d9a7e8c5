#include "kit/Utils/NumberText.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace pivra::Utils {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// The text as it may appear in a log line: server texts can be long.
std::string Quoted(std::string_view s) {
    constexpr size_t kShown = 40;
    std::string out = "\"";
    out += s.substr(0, kShown);
    if (s.size() > kShown) out += "...";
    out += '"';
    return out;
}

// Takes an optional sign off the front; true for a minus.
bool TakeSign(std::string_view& s) {
    if (s.empty() || (s.front() != '+' && s.front() != '-')) return false;
    const bool negative = s.front() == '-';
    s.remove_prefix(1);
    return negative;
}

template <class T>
std::optional<T> Fail(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return std::nullopt;
}

template <class T>
std::optional<T> ToInteger(const std::optional<std::string>& text, std::string* error) {
    if (!text) return Fail<T>(error, "value is missing");
    std::string_view s = Trim(*text);
    const bool negative = TakeSign(s);
    if (s.empty() || s.front() < '0' || s.front() > '9')
        return Fail<T>(error, Quoted(*text) + " is not a whole number");
    // Read as a magnitude, so the smallest value of the type (whose magnitude does not
    // fit the type) reads too.
    std::uint64_t magnitude = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), magnitude);
    if (ec == std::errc::result_out_of_range) return Fail<T>(error, Quoted(*text) + " is out of range");
    if (ec != std::errc() || end != s.data() + s.size())
        return Fail<T>(error, Quoted(*text) + " is not a whole number");
    const auto max = static_cast<std::uint64_t>(std::numeric_limits<T>::max());
    if (magnitude > max + (negative ? 1u : 0u)) return Fail<T>(error, Quoted(*text) + " is out of range");
    if (!negative) return static_cast<T>(magnitude);
    if (magnitude == max + 1u) return std::numeric_limits<T>::min();
    return static_cast<T>(-static_cast<T>(magnitude));
}

// For a text from_chars found out of range: whether its decimal exponent is above 0
// (too large) rather than below (too small).
bool Overflows(std::string_view s) {
    const auto isExponent = [](char c) { return c == 'e' || c == 'E'; };
    // Decimal exponent of the first significant digit, roughly: the count of digits
    // before the point, or minus the zeros after it.
    long long intDigits = 0, fractionZeros = 0;
    size_t i = 0;
    for (; i < s.size() && s[i] != '.' && !isExponent(s[i]); ++i)
        if (s[i] != '0' || intDigits > 0) ++intDigits;
    if (i < s.size() && s[i] == '.') {
        bool significant = false;
        for (++i; i < s.size() && !isExponent(s[i]); ++i) {
            if (s[i] != '0') significant = true;
            if (!significant) ++fractionZeros;
        }
    }
    const long long position = intDigits > 0 ? intDigits : -fractionZeros;
    long long exponent = 0;
    if (i + 1 < s.size()) {
        std::string_view e = s.substr(i + 1);
        const bool minus = e.front() == '-';
        if (e.front() == '+' || e.front() == '-') e.remove_prefix(1);
        const auto [end, ec] = std::from_chars(e.data(), e.data() + e.size(), exponent);
        if (ec == std::errc::result_out_of_range) exponent = std::numeric_limits<long long>::max() / 2;
        (void)end;
        if (minus) exponent = -exponent;
    }
    return position + exponent > 0;
}

}  // namespace

std::optional<std::int32_t> NumberText::ToInt32(const std::optional<std::string>& text, std::string* error) {
    return ToInteger<std::int32_t>(text, error);
}

std::optional<std::int64_t> NumberText::ToInt64(const std::optional<std::string>& text, std::string* error) {
    return ToInteger<std::int64_t>(text, error);
}

std::optional<double> NumberText::ToDouble(const std::optional<std::string>& text, std::string* error) {
    if (!text) return Fail<double>(error, "value is missing");
    std::string_view s = Trim(*text);
    const bool negative = TakeSign(s);
    // A digit or a point starts a number; "nan", "inf" and "infinity" (any case) are read
    // too, so the caller can tell a value that is no finite number from one that is no
    // number at all.
    if (s.empty()) return Fail<double>(error, Quoted(*text) + " is not a number");
    if (!((s.front() >= '0' && s.front() <= '9') || s.front() == '.')) {
        std::string word(s);
        for (auto& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (word == "nan") return std::numeric_limits<double>::quiet_NaN();
        if (word == "inf" || word == "infinity")
            return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
        return Fail<double>(error, Quoted(*text) + " is not a number");
    }
    double value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
    if (end != s.data() + s.size() || (ec != std::errc() && ec != std::errc::result_out_of_range))
        return Fail<double>(error, Quoted(*text) + " is not a number");
    // Too large or too small for a double: still a number, so it reads as the nearest
    // one there is, an infinity or 0.
    if (ec == std::errc::result_out_of_range) value = Overflows(s) ? std::numeric_limits<double>::infinity() : 0.0;
    return negative ? -value : value;
}

}  // namespace pivra::Utils
