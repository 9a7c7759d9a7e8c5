/*
 * Checks both directions of the native dialogs: requests to show or hide one, which the desktop
 * platform answers with an error in the log, and answers sent back to a game object by name.
 * DialogListener records the answers it gets, so a test can see which object was reached.
 */
#include "SdkFixture.h"
#include "engine/core/Log.h"
#include "engine/sdk/NativeDialogAnswer.h"
#include "engine/sdk/NativeDialogReceiver.h"
#include "engine/sdk/UnsupportedNativeDialogs.h"

using namespace engine;
using namespace engine::sdk;

namespace {

// It is a component as well as a receiver, because Send looks for receivers on the objects of a
// scene.
class DialogListener : public Component, public NativeDialogReceiver {
    ENGINE_COMPONENT(DialogListener)
public:
    std::vector<std::string> answers;
    void OnDialogPopUpCallBack(const std::string& buttonIndex) override { answers.push_back(buttonIndex); }
};

using NativeDialogsTest = SdkFixture;

TEST_F(NativeDialogsTest, TheDesktopPlatformReportsItselfUnsupported) {
    LogCapture log;
    INativeDialogs& dialogs = Sdk::NativeDialogs();
    EXPECT_FALSE(dialogs.IsSupported());
    dialogs.ShowDialog("Important", "message", "Privacy Policy", "Ok");
    dialogs.ShowMessage("title", "message", "Ok");
    dialogs.HideAllPopUps();
    EXPECT_EQ(log.Count("Native Messages not supported on this platform!"), 3);
    for (const auto& line : log.Lines()) EXPECT_EQ(line.level, LogLevel::Error);
}

TEST_F(NativeDialogsTest, AnAnswerReachesTheReceiversOfTheNamedObject) {
    auto* listener = scene.CreateGameObject("NativeMessages")->AddComponent<DialogListener>();
    // A second listener under another name shows that the name decides who gets the answer.
    auto* other = scene.CreateGameObject("Elsewhere")->AddComponent<DialogListener>();
    Frames(1);
    // Send returns the number of receivers reached, so an unknown name gives 0 and is not an
    // error.
    EXPECT_EQ(NativeDialogAnswer::Send(scene, "NativeMessages", "1"), 1);
    EXPECT_EQ(NativeDialogAnswer::Send(scene, "Nobody", "0"), 0);
    EXPECT_EQ(listener->answers, std::vector<std::string>{"1"});
    EXPECT_TRUE(other->answers.empty());
}

}  // namespace
ENGINE_REGISTER_COMPONENT(DialogListener)
