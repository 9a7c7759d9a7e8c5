#pragma once
// One way of training on a machine: the clip the customer's model plays meanwhile (its
// index in the model's clip list) and how long the training lasts.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace game {

class GymMachineTrainingTypeData {
public:
    void Load(const nlohmann::json& fields, std::vector<std::string>& problems);

    const std::string& AssetName() const { return assetName; }
    int NpcAnimationIndex() const { return npcAnimationIndex; }
    float TrainingTime() const { return trainingTime; }

private:
    std::string assetName;
    int npcAnimationIndex = 1;
    float trainingTime = 10.f;
};

}  // namespace game
