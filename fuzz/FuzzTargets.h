#pragma once
// The readers of files that a player, a bad disk or a hand edit can put anything into,
// each as one entry point that takes the bytes of a file. The fuzz programs call them
// with generated inputs; the regression test calls them with every input that once
// crashed one of them. None may end the program, whatever the bytes.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace fuzz {

// A save file as the game loads it at start: parsed, checked, chosen and read.
void SaveDocument(const uint8_t* data, size_t size);
// The preferences file.
void Preferences(const uint8_t* data, size_t size);
// The string table's CSV text.
void StringTable(const uint8_t* data, size_t size);
// A saved price text.
void PriceText(const uint8_t* data, size_t size);
// A scene file, loaded and run for a frame.
void Scene(const uint8_t* data, size_t size);
// An object template of the content, instantiated (it may name itself as its template).
void Templates(const uint8_t* data, size_t size);

// The entry point of a target by its name; nullptr for an unknown name.
using Target = void (*)(const uint8_t*, size_t);
Target Find(std::string_view name);

}  // namespace fuzz
