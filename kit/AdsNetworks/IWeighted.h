#pragma once
// Anything drawn or ordered by a weight: a readable `Weight` that converts to double.
// A weight that is negative or not a finite number counts as 0, so one bad entry can
// neither skew a draw nor break an ordering.
#include <cmath>
#include <concepts>

namespace pivra::AdsNetworks {

template <class T>
concept IWeighted = requires(const T& item) {
    { item.Weight } -> std::convertible_to<double>;
};

inline double EffectiveWeight(double weight) { return std::isfinite(weight) && weight > 0 ? weight : 0.0; }

}  // namespace pivra::AdsNetworks
