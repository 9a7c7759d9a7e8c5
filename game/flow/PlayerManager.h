#pragma once
// Owns the income bonus: a timed percentage added to every booked income, kept in the
// save, announced when it starts and when it ends; and decides when the bonus offer opens.
#include "engine/events/Event.h"
#include "game/core/Singleton.h"
#include "game/save/IncomeBonusDatabox.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class PlayerObject;

class PlayerManager : public Singleton<PlayerManager> {
    ENGINE_COMPONENT(PlayerManager)
public:
    static inline engine::Event<> IncomeBonusEnabled;
    static inline engine::Event<> IncomeBonusDisabled;

    int _premiumIncomeBoostCost = 20;
    float _incomeBonusTimeout = 180.f;

    // The first-person body, and a spawn point nothing reads.
    engine::Ref<PlayerObject> _playerObject;
    engine::Ref<engine::GameObject> _playerSpawnPos;

    void Configure(engine::Fields& f) override;

    PlayerObject* GetPlayerObject() const { return _playerObject.get(); }
    engine::GameObject* GetPlayerSpawnPos() const { return _playerSpawnPos.get(); }
    // The body glides to dest, then the controls are locked or unlocked.
    void MovePlayerToFixedPosition(engine::Transform* dest, bool lockControls);
    // Locks the body and hides the on-screen controls, or the other way round.
    void SetLockControls(bool lockControls);

    // The saved percentage while the bonus runs, else 0.
    float GetIncomeBonusPercentage() const;
    float GetIncomeBonusMultiplier() const { return GetIncomeBonusPercentage() / 100.f; }
    IncomeBonusDatabox GetIncomeBonusData() const;
    void EnableIncomeBonus(int bonusLengthInSeconds, float bonusValue);
    void SpeedUpTimeout() { _currentIncomeBonusTimeout = 1.f; }
    int GetPremiumIncomeBoostCost() const { return _premiumIncomeBoostCost; }
    bool CheckIfPlayerCanBuy(int price, bool isPremiumCurrency) const;
    // Whether the offer screen was opened by the countdown in this run.
    bool OfferShown() const { return offerShown_; }

protected:
    void Start() override;
    void Update() override;

private:
    void GameManagerOnInitialized();
    void CheckIfIncomeBonusDisabled();
    void HandleIncomeBonus();
    bool CheckIfCanShowIncomeBoost() const;

    float _currentIncomeBonusTimeout = 0;
    bool init = false;
    bool lastBonusActive = false;
    bool offerShown_ = false;
};

}  // namespace game
