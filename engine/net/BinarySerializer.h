#pragma once
// Writes and reads one BinaryValue tree as bytes: the kit's content cache is one such
// object in one file. The form is ours: a magic and version, then each value as a kind
// byte and its payload, little-endian, lengths as 32-bit counts. Reading checks every
// length against the bytes left and limits nesting, so a damaged or foreign file fails
// with BinaryFormatError instead of reading past its end or allocating without bound.
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <span>
#include <vector>

#include "engine/net/BinaryValue.h"

namespace engine::net {

class BinarySerializer {
public:
    static std::vector<std::uint8_t> ToBytes(const BinaryValue& value);
    static BinaryValue FromBytes(std::span<const std::uint8_t> bytes);

    static void Serialize(std::ostream& out, const BinaryValue& value);
    // Reads the rest of the stream.
    static BinaryValue Deserialize(std::istream& in);

    // Whole-file forms; the write replaces the file. Both throw BinaryFormatError, the
    // read also when the file cannot be opened.
    static void WriteFile(const std::filesystem::path& path, const BinaryValue& value);
    static BinaryValue ReadFile(const std::filesystem::path& path);

    static constexpr int kMaxDepth = 64;
};

}  // namespace engine::net
