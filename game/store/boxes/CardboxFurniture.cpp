/*
 * Turns opening the box into a furniture placement. Open plays the lid clip and starts a short
 * coroutine; when its wait ends, the box leaves the player's hands, sinks and shrinks, and
 * FurnitureManager receives the product, the position and the box itself. The spawnScheduled flag
 * ties the two steps together, so closing and reopening during the wait starts no second
 * coroutine.
 */
#include "game/store/boxes/CardboxFurniture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/catalogue/FurnitureData.h"
#include "game/interaction/InteractionSystem.h"
#include "game/store/boxes/CardboxAnimation.h"
#include "game/store/furniture/FurnitureManager.h"
#include "game/store/premises/Environment.h"
#include "game/store/premises/ObjectSpawner.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::CardboxFurniture)

void CardboxFurniture::Init(const GeneralProduct* prod, int number) {
    // The cast gives null for a product of another kind, and the coroutine tests for that again
    // before it uses the pointer.
    currentFurnitureData = dynamic_cast<const FurnitureData*>(prod);
    if (!currentFurnitureData)
        engine::Log::Error("furniture box {} holds no furniture: its product is not furniture", gameObject()->name());
    if (number == 0) hasFurniture = false;
}

const GeneralProduct* CardboxFurniture::GetProductData() const { return currentFurnitureData; }

std::optional<std::string> CardboxFurniture::GetInfo(InteractionSystem*) {
    if (hasFurniture && closed) return std::string("Open the box to place a new piece of furniture");
    return std::string("Throw the box in the trash");
}

void CardboxFurniture::Open() {
    if (!closed) return;
    if (Animation) Animation->Play("Open");
    closed = false;
    if (hasFurniture && !spawnScheduled) {
        spawnScheduled = true;
        StartCoroutine(ScheduledSpawnFurniture(spawnDelay));
    }
}

engine::Routine CardboxFurniture::ScheduledSpawnFurniture(float t) {
    co_await engine::Wait{t};
    FurnitureManager* furniture = FurnitureManager::Instance();
    // Without a model to place the box keeps its piece, rather than vanish with it.
    if (!furniture || !currentFurnitureData || !currentFurnitureData->ProductModel()) {
        engine::Log::Error("furniture box {}: its piece has no model to place", gameObject()->name());
        // Clearing the flag lets a later close and open try the placement again.
        spawnScheduled = false;
        co_return;
    }
    // The hold ends before the box gets its new parent and its tweens.
    if (InteractionSystem* system = InteractionSystem::Instance()) system->ResetGrabbed();
    Environment* env = Environment::Instance();
    if (env && env->CardboxSpawner) transform()->SetParent(env->CardboxSpawner->transform(), true);
    const engine::Vec3 at = transform()->position();
    engine::tween::DOMove(transform(), at - engine::Vec3{0, 1, 0}, 0.5f);
    // The shrink waits 0.2 s and takes 0.3 s, so it ends together with the 0.5 s sink.
    engine::tween::DOScale(transform(), 0.f, 0.3f).SetDelay(0.2f);
    furniture->SpawnFurnitureForPlacement(currentFurnitureData, at, this);
}

}  // namespace game
