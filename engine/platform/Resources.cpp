/*
 * Turns resource names into files under one content root and reads them as text or JSON. LoadText
 * and LoadJson both go through Locate, which refuses names that could leave the root. LoadJson
 * also keeps its results in a process-wide cache keyed by the name as given, and SetRoot empties
 * that cache because the same name may then mean another file.
 */
#include "engine/platform/Resources.h"

#include "engine/core/JsonTypes.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {
namespace {
// The environment is read once, at first use; an empty variable counts as unset.
std::filesystem::path& RootPath() {
    static std::filesystem::path root = [] {
        if (const char* env = std::getenv("STOREGAME_CONTENT"); env && *env) return std::filesystem::path(env);
        return std::filesystem::path(STOREGAME_CONTENT_DIR);
    }();
    return root;
}
std::map<std::string, std::unique_ptr<nlohmann::json>, std::less<>>& JsonCache() {
    static std::map<std::string, std::unique_ptr<nlohmann::json>, std::less<>> cache;
    return cache;
}
bool SafeName(std::string_view name) {
    // Resource names are relative paths inside the content folder.
    if (name.empty() || name.front() == '/') return false;
    // Two dots anywhere are refused, so a file name such as "a..b" is turned down as well.
    return name.find("..") == std::string_view::npos;
}
}  // namespace

std::optional<std::string> ReadFileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return ss.str();
}

const std::filesystem::path& Resources::Root() { return RootPath(); }

void Resources::SetRoot(std::filesystem::path root) {
    RootPath() = std::move(root);
    ClearCache();
}

std::optional<std::filesystem::path> Resources::Locate(std::string_view name, std::string_view extension) {
    if (!SafeName(name)) return std::nullopt;
    const std::filesystem::path base = Root() / std::filesystem::path(name);
    std::error_code ec;
    if (!extension.empty()) {
        auto p = base;
        // Appends to the path text instead of replacing an extension: "Box.v2" with ".json"
        // becomes "Box.v2.json".
        p += extension;
        if (std::filesystem::is_regular_file(p, ec)) return p;
        return std::nullopt;
    }
    if (std::filesystem::is_regular_file(base, ec)) return base;
    for (const char* ext : {".json", ".txt", ".csv"}) {
        auto p = base;
        p += ext;
        if (std::filesystem::is_regular_file(p, ec)) return p;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view name) {
    auto p = Locate(name);
    if (!p) return std::nullopt;
    return ReadFileText(*p);
}

namespace {
constexpr int kMaxContentDepth = 128;
}

const nlohmann::json* Resources::LoadJson(std::string_view name) {
    auto& cache = JsonCache();
    if (auto it = cache.find(name); it != cache.end()) return it->second.get();
    std::unique_ptr<nlohmann::json> parsed;
    // The name with .json added is tried first, so a text file of the same name does not hide it.
    // A name already written "a.json" fails there (a.json.json) and is found by the second call.
    if (auto p = Locate(name, ".json"); p || (p = Locate(name))) {
        if (auto text = ReadFileText(*p)) {
            // Content nests a few dozen levels at most; a deeper text would only put the
            // stack of the code that walks it at risk.
            auto j = ParseJsonBounded(*text, kMaxContentDepth);
            if (j.is_discarded())
                Log::Error("resource {} is not valid JSON (or nests deeper than {})", name, kMaxContentDepth);
            else parsed = std::make_unique<nlohmann::json>(std::move(j));
        }
    }
    auto* raw = parsed.get();
    // A failure is cached as a null entry, so a missing or broken resource is not tried again
    // until ClearCache. The cache owns the document; the returned pointer outlives later loads but
    // not ClearCache or SetRoot.
    cache.emplace(std::string(name), std::move(parsed));
    return raw;
}

void Resources::ClearCache() { JsonCache().clear(); }

}  // namespace engine
