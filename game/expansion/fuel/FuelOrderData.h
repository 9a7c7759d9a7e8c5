#pragma once
// One orderable tanker delivery of a fuel: how much it brings, who supplies it, what it
// costs (its unit price) and how long it takes to come. The licence that lists it is a
// run-time link the fuel supply sets.
#include <string>

#include "game/catalogue/GeneralProduct.h"

namespace game {

class FuelType;
class LicenseData;
class ProductProducerData;

class FuelOrderData : public GeneralProduct {
public:
    const game::FuelType* FuelType() const { return fuelType; }
    // The amount delivered, cut to whole units.
    int Capacity() const { return static_cast<int>(capacity); }
    float RawCapacity() const { return capacity; }
    float MinDeliveryTime() const { return minDeliveryTime; }
    float MaxDeliveryTime() const { return maxDeliveryTime; }
    const ProductProducerData* ProducerData() const { return producerData; }

    // The localised delivery name.
    std::string GetName() const override;
    // The description with {0} = the whole capacity and {1} = the fuel's name.
    std::string GetDescription() const;
    std::string GetProducerName() const;
    float GetRandomDeliveryTime() const;

    const LicenseData* License() const { return license; }
    void SetLicense(const LicenseData* value) const { license = value; }

protected:
    void ReadFields(AssetReader& read) override;

    const game::FuelType* fuelType = nullptr;
    std::string fuelName;
    float capacity = 0;
    const ProductProducerData* producerData = nullptr;
    float minDeliveryTime = 60;
    float maxDeliveryTime = 120;
    std::string descriptionKey;

private:
    friend class Catalogue;
    mutable const LicenseData* license = nullptr;
};

}  // namespace game
