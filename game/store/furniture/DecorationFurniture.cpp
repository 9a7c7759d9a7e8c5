/*
 * Hands the piece to DataSaver as a decoration; without a saver the call does nothing.
 */
#include "game/store/furniture/DecorationFurniture.h"

#include "game/save/DataSaver.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::DecorationFurniture)

void DecorationFurniture::SaveData(bool force) {
    if (DataSaver* saver = DataSaver::Instance()) saver->SaveDecoration(this, force);
}

}  // namespace game
