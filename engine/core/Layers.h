#pragma once
// The 32 layers of scene objects and their names.
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

using LayerMask = uint32_t;

class Layers {
public:
    static constexpr int Count = 32;
    static constexpr LayerMask All = 0xFFFFFFFFu;
    static void SetName(int layer, std::string name);
    // -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    static const std::string& LayerToName(int layer);
    static LayerMask GetMask(std::initializer_list<std::string_view> names);
    static constexpr LayerMask Bit(int layer) { return 1u << (static_cast<unsigned>(layer) % 32u); }
};

}  // namespace engine
