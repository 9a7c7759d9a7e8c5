#pragma once
// The delivery box of a gym machine. Nothing sells gym machines in this game, so the box
// only holds what it would deliver.
#include "game/store/boxes/CardboxGeneral.h"

namespace game {

class GymMachineData;

class CardboxGymMachine : public CardboxGeneral {
    ENGINE_COMPONENT(CardboxGymMachine)
public:
    const GymMachineData* currentGymMachineData = nullptr;
    bool hasGymMachine = true;
};

}  // namespace game
