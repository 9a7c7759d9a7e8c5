#pragma once
// The engine log. Diagnostics are English lines with a level; tests and tools can
// listen to every line through a sink, without caring how it is printed.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <spdlog/fmt/fmt.h>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    static void Write(LogLevel level, std::string_view message);
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }

    template <class... A>
    static void Info(fmt::format_string<A...> f, A&&... a) {
        Info(fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A>
    static void Warning(fmt::format_string<A...> f, A&&... a) {
        Warning(fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A>
    static void Error(fmt::format_string<A...> f, A&&... a) {
        Error(fmt::format(f, std::forward<A>(a)...));
    }

    // Returns a token for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int token);
    // Console output can be silenced (tests keep their output readable).
    static void SetConsole(bool enabled);
    // The log file (empty: none). It never grows past maxBytes: the oldest lines move to
    // "path.1" ... "path.N" and the rest go, so the files together stay under
    // (oldFiles + 1) x maxBytes.
    static constexpr size_t DefaultLogFileBytes = 2 * 1024 * 1024;
    static constexpr size_t DefaultOldLogFiles = 2;
    static void SetLogFile(const std::string& path, size_t maxBytes = DefaultLogFileBytes,
                           size_t oldFiles = DefaultOldLogFiles);
};

// Collects every log line while it lives; for tests that look for a line.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    struct Line {
        LogLevel level;
        std::string text;
    };
    const std::vector<Line>& Lines() const { return lines_; }
    bool Contains(std::string_view text) const;
    int Count(std::string_view text) const;
    void Clear() { lines_.clear(); }

private:
    std::vector<Line> lines_;
    int token_;
};

}  // namespace engine
