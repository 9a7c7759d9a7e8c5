#pragma once
// The native dialog platform of a system without native dialogs: every call writes an
// error to the engine log and nothing is shown or answered.
#include "engine/sdk/INativeDialogs.h"

namespace engine::sdk {

class UnsupportedNativeDialogs : public INativeDialogs {
public:
    static constexpr const char* kMessage = "Native Messages not supported on this platform!";

    bool IsSupported() const override { return false; }
    void ShowDialog(const std::string& title, const std::string& message, const std::string& yes,
                    const std::string& no) override;
    void ShowMessage(const std::string& title, const std::string& message, const std::string& ok) override;
    void HideAllPopUps() override;
};

}  // namespace engine::sdk
