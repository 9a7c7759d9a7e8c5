#include "game/ui/tutorial/TutorialMessageScreen.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/sound/SoundEngine.h"

namespace game {

void TutorialMessageScreen::Configure(engine::Fields& f) {
    BaseUIScreen::Configure(f);
    f("TutorialTitle", TutorialTitle)("TutorialContent", TutorialContent)("Content", Content);
}

void TutorialMessageScreen::ShowMessage(const std::string& title, const std::string& content) {
    if (!tutorialVisible) {
        if (SoundEngine* sound = SoundEngine::Instance()) sound->PlayUIClip(UIClipType::NOTIFICATION);
        engine::Log::Info("Shiowing tutorial message");
        Show();
        tutorialVisible = true;
    }
    if (TutorialTitle) TutorialTitle->SetText(title);
    if (TutorialContent) TutorialContent->SetText(content);
}

void TutorialMessageScreen::Punch() {
    engine::Transform* t = Content ? Content->transform() : transform();
    engine::tween::Kill(t, true);
    engine::tween::DOPunchScale(t, engine::Vec3{0.1f}, 0.7f, 5, 1.f);
}

void TutorialMessageScreen::Hide() {
    engine::Log::Info("Hiding tutorial message");
    tutorialVisible = false;
    BaseUIScreen::Hide();
}

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::TutorialMessageScreen)
