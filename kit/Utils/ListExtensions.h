#pragma once
// A uniform pick from any indexable list, drawn from the engine's one random generator,
// so it advances the sequence every other user of that generator sees.
#include <cstddef>

#include "engine/random/Random.h"

namespace pivra::Utils {

class ListExtensions {
public:
    // The default value of T (null for pointers, the empty record for records) when the
    // list is absent or empty.
    template <class List>
    static auto RandomItem(const List* list) -> typename List::value_type {
        if (!list) return typename List::value_type{};
        return RandomItem(*list);
    }
    template <class List>
    static auto RandomItem(const List& list) -> typename List::value_type {
        if (list.empty()) return typename List::value_type{};
        const int index = engine::Random::Range(0, static_cast<int>(list.size()));
        return list[static_cast<std::size_t>(index)];
    }
};

}  // namespace pivra::Utils
