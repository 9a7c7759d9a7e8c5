#pragma once
// A gym machine as the catalogue holds it: furniture of a kind that customers wish for,
// with the trainings it offers and the price a customer pays for one use, measured in
// the price editor against the market's price of a use. The gym does not open in this
// game, so the use price cannot change: a price set in the editor is not kept, and the
// bill at the checkout always adds the asset's own use price.
#include <string>
#include <vector>

#include "game/catalogue/FurnitureData.h"

namespace game {

class GymMachineTrainingTypeData;
class GymMachineTypeData;
class LicenseData;
class ProductProducerData;

class GymMachineData : public FurnitureData {
public:
    static constexpr float MaxPriceFactor = 1.5f;

    const GymMachineTypeData* GymMachineType() const { return gymMachineType; }
    const std::vector<const GymMachineTrainingTypeData*>& TrainingTypesData() const { return trainingTypesData; }
    float UsePrice() const { return usePrice; }
    const ProductProducerData* ProducerData() const { return producerData; }
    float MarketUsePrice() const { return marketUsePrice; }
    float PremiumPriceFactor() const { return premiumPriceFactor; }
    float ExtraPremiumPriceChangePriceMultiplier() const { return extraPremiumPriceChangePriceMultiplier; }
    // The licence that lists the machine, once the gym's catalogue listing has set it.
    const LicenseData* License() const { return license; }
    void SetLicense(const LicenseData* value) const { license = value; }

    // The producer's name as stored; empty without a producer.
    std::string GetProducerName() const;
    // Its own licence when it has one, else the furniture rule.
    bool IsUnlocked() const override;
    float MyStorePrice() const { return usePrice; }
    void SetMyStorePrice(float) const {}
    // Nothing reads these two yet: a use at the market's price against the machine's own,
    // and how many uses at the market's price pay the machine back.
    float refundRatio() const { return marketUsePrice / usePrice; }
    float refundInUses() const { return GetPrice() / marketUsePrice; }

protected:
    void ReadFields(AssetReader& read) override;

private:
    friend class Catalogue;

    const GymMachineTypeData* gymMachineType = nullptr;
    std::vector<const GymMachineTrainingTypeData*> trainingTypesData;
    float usePrice = 2.f;
    const ProductProducerData* producerData = nullptr;
    float marketUsePrice = 2.99f;
    float premiumPriceFactor = 1.01f;
    float extraPremiumPriceChangePriceMultiplier = 1.f;
    mutable const LicenseData* license = nullptr;
};

}  // namespace game
