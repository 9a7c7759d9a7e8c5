#pragma once
// A draw in proportion to weight, from the engine's one random generator: r in
// [0, total), then the first item whose running sum passes r. Zero, negative and
// non-finite weights are never drawn; with no positive weight there is no pick.
#include <random>
#include <span>
#include <vector>

#include "engine/random/Random.h"
#include "kit/AdsNetworks/IWeighted.h"

namespace pivra::AdsNetworks {

template <IWeighted T>
class RandomWeightedPicker {
public:
    explicit RandomWeightedPicker(std::span<const T> items) : _items(items.begin(), items.end()) {
        for (const auto& item : _items) _totalWeight += EffectiveWeight(item.Weight);
    }

    // Null when nothing can be drawn.
    const T* Next() const {
        if (!(_totalWeight > 0)) return nullptr;
        double r = std::uniform_real_distribution<double>(0.0, _totalWeight)(engine::Random::Generator());
        const T* lastPositive = nullptr;
        for (const auto& item : _items) {
            const double weight = EffectiveWeight(item.Weight);
            if (weight <= 0) continue;
            lastPositive = &item;
            r -= weight;
            if (r < 0) return &item;
        }
        // Rounding in the running sum can leave r a hair above 0 after the last item.
        return lastPositive;
    }

    double TotalWeight() const { return _totalWeight; }

private:
    std::vector<T> _items;
    double _totalWeight = 0;
};

}  // namespace pivra::AdsNetworks
