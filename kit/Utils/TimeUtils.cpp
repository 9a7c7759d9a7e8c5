#include "kit/Utils/TimeUtils.h"

#include <chrono>

namespace pivra::Utils {

std::int64_t TimeUtils::NowSeconds() {
    const auto now = std::chrono::system_clock::now();
    return std::chrono::floor<std::chrono::seconds>(now.time_since_epoch()).count();
}

}  // namespace pivra::Utils
