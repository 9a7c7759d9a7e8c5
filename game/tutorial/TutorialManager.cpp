/*
 * Drives the step list: ShowTutorial picks the saved step, ShowCurrent activates it, and
 * NotifyObjetiveChanged retires it once completed and schedules the next ShowCurrent. The flags
 * activating_ and stepActive_ decide whether a notification is deferred, ignored or handled, so
 * each completion advances the list once. The position lives both in currentObjective and in the
 * saved data, and the two advance together. Arrows, the hand and the hint messages work beside
 * this flow and do not change it.
 */
#include "game/tutorial/TutorialManager.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/AnalyticsManager.h"
#include "game/flow/GameManager.h"
#include "game/save/DataSaver.h"
#include "game/scene/FollowingObject.h"
#include "game/sound/SoundEngine.h"
#include "game/text/LocalizationManager.h"
#include "game/text/LocalizationService.h"
#include "game/tutorial/PlayerObjective.h"
#include "game/ui/MainUIManager.h"
#include "game/ui/tutorial/TutorialMessageScreen.h"

namespace game {

using engine::Log;

namespace {
// Yields null when there is no game manager, no main UI, or the tutorial screen is of another
// type; callers then skip the panel and the steps still advance.
TutorialMessageScreen* Panel() {
    GameManager* gm = GameManager::Instance();
    if (!gm || !gm->mainUIManager) return nullptr;
    return dynamic_cast<TutorialMessageScreen*>(gm->mainUIManager->TutorialScreen.get());
}
}  // namespace

void TutorialManager::Configure(engine::Fields& f) {
    f("TutorialArrowModel", TutorialArrowModel)("GuiHand", GuiHand)("PlayerObjectives", PlayerObjectives);
    f("checkoutsForHints", checkoutsForHints);
}

void TutorialManager::AwakeSingleton() {
    LocalizationService::SelectedLocaleChanged().Add(this, &TutorialManager::OnLocaleChanged);
}

void TutorialManager::Start() {
    const std::vector<std::string> problems = CheckStepList();
    for (const std::string& p : problems) Log::Error("Tutorial step list refused: {}", p);
    // The verdict is stored here and read by ShowTutorial, so Start has to run before the tutorial
    // is shown for a faulty list to be refused.
    refused_ = !problems.empty();
}

void TutorialManager::OnDestroy() {
    LocalizationService::SelectedLocaleChanged().Remove(this, &TutorialManager::OnLocaleChanged);
}

// Goes through the whole list instead of stopping at the first problem, so one run reports them
// all. Step numbers in the messages count from 0.
std::vector<std::string> TutorialManager::CheckStepList() const {
    std::vector<std::string> problems;
    for (size_t i = 0; i < PlayerObjectives.size(); ++i) {
        const PlayerObjective* step = PlayerObjectives[i].get();
        if (!step) {
            problems.push_back("step " + std::to_string(i) + " is missing");
            continue;
        }
        if (std::string e = step->ContentError(); !e.empty())
            problems.push_back("step " + std::to_string(i) + " (" + step->gameObject()->name() + "): " + e);
    }
    return problems;
}

PlayerObjective* TutorialManager::Current() const {
    // The index equals the list size once the last step is done, so callers must expect null here
    // as well as for an empty slot.
    if (currentObjective < 0 || currentObjective >= static_cast<int>(PlayerObjectives.size())) return nullptr;
    return PlayerObjectives[static_cast<size_t>(currentObjective)].get();
}

void TutorialManager::ShowTutorial() {
    ++timesShown_;
    if (started_) {
        // A second start would activate the current step twice and count its events twice.
        Log::Warning("The tutorial is already running");
        return;
    }
    started_ = true;
    DataSaver* saver = DataSaver::Instance();
    currentObjective = saver ? saver->GetTutorialStep() : 0;
    const int count = static_cast<int>(PlayerObjectives.size());
    if (refused_) {
        // A step that could never complete would hold the player on it for good.
        Log::Error("The tutorial does not run: its step list was refused");
        return;
    }
    // Steps before the saved one are retired without being activated, which puts the scene in the
    // state they leave behind. With 5 steps and a saved step of 3, steps 0 to 2 get their inactive
    // notice and step 3 is activated.
    if (currentObjective < count) {
        tutorialVisible = true;
        for (int i = 0; i < currentObjective; ++i)
            if (PlayerObjective* step = PlayerObjectives[static_cast<size_t>(i)].get())
                step->OnCompletedAndInactiveStep();
        ShowCurrent();
    } else {
        // The saved step is past the end, so the tutorial was finished earlier: every step gets
        // its inactive notice and no panel is shown.
        for (const auto& step : PlayerObjectives)
            if (step) step->OnCompletedAndInactiveStep();
    }
}

void TutorialManager::ShowCurrent() {
    PlayerObjective* step = Current();
    if (!step) return;
    Log::Info("Setting objective : {}", step->gameObject()->name());
    // A step whose goal is met the moment it starts tells us from inside SetActive; the
    // completion waits until the activation has finished and the panel shows this step.
    activating_ = true;
    notifiedWhileActivating_ = false;
    step->SetActive();
    activating_ = false;
    // Set only after SetActive has returned; from here on notifications are handled at once.
    stepActive_ = true;
    UpdateTutorialLabels();
    AnalyticsManager::ReportTutorial(currentObjective);
    // The deferred notification runs a frame later through the normal path, which checks
    // IsCompleted again.
    if (notifiedWhileActivating_) StartCoroutine(ScheduledNotify());
}

engine::Routine TutorialManager::ScheduledNotify() {
    co_await engine::NextFrame{};
    NotifyObjetiveChanged();
}

engine::Routine TutorialManager::ScheduledShowCurrent(float time) {
    co_await engine::Wait{time};
    ShowCurrent();
}

void TutorialManager::NotifyObjetiveChanged() {
    if (currentObjective >= static_cast<int>(PlayerObjectives.size())) return;
    if (activating_) {
        notifiedWhileActivating_ = true;
        return;
    }
    if (!stepActive_) return;  // the next step is not active yet
    Log::Info("Notified tutorial changed");
    // The texts are refreshed even when the step is not completed yet, so a description that
    // changes with progress stays current.
    UpdateTutorialLabels();
    PlayerObjective* step = Current();
    if (!step || !step->IsCompleted()) return;
    if (SoundEngine* sound = SoundEngine::Instance()) sound->PlayGameEffect(GameplayEffect::TUTORIAL_DONE);
    TutorialMessageScreen* panel = Panel();
    if (panel) panel->Punch();
    // Cleared before HandleDone, whose listeners may notify again; such a call now returns early
    // instead of advancing the list a second time. It stays clear until ShowCurrent has activated
    // the next step.
    stepActive_ = false;
    step->HandleDone();
    ++currentObjective;
    if (DataSaver* saver = DataSaver::Instance()) saver->IncreaseTutorialStep();
    if (currentObjective < static_cast<int>(PlayerObjectives.size())) {
        // The index already points at the next step during this 0.2 s pause, but that step is not
        // active, so notifications arriving meanwhile are ignored.
        StartCoroutine(ScheduledShowCurrent(0.2f));
    } else if (panel) {
        panel->Hide();
    }
}

void TutorialManager::UpdateTutorialLabels() {
    PlayerObjective* step = Current();
    if (!step) return;
    Log::Info("Updating labels");
    const std::string content = step->GetDesctiption();
    const std::string title =
        LocalizationManager::GetLocalizedString(step->TutorialObjective ? tutorialTitle : tutorialObjective);
    if (TutorialMessageScreen* panel = Panel()) panel->ShowMessage(title, content);
}

// Goes through the same path as a normal completion, so between steps the flag is set but nothing
// advances, and the later SetActive clears it again.
void TutorialManager::CompleteCurrentStep() {
    PlayerObjective* step = Current();
    if (!step) return;
    step->stepCompleted = true;
    NotifyObjetiveChanged();
}

// Reads the saved step rather than currentObjective, so the answer is right even before
// ShowTutorial has run. Without a saver the tutorial counts as not completed.
bool TutorialManager::IsCompleted() {
    DataSaver* saver = DataSaver::Instance();
    return saver && saver->GetTutorialStep() >= static_cast<int>(PlayerObjectives.size());
}

void TutorialManager::ShowTutorialArrow(const engine::Vec3& pos, engine::Transform* target) {
    if (!TutorialArrowModel) {
        Log::Warning("The tutorial has no arrow model");
        return;
    }
    engine::GameObject* arrow = scene()->Instantiate(TutorialArrowModel, pos, engine::Quat(1, 0, 0, 0));
    if (!arrow) return;
    arrow->SetActive(true);
    auto* follow = arrow->GetComponent<FollowingObject>();
    // A model that lacks the following component gets one here, since the arrow is tracked through
    // that component.
    if (!follow) follow = arrow->AddComponent<FollowingObject>();
    follow->SetFollowed(target);
    tutorialArrows.emplace_back(follow);
}

void TutorialManager::HideArrows() {
    // An arrow may already have been destroyed with its scene, so each Ref is tested before use.
    for (const auto& arrow : tutorialArrows)
        if (arrow) engine::Destroy(arrow->gameObject());
    tutorialArrows.clear();
}

void TutorialManager::ShowGuiHand(engine::Transform* parent, const engine::Vec3& shift, const engine::Vec3& rotation,
                                  bool overrideSorting) {
    if (!GuiHand || !parent) return;
    engine::Transform* hand = GuiHand->transform();
    hand->SetParent(parent, true);
    GuiHand->SetActive(true);
    // Only x and y of the shift are used; z has no effect on the anchored position.
    if (auto* rect = GuiHand->GetComponent<engine::ui::RectTransform>()) rect->anchoredPosition = {shift.x, shift.y};
    hand->SetRotation(engine::math::Euler(rotation));
    if (auto* canvas = GuiHand->GetComponent<engine::ui::Canvas>()) canvas->sortingOrder = overrideSorting ? 1000 : 0;
}

void TutorialManager::HideGuiHand() {
    if (GuiHand && GuiHand->activeSelf()) GuiHand->SetActive(false);
}

void TutorialManager::OnLocaleChanged(const std::string&) {
    Log::Info("Locale changed ");
    // Before the tutorial is shown and after its last step there is no text to translate, and
    // refreshing would call the panel for nothing.
    if (tutorialVisible && currentObjective < static_cast<int>(PlayerObjectives.size())) UpdateTutorialLabels();
}

bool TutorialManager::ShouldShowInitialInteractionHints() {
    if (!initialInteractionHints) return false;
    DataSaver* saver = DataSaver::Instance();
    if (!saver) return false;
    // With the default limit of 5, hints still appear at 4 saved checkouts and stop at 5. The flag
    // then latches, so later calls return without asking the saver. A missing saver gives false
    // without latching, so hints can still start later.
    if (saver->GetCheckouts() < checkoutsForHints) return true;
    initialInteractionHints = false;
    return false;
}

bool TutorialManager::ShowInitialInteractionHint(InitialIteractionHint hintType, bool left) {
    if (!ShouldShowInitialInteractionHints()) return false;
    // The enum value is the array index, so enum and array must keep the same order and length;
    // at() throws on a value outside the array.
    const std::string text = LocalizationManager::GetLocalizedString(initialHints.at(static_cast<size_t>(hintType)));
    if (GameManager* gm = GameManager::Instance()) gm->ShowInfoMessage(text, "", left);
    return true;
}

void TutorialManager::ShowInteractionError(ErrorHint hintType, bool left) {
    const std::string text = LocalizationManager::GetLocalizedString(errorHints.at(static_cast<size_t>(hintType)));
    if (GameManager* gm = GameManager::Instance()) gm->ShowErrorMessage(text, left, -1.f);
}

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::TutorialManager)
