/*
 * Sends each log line to the console, an optional rotating file and the registered sinks, all kept
 * in one LogState shared by the static methods. The level is mapped to spdlog's for the two
 * loggers, while sinks get the engine's own level and the text. LogCapture is such a sink: it
 * registers on construction, gathers lines and unregisters on destruction.
 */
#include "engine/core/Log.h"

#include <map>
#include <memory>

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace engine {
namespace {
struct LogState {
    std::map<int, Log::Sink> sinks;
    int nextToken = 1;
    bool console = true;
    std::shared_ptr<spdlog::logger> logger;
    std::shared_ptr<spdlog::logger> file;
};
// Built on first use, so logging works without a setup call. The logger is made once, since spdlog
// refuses a second one under a registered name.
LogState& State() {
    static LogState s;
    if (!s.logger) {
        s.logger = spdlog::stderr_color_mt("engine");
        s.logger->set_pattern("[%l] %v");
    }
    return s;
}
}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    auto& s = State();
    const auto spdLevel = level == LogLevel::Info      ? spdlog::level::info
                          : level == LogLevel::Warning ? spdlog::level::warn
                                                       : spdlog::level::err;
    // The text is passed as an argument and not as the format, so braces in a message are printed
    // as they are.
    if (s.console) s.logger->log(spdLevel, "{}", message);
    if (s.file) s.file->log(spdLevel, "{}", message);
    if (s.sinks.empty()) return;
    const std::string text(message);
    // A sink may remove itself while we write; walk a copy.
    auto sinks = s.sinks;
    for (auto& [token, sink] : sinks) sink(level, text);
}

int Log::AddSink(Sink sink) {
    auto& s = State();
    s.sinks[s.nextToken] = std::move(sink);
    // Tokens only rise and are not reused, so removing an old token cannot hit a newer sink.
    return s.nextToken++;
}

void Log::RemoveSink(int token) { State().sinks.erase(token); }

void Log::SetConsole(bool enabled) { State().console = enabled; }

void Log::SetLogFile(const std::string& path, size_t maxBytes, size_t oldFiles) {
    auto& s = State();
    if (s.file) {
        // spdlog's registry also holds the logger; without the drop, creating the next one under
        // the same name would throw.
        spdlog::drop("engine-file");
        s.file.reset();
    }
    if (path.empty()) return;
    try {
        // Appended to on every launch, so it is bounded: past maxBytes the file moves to
        // ".1" (and so on) and only oldFiles such files are kept.
        s.file = spdlog::rotating_logger_mt("engine-file", path, maxBytes, oldFiles);
        s.file->set_pattern("%Y-%m-%d %H:%M:%S.%e [%l] %v");
        s.file->flush_on(spdlog::level::info);
    } catch (const spdlog::spdlog_ex& e) { s.logger->error("cannot open log file {}: {}", path, e.what()); }
}

LogCapture::LogCapture() {
    // The sink holds this, which is why the destructor must remove it.
    token_ = Log::AddSink([this](LogLevel l, const std::string& t) { lines_.push_back({l, t}); });
}
LogCapture::~LogCapture() { Log::RemoveSink(token_); }

bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

int LogCapture::Count(std::string_view text) const {
    int n = 0;
    for (const auto& l : lines_)
        if (l.text.find(text) != std::string::npos) ++n;
    return n;
}

}  // namespace engine
