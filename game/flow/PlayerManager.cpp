/*
 * Keeps the timed income bonus and the countdown to its offer screen, and moves or locks the
 * player's body on request. The bonus itself lives in the save: each query fetches it through
 * DataSaver and compares its end date with the clock. Start subscribes to the game manager's
 * initialization, and until that event arrives Update does nothing. After it, each frame first
 * looks for a bonus that has just ended and then advances the offer countdown.
 */
#include "game/flow/PlayerManager.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/time/DateTime.h"
#include "engine/time/Time.h"
#include "game/flow/GameManager.h"
#include "game/player/PlayerObject.h"
#include "game/save/DataSaver.h"
#include "game/ui/BaseUIScreen.h"
#include "game/ui/MainUIManager.h"
#include "game/ui/screens/IncomeBonusScreen.h"

namespace game {

void PlayerManager::Configure(engine::Fields& f) {
    f("_premiumIncomeBoostCost", _premiumIncomeBoostCost)("_incomeBonusTimeout", _incomeBonusTimeout)(
        "_playerObject", _playerObject)("_playerSpawnPos", _playerSpawnPos);
}

void PlayerManager::MovePlayerToFixedPosition(engine::Transform* dest, bool lockControls) {
    if (_playerObject) _playerObject->MoveTo(dest);
    SetLockControls(lockControls);
}

void PlayerManager::SetLockControls(bool lockControls) {
    GameManager* gm = GameManager::Instance();
    MainUIManager* ui = gm ? gm->mainUIManager.get() : nullptr;
    if (lockControls) {
        if (_playerObject) _playerObject->LockControls();
        if (ui) ui->HideControls();
    } else {
        if (_playerObject) _playerObject->UnlockControls();
        if (ui) ui->ShowControls();
    }
}

void PlayerManager::Start() {
    _currentIncomeBonusTimeout = _incomeBonusTimeout;
    GameManager::Initialized.Add(this, &PlayerManager::GameManagerOnInitialized);
}

IncomeBonusDatabox PlayerManager::GetIncomeBonusData() const {
    DataSaver* saver = DataSaver::Instance();
    return saver ? saver->GetIncomeBonusData() : IncomeBonusDatabox{};
}

float PlayerManager::GetIncomeBonusPercentage() const {
    const IncomeBonusDatabox bonus = GetIncomeBonusData();
    // The end date itself already counts as over: at that very moment the result is 0.
    return engine::Clock::Now() < bonus.BonusEndDate ? bonus.BonusPercentage : 0.f;
}

void PlayerManager::EnableIncomeBonus(int bonusLengthInSeconds, float bonusValue) {
    DataSaver* saver = DataSaver::Instance();
    if (!saver) return;
    // Counted from now, not from the end of a running bonus: 600 seconds granted with 300 left ask
    // for an end 600 seconds away, not 900.
    saver->SetIncomeBonus(engine::Clock::Now().AddSeconds(bonusLengthInSeconds), bonusValue);
    IncomeBonusEnabled.Raise();
}

bool PlayerManager::CheckIfPlayerCanBuy(int price, bool isPremiumCurrency) const {
    DataSaver* saver = DataSaver::Instance();
    if (!saver) return false;
    return isPremiumCurrency ? saver->GetPremium() >= price : saver->GetDollars() >= static_cast<float>(price);
}

// Announces the state found in the save. lastBonusActive stays false here, so a bonus that is off
// is not announced a second time by the first Update.
void PlayerManager::GameManagerOnInitialized() {
    if (GetIncomeBonusPercentage() > 0) IncomeBonusEnabled.Raise();
    else IncomeBonusDisabled.Raise();
    init = true;
}

void PlayerManager::Update() {
    if (!init) return;
    CheckIfIncomeBonusDisabled();
    HandleIncomeBonus();
}

void PlayerManager::CheckIfIncomeBonusDisabled() {
    const float p = GetIncomeBonusPercentage();
    if (!(p > 0) && lastBonusActive) {
        engine::Log::Info("CheckIfIncomeBonusDisabled became disable");
        IncomeBonusDisabled.Raise();
    }
    lastBonusActive = p > 0;
}

void PlayerManager::HandleIncomeBonus() {
    DataSaver* saver = DataSaver::Instance();
    // The countdown stands still until the save is loaded and the tutorial has reached step 16.
    if (!saver || !saver->IsDataLoaded() || saver->GetTutorialStep() <= 15) return;
    if (_currentIncomeBonusTimeout > 0) {
        _currentIncomeBonusTimeout -= engine::Time::deltaTime();
        return;
    }
    // The countdown stays at or below zero here, so the question is asked again next frame.
    if (!CheckIfCanShowIncomeBoost()) return;
    GameManager* gm = GameManager::Instance();
    if (gm && gm->mainUIManager && gm->mainUIManager->IncomeBonusScreen) gm->mainUIManager->IncomeBonusScreen->Show();
    offerShown_ = true;
    // Near this value floats lie 128 apart, so subtracting a frame's time changes nothing: the
    // countdown stays up until SpeedUpTimeout sets it to 1.
    _currentIncomeBonusTimeout = 2147483648.f;
}

bool PlayerManager::CheckIfCanShowIncomeBoost() const {
    const IncomeBonusDatabox bonus = GetIncomeBonusData();
    // The minimum date stands for no earlier bonus, and then neither the day's wait nor the 300
    // seconds of running time apply.
    if (bonus.BonusEndDate == engine::DateTime::Min()) return true;
    return engine::Clock::Now().SecondsSince(bonus.BonusEndDate) >= 24.0 * 3600.0 &&
           engine::Time::realtimeSinceStartup() > 300.f;
}

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::PlayerManager)
