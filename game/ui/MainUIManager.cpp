/*
 * Takes requests from the game and passes them to the screens and panels of the interface. Full
 * screens go through ShowScreenOverlap, which hides the current one first; settings, payment,
 * warehouse and job screens are shown directly and leave CurrentScreen alone. The on-screen
 * controls depend on both controlsWanted_ and CurrentScreen, so ApplyControlsVisibility has to run
 * after either changes. Panel references may be empty and are tested before use.
 */
#include "game/ui/MainUIManager.h"
#include "game/ui/tutorial/TutorialMessageScreen.h"

#include "game/sound/SoundEngine.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/View.h"
#include "game/interaction/Interactable.h"
#include "engine/core/Scene.h"
#include "game/interaction/InteractionSystem.h"
#include "game/player/PlayerControllersUI.h"
#include "game/player/PlayerInputSystem.h"
#include "game/ui/LocalizedText.h"
#include "game/text/LocalizationService.h"
#include "game/ui/ActionsScreen.h"
#include "game/ui/BaseUIScreen.h"
#include "game/ui/CurrencyCounters.h"
#include "game/ui/HoldControl.h"
#include "game/ui/MessageScreen.h"
#include "game/ui/StoreLevelView.h"
#include "game/ui/checkout/GiveChangeScreen.h"
#include "game/ui/checkout/TerminalScreen.h"
#include "game/ui/TimedMessageScreen.h"
#include "game/ui/screens/DayEndScreen.h"
#include "game/ui/negotiations/NegotiationsScreen.h"
#include "game/expansion/carwash/WashingProgressUI.h"
#include "game/expansion/fuel/FuelingScreen.h"
#include "game/ui/jobs/ClaimJobScreen.h"
#include "game/ui/jobs/JobDetailsScreen.h"
#include "game/ui/jobs/JobNegotiationsScreen.h"
#include "game/ui/screens/DialogScreen.h"
#include "game/ui/screens/EditPriceScreen.h"
#include "game/ui/screens/IncomeBonusScreen.h"
#include "game/ui/screens/SettingsScreen.h"
#include "game/ui/screens/WarehouseScreen.h"
#include "game/ui/screens/NextDeliveryScreen.h"
#include "game/ui/services/BuyWorkerScreen.h"
#include "game/ui/shop/ShopScreen.h"

namespace game {

void MainUIManager::Configure(engine::Fields& f) {
    f("MainCanvas", MainCanvas)("BlackFade", BlackFade)("ActionsScreen", ActionsScreen)("ShopScreen", ShopScreen)(
        "PriceScreen", PriceScreen)("CurrencyCounters", CurrencyCounters)("GiveChangeScreen", GiveChangeScreen)(
        "TerminalScreen", TerminalScreen)("BottomMessageScreen", BottomMessageScreen)("DeliveryScreen", DeliveryScreen)(
        "TutorialScreen", TutorialScreen)("QuestScreen", QuestScreen)("WelcomeScreen", WelcomeScreen)(
        "DayEndScreen", DayEndScreen)("ClientNeedHelpInfo", ClientNeedHelpInfo)(
        "TimedMessageScreen", TimedMessageScreen)("StoreLevel", StoreLevel)("SettingsScreen", SettingsScreen)(
        "ControlsTutorialScreen", ControlsTutorialScreen)("DialogScreen", DialogScreen)("HoldControl", HoldControl)(
        "ControlsView", ControlsView)("IncomeBonusScreen", IncomeBonusScreen)("helpNeededText", helpNeededText)(
        "WarehouseScreen", WarehouseScreen)("BuyWorkerScreen", BuyWorkerScreen)("showInGameAtStart", showInGameAtStart)(
        "OnScreenControls", OnScreenControls)("NegotiationsScreen", NegotiationsScreen);
    f("FuelingScreen", FuelingScreen)("WashingProgress", WashingProgress);
    f("JobNegotiationsScreen", JobNegotiationsScreen)("ClaimJobScreen", ClaimJobScreen)("JobDetailsScreen",
                                                                                        JobDetailsScreen);
}

void MainUIManager::Start() {
    // Content may leave the controls out; then the scene is searched for them.
    if (!OnScreenControls && scene()) OnScreenControls = scene()->FindObjectOfType<PlayerControllersUI>(true);
    PlayerInputSystem::e_OnControllerTypeChanged.Add(this, &MainUIManager::OnControllerTypeChanged);
    // Applies the layout already in force, without waiting for the next change event.
    if (const PlayerInputSystem* input = PlayerInputSystem::Instance())
        OnControllerTypeChanged(input->IsAlternativeRotationControllerEnabled);
    // A screen opened before Start ran is kept, even when the in-game display is set to open
    // first.
    if (showInGameAtStart && !CurrentScreen) ShowInGame();
    // Needed when ShowInGame did not run just above: the controls must still be brought in line
    // with the current state.
    ApplyControlsVisibility();
    LocalizationService::SelectedLocaleChanged().Add(this, [this](const std::string&) {
        // A language picked in the settings leaves the line's old-language text behind.
        if (SettingsScreen && SettingsScreen->IsVisible() && BottomMessageScreen) BottomMessageScreen->HideInfo();
    });
}

void MainUIManager::OnControllerTypeChanged(bool alternative) {
    // The controls introduction describes the layout the player has.
    if (!ControlsTutorialScreen) return;
    // The key is changed, not the text, so the introduction is rewritten in the right language
    // after a later language change.
    if (engine::Transform* body = ControlsTutorialScreen->transform()->Find("DragScreen/Body"))
        if (auto* text = body->gameObject()->GetComponent<LocalizedText>())
            text->SetKey(alternative ? "UI_CONTROLS_DRAG" : "UI_CONTROLS_DRAG_TWO_STICKS");
}

// The only writer of CurrentScreen. Switching to the current screen hides and shows it again.
void MainUIManager::ShowScreenOverlap(BaseUIScreen* screen) {
    // This runs for a null screen as well: asking for a full screen that is not set hides the
    // current one and leaves none.
    if (CurrentScreen) CurrentScreen->Hide();
    CurrentScreen = screen;
    if (screen) screen->Show();
    // Must follow the assignment of CurrentScreen, which decides whether the controls may show.
    ApplyControlsVisibility();
}

std::string MainUIManager::CurrentScreenName() const {
    return CurrentScreen ? CurrentScreen->gameObject()->name() : std::string();
}

// ---- full screens ------------------------------------------------------------------------------

void MainUIManager::ShowInGame() { ShowScreenOverlap(ActionsScreen.get()); }

void MainUIManager::ShowComputerScreen() {
    // The tab is chosen before the screen opens, so the computer starts on tab 0 whatever was open
    // last time.
    if (ShopScreen) ShopScreen->ForceTab(0);
    ShowScreenOverlap(ShopScreen.get());
}

// Shared body of the ShowPriceChange overloads below. A further kind of priced item needs its own
// overload there and an Init on the price screen that accepts it.
template <class Item>
void MainUIManager::ShowPriceEditor(const Item* item) {
    // The item is set before the screen is shown, so it does not open on the item edited before.
    if (PriceScreen) PriceScreen->Init(item);
    ShowScreenOverlap(PriceScreen.get());
}

void MainUIManager::ShowPriceChange(const ProductData* item) { ShowPriceEditor(item); }
void MainUIManager::ShowPriceChange(const WashingData* item) { ShowPriceEditor(item); }
void MainUIManager::ShowPriceChange(const GymMachineData* item) { ShowPriceEditor(item); }
void MainUIManager::ShowPriceChange(const FuelType* item) { ShowPriceEditor(item); }

void MainUIManager::ShowDayEnd() {
    // The sound does not depend on the screen: it is requested even when no day-end screen is set.
    PlayNotification();
    ShowScreenOverlap(DayEndScreen.get());
}

void MainUIManager::ShowWelcome() {
    PlayNotification();
    ShowScreenOverlap(WelcomeScreen.get());
}

void MainUIManager::PlayNotification() {
    // Without a sound engine the notification is skipped and the calling method carries on.
    if (SoundEngine* sound = SoundEngine::Instance()) sound->PlayUIClip(UIClipType::NOTIFICATION);
}

// ---- screens on top ----------------------------------------------------------------------------

void MainUIManager::ShowSettings() {
    // Shown over the current screen without replacing it, so closing the settings needs no switch
    // back, and the state of the controls is not touched.
    if (SettingsScreen) SettingsScreen->Show();
}

void MainUIManager::ShowGiveChange(Checkout* at) {
    // The class needs its namespace here because the member of the same name hides it. A screen of
    // that class is given the checkout it serves; one of another class is simply shown, and the
    // checkout is not used.
    if (auto* screen = dynamic_cast<game::GiveChangeScreen*>(GiveChangeScreen.get())) screen->ShowFor(at);
    else if (GiveChangeScreen) GiveChangeScreen->Show();
}

void MainUIManager::ShowTerminal(Checkout* at) {
    // Works as in ShowGiveChange: the checkout reaches the screen only when the cast succeeds.
    if (auto* screen = dynamic_cast<game::TerminalScreen*>(TerminalScreen.get())) screen->ShowFor(at);
    else if (TerminalScreen) TerminalScreen->Show();
}

void MainUIManager::ShowWarehouse() {
    if (WarehouseScreen) WarehouseScreen->Show();
}

void MainUIManager::ShowJobNegotiations(JobClient* client, std::function<void(JobClient*, float)> onAccept,
                                        std::function<void(JobClient*)> onReject) {
    // Without the screen the request is dropped and neither callback is called.
    if (!JobNegotiationsScreen) return;
    JobNegotiationsScreen->Show();
    // The callbacks are handed over to the screen; this class keeps no copy of them.
    JobNegotiationsScreen->SetContext(client, std::move(onAccept), std::move(onReject));
}

void MainUIManager::ShowControls() {
    // Records a wish that outlasts screen changes. If the shop is open the controls stay hidden
    // now and appear once ShowInGame makes the action screen current.
    controlsWanted_ = true;
    ApplyControlsVisibility();
}

void MainUIManager::HideControls() {
    // Withdraws the wish, so a later return to the in-game display does not bring the controls
    // back by itself.
    controlsWanted_ = false;
    ApplyControlsVisibility();
}

bool MainUIManager::AreControlsShown() const {
    // The test of CurrentScreen is not redundant: with no current screen and no action screen both
    // pointers are null, and the comparison alone would report the controls as shown.
    return controlsWanted_ && CurrentScreen && CurrentScreen.get() == ActionsScreen.get();
}

// Works the state out afresh from both conditions and gives the same answer to the view and to the
// control groups. Repeating the call without a change sends the same state again.
void MainUIManager::ApplyControlsVisibility() {
    const bool shown = AreControlsShown();
    if (ControlsView) {
        if (shown) ControlsView->Show();
        else ControlsView->Hide();
    }
    // Hiding the groups also ends a drag that was under way on them.
    if (OnScreenControls) OnScreenControls->OnPlayerObjectStateChanged(shown);
}

// ---- message line ------------------------------------------------------------------------------

void MainUIManager::ShowInteractionInfo(const std::string& label, const std::string& extraLabel, bool left) {
    if (BottomMessageScreen) BottomMessageScreen->ShowInteractionPossible(label, extraLabel, left);
}

void MainUIManager::ShowErrorMessage(const std::string& lab, bool left, float time) {
    if (BottomMessageScreen) BottomMessageScreen->ShowError(lab, left, time);
}

void MainUIManager::HideInteractionInfo() {
    if (BottomMessageScreen) BottomMessageScreen->HideInfo();
}

void MainUIManager::EnqueueMessage(const std::string& text, float seconds) {
    if (TimedMessageScreen) TimedMessageScreen->Enqueue(text, seconds);
}

// ---- in-game display ---------------------------------------------------------------------------

void MainUIManager::ShowAvailableActions(const std::vector<const ActionData*>* actions) {
    if (ActionsScreen) ActionsScreen->ShowActions(actions);
}

void MainUIManager::UpdateAvailableActions(Interactable* interactable) {
    if (!interactable) {
        // Null, not an empty list, stands for having no object to act on.
        ShowAvailableActions(nullptr);
        return;
    }
    // The list is a local, so the pointer passed on is good only for the length of the call; the
    // action screen must not keep it.
    const std::vector<const ActionData*> actions = interactable->GetAvailableActions(InteractionSystem::Instance());
    ShowAvailableActions(&actions);
}

void MainUIManager::ShowEndDayButton(bool flag) {
    // Acts on the button's object directly, whichever screen is current, so the flag is already in
    // place when the in-game display returns.
    if (ActionsScreen && ActionsScreen->EndDayAction) ActionsScreen->EndDayAction->SetActive(flag);
}

void MainUIManager::UpdateDollars(float value) {
    if (CurrencyCounters) CurrencyCounters->UpdateDollars(value);
}

void MainUIManager::UpdatePremium(int value) {
    if (CurrencyCounters) CurrencyCounters->UpdatePremium(value);
}

void MainUIManager::UpdateStoreLevel(int lev, float val) {
    if (StoreLevel) StoreLevel->UpdateValue(lev, val);
}

void MainUIManager::StartLongClick() {
    if (HoldControl) HoldControl->StartHold();
}

void MainUIManager::UpdateLongClick(float val) {
    // Changes the fill only and does not activate the ring, so StartLongClick has to come first.
    if (HoldControl) HoldControl->UpdateVal(val);
}

void MainUIManager::EndLongClick() {
    // May be called with no hold running; it then does nothing.
    if (HoldControl && HoldControl->IsVisible()) HoldControl->EndHold();
}

// ---- next-delivery pop-up ---------------------------------------------------------------------

void MainUIManager::UpdateNextDelivery(std::shared_ptr<CartEntry> entry) {
    if (DeliveryScreen) DeliveryScreen->UpdateNextDelivery(std::move(entry));
}

void MainUIManager::ShowDeliveryReady() {
    // Played even when there is no delivery pop-up to show.
    PlayNotification();
    if (DeliveryScreen) DeliveryScreen->ShowDeliveryReady();
}

// ---- computer store ----------------------------------------------------------------------------

void MainUIManager::InitSections(const std::vector<const SectionData*>& sections) {
    if (ShopScreen) ShopScreen->InitSections(sections);
}

// ---- tutorial panel and help banner ------------------------------------------------------------

void MainUIManager::ShowTutorialMessage(const std::string& title, const std::string& lab) {
    if (!TutorialScreen) return;
    // A panel of this class lays out the message itself. For another screen class the texts are
    // written straight into its children named "Title" and "Body".
    if (auto* panel = dynamic_cast<TutorialMessageScreen*>(TutorialScreen.get())) {
        panel->ShowMessage(title, lab);
        return;
    }
    // The texts arrive localized: the panel's own key must not write over them.
    const auto write = [this](const char* child, const std::string& text) {
        engine::Transform* t = TutorialScreen->transform()->Find(child);
        // A panel may lack either child; that text is left out and the rest is still written.
        if (!t) return;
        if (auto* key = t->gameObject()->GetComponent<LocalizedText>()) key->SetEnabled(false);
        if (auto* label = t->gameObject()->GetComponent<engine::ui::Text>()) label->SetText(text);
    };
    write("Title", title);
    write("Body", lab);
    // Comes after both writes, so the panel does not open with the previous message.
    TutorialScreen->Show();
}

void MainUIManager::HideTutorial() {
    if (TutorialScreen) TutorialScreen->Hide();
}

// The number passed in is not used. Each call starts the banner's 3 seconds again.
void MainUIManager::ShowClientNeedHelpInfo(int) {
    if (!ClientNeedHelpInfo) return;
    // The earlier timer must be stopped, or it would cut the new showing short: with a second call
    // 2 s after the first, the banner would go after 1 s instead of 3.
    if (delayedHideClientNeedHelpInfoRoutine) StopCoroutine(delayedHideClientNeedHelpInfoRoutine);
    ClientNeedHelpInfo->Hide(true);
    ClientNeedHelpInfo->Show();
    // The handle is kept so that the next call can stop this timer.
    delayedHideClientNeedHelpInfoRoutine = StartCoroutine(ScheduledHideClientNeedHelpInfo());
}

// Waits out the banner's time and hides it, unless ShowClientNeedHelpInfo stops the routine first.
engine::Routine MainUIManager::ScheduledHideClientNeedHelpInfo() {
    co_await engine::Wait{3.f};
    // Tested again, because the banner may have gone during the wait.
    if (ClientNeedHelpInfo) ClientNeedHelpInfo->Hide();
    // The routine is ending, so its handle is cleared and the next call finds nothing to stop.
    delayedHideClientNeedHelpInfoRoutine = {};
}

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::MainUIManager)
