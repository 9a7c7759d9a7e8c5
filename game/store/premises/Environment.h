#pragma once
// The registry of the premises: the store, the box spawner, the templates other parts
// copy into the scene, the placing materials and the two store lights. It keeps every
// price label by product, dims the lights as the day runs out, creates delivery boxes,
// writes the boxes lying on the floor into the save and rebuilds them at start-up.
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "game/core/Singleton.h"
#include "game/flow/ISavable.h"

namespace engine {
class GameObject;
class Light;
struct Material;
}  // namespace engine

namespace game {

class CardboxGeneral;
struct CardboxDatabox;
class Furniture;
class GeneralProduct;
class GrabbedObject;
class ObjectSpawner;
class PriceLabel;
class ProductData;
class Store;

class Environment : public Singleton<Environment>, public ISavable {
    ENGINE_COMPONENT(Environment)
public:
    // Physics steps run by hand to settle the floor boxes at start-up.
    static constexpr int settleStepsAfterMove = 30;
    static constexpr int settleStepsAtEnd = 50;
    // A saved box outside (0, maxSavedBoxHeight) fell through or flew off: it goes to the safe area.
    static constexpr float maxSavedBoxHeight = 1.5f;
    // Nor can a box lie farther out than this from the world's origin.
    static constexpr float farthestSavedBox = 10000.f;

    engine::Ref<ObjectSpawner> CardboxSpawner;
    engine::Prefab PriceTemplate;
    engine::Prefab CashTemplate;
    std::vector<engine::Prefab> CardTemplates;
    std::vector<engine::Prefab> GymBandTemplates;
    std::shared_ptr<engine::Material> PlacingFurnitureMaterial;
    std::shared_ptr<engine::Material> PlacingFailFurnitureMaterial;
    engine::Prefab InfoTemplate;
    engine::Ref<engine::Light> MainLight;
    engine::Ref<engine::Light> SecondLight;
    engine::Prefab PickedVehicleEffect;
    engine::Prefab DollarSignModel;
    engine::Prefab WarningSignModel;
    engine::Prefab ClientCloudModel;
    engine::Prefab ClientWaitForJobCompleteTimerModel;
    float dayLightTemp = 5000;
    float nightLightTemp = 3000;
    float dayLightIntense = 3;
    float secondLightIntense = 2;
    std::map<const ProductData*, std::vector<engine::Ref<PriceLabel>>> priceLabels;
    engine::Ref<game::Store> Store;
    float floatLastTime = 0;
    // The main light's colour temperature now, kelvin; its colour is the scene colour
    // tinted by it.
    float mainLightTemperature = 5000;
    // Physics steps run by hand so far (the floor-box load).
    int simulatedSteps = 0;

    void Configure(engine::Fields& f) override;

    engine::GameObject* CreateInfo(const engine::Vec3& pos);
    engine::GameObject* CreateCash();
    engine::GameObject* CreateCard();
    engine::GameObject* CreateGymBand();
    PriceLabel* CreatePrice();

    void AddPriceLabel(const ProductData* pd, PriceLabel* pl);
    void RemovePriceLabel(const ProductData* pd, PriceLabel* pl);
    void UpdatePrices(const ProductData* pd, float val);
    void TurnPriceColliders(bool flag);

    bool IsMarketaOpen() const;
    void SetMarketaOpen(bool flag);
    bool AreMoreProductsToCheckout() const;

    void UpdateToTime(float dayFactor);
    // The colour of a black body at this temperature, brightest channel 1.
    static engine::Color ColorOfTemperature(float kelvin);

    CardboxGeneral* SpawnCardbox(const engine::Prefab& cardboxTemplate, const GeneralProduct* prod, int num);
    CardboxGeneral* SpawnCardbox(const engine::Prefab& cardboxTemplate, const GeneralProduct* prod, int num,
                                 const engine::GameObject* point);
    CardboxGeneral* SpawnSingleCardbox(const GeneralProduct* pd);
    // The boxes lying on the floor in hierarchy order, then the carried one; boxes on their
    // way out of the world are not among them.
    std::vector<CardboxGeneral*> GetAllCardboxes() const;
    void SaveCardboxes(bool force);
    void LoadCardboxes();
    void RunSimulation(int num);
    void DestroyAllCardboxesAndSave();
    void SaveData(bool force) override;

    void OnNewFurniturePlaced(Furniture* furniture, bool newOne);
    void OnGrabbedGet(GrabbedObject* obj);
    void OnGrabbedLeft(GrabbedObject* obj);

protected:
    void Start() override;

private:
    CardboxGeneral* InitSpawned(engine::GameObject* copy, const engine::Prefab& cardboxTemplate,
                                const GeneralProduct* prod, int num);
    void LoadCardbox(const CardboxDatabox& record);
    engine::GameObject* Copy(const engine::Prefab& objectTemplate);

    engine::Color mainLightFilter_ = engine::Color::White();
};

}  // namespace game
