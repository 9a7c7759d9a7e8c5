#pragma once

namespace game {

// Something whose state goes into the save: put it there, and with `force` also write
// the save to disk at once.
class ISavable {
public:
    virtual ~ISavable() = default;
    virtual void SaveData(bool force) = 0;
};

}  // namespace game
