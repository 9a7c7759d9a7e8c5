#pragma once
#include <cstdint>

namespace pivra::Utils {

class TimeUtils {
public:
    // Whole seconds since 1970-01-01 00:00:00 UTC, whatever the device's time zone. 64 bits,
    // so it neither wraps in 2038 nor loses against the configuration's 64-bit times.
    static std::int64_t NowSeconds();
};

}  // namespace pivra::Utils
