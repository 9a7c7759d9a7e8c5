#pragma once
// The last configuration document that was downloaded and parsed, kept in the
// preferences for a run without the server.
#include <string>
#include <string_view>

namespace pivra::Config {

class ConfigurationBackup {
public:
    static void SubmitConfig(std::string_view json);
    // Empty when there is none.
    static std::string GetLastSavedConfig();
};

}  // namespace pivra::Config
