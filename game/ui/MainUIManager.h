#pragma once
// The one scene object that holds every screen and display widget of the game. Game
// logic calls its show and update operations or reaches a screen through its fields.
// Its only state is which full screen is current: the in-game display, the computer
// store, the price editor, the day-end panel or the welcome panel. Switching to one
// hides the one before; every other screen opens on top and closes itself.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/routine/Routine.h"

namespace engine::ui {
class Canvas;
class Text;
class View;
}  // namespace engine::ui

namespace game {

class ActionData;
class ActionsScreen;
class BaseUIScreen;
class BuyWorkerScreen;
class CartEntry;
class Checkout;
class CurrencyCounters;
class DayEndScreen;
class DialogScreen;
class EditPriceScreen;
class FuelType;
class FuelingScreen;
class GymMachineData;
class IncomeBonusScreen;
class SettingsScreen;
class WarehouseScreen;
class WashingData;
class WashingProgressUI;
class HoldControl;
class Interactable;
class MessageScreen;
class NegotiationsScreen;
class JobClient;
class JobNegotiationsScreen;
class ClaimJobScreen;
class JobDetailsScreen;
class PlayerControllersUI;
class NextDeliveryScreen;
class ProductData;
class SectionData;
class ShopScreen;
class StoreLevelView;
class TimedMessageScreen;

class MainUIManager : public engine::Component {
    ENGINE_COMPONENT(MainUIManager)
public:
    engine::Ref<engine::ui::Canvas> MainCanvas;
    engine::Ref<BaseUIScreen> CurrentScreen;
    engine::Ref<engine::ui::View> BlackFade;
    engine::Ref<game::ActionsScreen> ActionsScreen;
    // The screens whose own content comes later are held as plain screens.
    engine::Ref<game::ShopScreen> ShopScreen;
    engine::Ref<EditPriceScreen> PriceScreen;
    engine::Ref<game::CurrencyCounters> CurrencyCounters;
    engine::Ref<BaseUIScreen> GiveChangeScreen;
    engine::Ref<BaseUIScreen> TerminalScreen;
    engine::Ref<MessageScreen> BottomMessageScreen;
    engine::Ref<NextDeliveryScreen> DeliveryScreen;
    engine::Ref<BaseUIScreen> TutorialScreen;
    engine::Ref<BaseUIScreen> QuestScreen;
    engine::Ref<BaseUIScreen> WelcomeScreen;
    engine::Ref<game::DayEndScreen> DayEndScreen;
    engine::Ref<engine::ui::View> ClientNeedHelpInfo;
    engine::Ref<game::TimedMessageScreen> TimedMessageScreen;
    engine::Ref<StoreLevelView> StoreLevel;
    engine::Ref<game::SettingsScreen> SettingsScreen;
    engine::Ref<BaseUIScreen> ControlsTutorialScreen;
    engine::Ref<game::DialogScreen> DialogScreen;
    engine::Ref<game::HoldControl> HoldControl;
    engine::Ref<BaseUIScreen> ControlsView;
    engine::Ref<game::IncomeBonusScreen> IncomeBonusScreen;
    engine::Ref<engine::ui::Text> helpNeededText;
    engine::Ref<game::WarehouseScreen> WarehouseScreen;
    engine::Ref<game::BuyWorkerScreen> BuyWorkerScreen;
    engine::Ref<game::NegotiationsScreen> NegotiationsScreen;
    engine::Ref<game::FuelingScreen> FuelingScreen;
    engine::Ref<WashingProgressUI> WashingProgress;
    engine::Ref<game::JobNegotiationsScreen> JobNegotiationsScreen;
    engine::Ref<game::ClaimJobScreen> ClaimJobScreen;
    engine::Ref<game::JobDetailsScreen> JobDetailsScreen;
    engine::RoutineHandle delayedHideClientNeedHelpInfoRoutine;
    // A scene without the start-up chain (the test room) opens on the in-game display.
    bool showInGameAtStart = false;
    // The on-screen sticks and drag area (the scene's own when not set).
    engine::Ref<PlayerControllersUI> OnScreenControls;

    void Configure(engine::Fields& f) override;

    // ---- full screens (each hides the current one)
    void ShowInGame();
    void ShowComputerScreen();
    // The price editor for the item (none: an empty editor that only closes).
    void ShowPriceChange(const ProductData* item);
    void ShowPriceChange(const WashingData* item);
    void ShowPriceChange(const GymMachineData* item);
    void ShowPriceChange(const FuelType* item);
    void ShowDayEnd();
    void ShowWelcome();

    // ---- screens on top
    void ShowSettings();
    // The payment screens take the checkout whose payment they serve.
    void ShowGiveChange(Checkout* at = nullptr);
    void ShowTerminal(Checkout* at = nullptr);
    void ShowWarehouse();
    // The offer of a workshop job, answered through the two actions.
    void ShowJobNegotiations(JobClient* client, std::function<void(JobClient*, float)> onAccept,
                             std::function<void(JobClient*)> onReject);
    // The player's controls (the sticks, the drag area and their view), as the player
    // lock wants them; they are drawn only while the in-game display is the current
    // screen, since the full screens need the touches they would take.
    void ShowControls();
    void HideControls();
    bool AreControlsShown() const;

    // ---- message line
    void ShowInteractionInfo(const std::string& label, const std::string& extraLabel, bool left);
    void ShowErrorMessage(const std::string& lab, bool left, float time);
    void HideInteractionInfo();
    void EnqueueMessage(const std::string& text, float seconds);

    // ---- in-game display
    // None hides the action buttons.
    void ShowAvailableActions(const std::vector<const ActionData*>* actions);
    // The actions the object offers the interaction system now; none hides the buttons.
    void UpdateAvailableActions(Interactable* interactable);
    void ShowEndDayButton(bool flag);
    void UpdateDollars(float value);
    void UpdatePremium(int value);
    void UpdateStoreLevel(int lev, float val);
    void StartLongClick();
    void UpdateLongClick(float val);
    void EndLongClick();

    // ---- next-delivery pop-up
    // The running order, none when the queue is empty.
    void UpdateNextDelivery(std::shared_ptr<CartEntry> entry);
    void ShowDeliveryReady();

    // ---- computer store
    void InitSections(const std::vector<const SectionData*>& sections);

    // ---- tutorial panel and help banner
    void ShowTutorialMessage(const std::string& title, const std::string& lab);
    void HideTutorial();
    // Shows the banner afresh and hides it 3 s after the last call; the type is not read.
    void ShowClientNeedHelpInfo(int helpType);

    // The current screen's object name, empty when none ("ActionsScreen", "WelcomeScreen"...).
    std::string CurrentScreenName() const;

protected:
    void Start() override;

private:
    void PlayNotification();
    void ApplyControlsVisibility();
    void OnControllerTypeChanged(bool alternative);
    bool controlsWanted_ = true;
    void ShowScreenOverlap(BaseUIScreen* screen);
    template <class Item>
    void ShowPriceEditor(const Item* item);
    engine::Routine ScheduledHideClientNeedHelpInfo();
};

}  // namespace game
