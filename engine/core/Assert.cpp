#include "engine/core/Assert.h"

#include <cstdio>
#include <cstdlib>

#include "engine/core/Log.h"

namespace engine {

void AssertionFailed(const char* condition, const std::source_location& where) {
    // Straight to the console as well: tests keep the log's console output off.
    std::fprintf(stderr, "internal check failed: %s (%s:%u in %s)\n", condition, where.file_name(),
                 static_cast<unsigned>(where.line()), where.function_name());
    Log::Error("internal check failed: {} ({}:{} in {})", condition, where.file_name(), where.line(),
               where.function_name());
    std::fflush(nullptr);
    std::abort();
}

}  // namespace engine
