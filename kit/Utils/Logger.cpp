#include "kit/Utils/Logger.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/sdk/SdkEnvironment.h"
#include "kit/PivraSettings.h"

namespace pivra::Utils {

namespace {

std::vector<std::string>& Secrets() {
    static std::vector<std::string> secrets;
    return secrets;
}

std::string Line(std::string_view message) {
    return std::string(PivraSettings::LoggerPrefix) + " " + Logger::Redact(message);
}

}  // namespace

void Logger::Info(std::string_view message) {
    if (EnableInfos) engine::Log::Info(Line(message));
}

void Logger::Error(std::string_view message) {
    if (EnableErrors) engine::Log::Error(Line(message));
}

void Logger::HideSecret(std::string secret) {
    // A very short text would mask ordinary words; keys are far longer.
    if (secret.size() < 8) return;
    auto& secrets = Secrets();
    if (std::find(secrets.begin(), secrets.end(), secret) != secrets.end()) return;
    secrets.push_back(std::move(secret));
    // Longest first, so a key inside a longer secret (an address) cannot leave a piece of it.
    std::sort(secrets.begin(), secrets.end(), [](const auto& a, const auto& b) { return a.size() > b.size(); });
}

std::string Logger::Redact(std::string_view text) {
    std::string out(text);
    for (const auto& secret : Secrets()) {
        const std::string masked = engine::sdk::SdkEnvironment::MaskSecret(secret);
        for (size_t at = out.find(secret); at != std::string::npos; at = out.find(secret, at + masked.size()))
            out.replace(at, secret.size(), masked);
    }
    return out;
}

void Logger::Reset() {
    EnableInfos = true;
    EnableErrors = true;
    Secrets().clear();
}

}  // namespace pivra::Utils
