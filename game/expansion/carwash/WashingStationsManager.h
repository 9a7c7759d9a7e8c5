#pragma once
// The car wash: its washing bays, its cleaning fluids (in a fixed order, each fluid's id
// being its place in the list; the wash itself always uses fluid 0) and the price of a
// wash. A bay is set up by Init, which nothing in the game scene calls: the car wash does
// not open in this game. A scene that shows a bay on its own switches InitOnStart on.
#include <vector>

#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "game/core/Singleton.h"

namespace game {

class CleaningFluidType;
class WashingData;
class WashingStation;

class WashingStationsManager : public Singleton<WashingStationsManager> {
    ENGINE_COMPONENT(WashingStationsManager)
public:
    static inline engine::Event<const CleaningFluidType*> CleaningFluidAmountChanged;
    // A filler truck has unloaded.
    static inline engine::Event<> WashingStationEndFilling;

    engine::Ref<engine::GameObject> washingStationsContainer;
    // The catalogue's fluids unless the scene lists ids.
    std::vector<const CleaningFluidType*> cleaningFluidTypes;
    // The catalogue's washing price unless the scene names one by id.
    const game::WashingData* WashingData = nullptr;
    // The container's bays at creation, in hierarchy order.
    std::vector<engine::Ref<WashingStation>> washingStations;
    bool InitOnStart = false;

    WashingStationsManager();
    void Configure(engine::Fields& f) override;

    const std::vector<const CleaningFluidType*>& CleaningFluidTypes() const { return cleaningFluidTypes; }
    void Init();
    // A bay drawn at random; none without bays.
    WashingStation* GetWashingStation() const;
    // The amount of the fluid at that place in the list; 0, logged, for a place outside it.
    float GetCleaningFluidAmount(int productId) const;
    void IncreaseCleaningFluidAmount(int productId, int amount);
    void DecreaseCleaningFluidAmount(int productId, int amount);

protected:
    void AwakeSingleton() override;
    void Start() override;

private:
    const CleaningFluidType* FluidById(int productId) const;
};

}  // namespace game
