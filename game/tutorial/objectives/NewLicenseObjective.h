#pragma once
// Any product licence bought; optionally passed once every licence is owned.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/tutorial/PlayerObjective.h"

namespace game {
class ProductLicenseData;

class NewLicenseObjective : public PlayerObjective {
    ENGINE_COMPONENT(NewLicenseObjective)
public:
    bool checkIfAllLicensedUnlocked = false;

    void Configure(engine::Fields& f) override;
    void SetActive() override;
    void HandleDone() override;
    // Every licence of the product manager is owned.
    static bool AllLicencesUnlocked();

private:
    void OnNewLicenseBought(const ProductLicenseData* license);
};

}  // namespace game
