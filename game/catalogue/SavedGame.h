#pragma once
// The catalogue's one door to the save. Before the save service exists (tools, tests,
// the first frames of start-up) reads answer as a new save would: level 0, no sections,
// no licences, no prices; writes are refused with a log line rather than lost silently.
namespace game {

class SavedGame {
public:
    static int StoreLevel();
    static int StoreEnlargements();
    static bool IsLicenseUnlocked(int licenseId);
    static void SetLicenseUnlocked(int licenseId);
    // 0 when no price is stored.
    static float ProductPrice(int productId);
    static void SetProductPrice(int productId, float price);
};

}  // namespace game
