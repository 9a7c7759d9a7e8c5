#pragma once
// Everything a catalogue entry shows and sells: goods, furniture, licences, sections,
// worker services.
#include <string>

namespace game {

class IBuyable {
public:
    virtual ~IBuyable() = default;
    virtual float GetPrice() const = 0;
    virtual std::string GetName() const = 0;
};

}  // namespace game
