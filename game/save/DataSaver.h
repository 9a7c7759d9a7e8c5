#pragma once
// The save service: the one holder of the save document. Only the operations the
// catalogue reads and writes through are declared here so far; the service itself
// (files, layout, the other typed operations) joins this class.
#include "game/core/Singleton.h"

namespace game {

class DataSaver : public Singleton<DataSaver> {
    ENGINE_COMPONENT(DataSaver)
public:
    int GetStoreLevel();
    int GetStoreEnlargements();
    bool IsLicenseUnlocked(int id);
    void SetLicenseUnlocked(int id);
    float GetProductPrice(int productId);
    void SetProductPrice(int productID, float val);
};

}  // namespace game
