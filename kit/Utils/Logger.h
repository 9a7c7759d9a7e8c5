#pragma once
// The kit's log lines: "<prefix> <message>" on the engine log, each level behind its
// own switch. Texts handed to HideSecret (the application key, or the whole address
// that stands for it in debug mode) never reach the log: every line shows them masked.
#include <string>
#include <string_view>

namespace pivra::Utils {

class Logger {
public:
    static inline bool EnableInfos = true;
    static inline bool EnableErrors = true;

    static void Info(std::string_view message);
    static void Error(std::string_view message);

    static void HideSecret(std::string secret);
    // The text as the log would show it.
    static std::string Redact(std::string_view text);
    // Switches on and no secrets (tests).
    static void Reset();
};

}  // namespace pivra::Utils
