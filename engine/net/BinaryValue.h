#pragma once
// A generic object tree for the binary serializer: scalars, texts, byte arrays, lists
// and named records of fields in order. Texts and byte arrays that may be absent are
// written as Null. A reader checks kinds and record names, so a file that holds
// something else than expected is told apart from one that does not read at all.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine::net {

class BinaryFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class BinaryValue {
public:
    enum class Kind : std::uint8_t { Null = 0, Bool, Int32, Int64, Double, Text, Bytes, List, Record };

    struct RecordData {
        std::string typeName;
        std::vector<BinaryValue> fields;
        bool operator==(const RecordData&) const = default;
    };

    BinaryValue() = default;
    static BinaryValue Bool(bool v) { return BinaryValue(v); }
    static BinaryValue Int32(std::int32_t v) { return BinaryValue(v); }
    static BinaryValue Int64(std::int64_t v) { return BinaryValue(v); }
    static BinaryValue Double(double v) { return BinaryValue(v); }
    static BinaryValue Text(std::string v) { return BinaryValue(std::move(v)); }
    static BinaryValue Bytes(std::vector<std::uint8_t> v) { return BinaryValue(std::move(v)); }
    static BinaryValue List(std::vector<BinaryValue> items) { return BinaryValue(std::move(items)); }
    static BinaryValue Record(std::string typeName, std::vector<BinaryValue> fields) {
        return BinaryValue(RecordData{std::move(typeName), std::move(fields)});
    }

    Kind kind() const { return static_cast<Kind>(value_.index()); }
    bool isNull() const { return kind() == Kind::Null; }

    // Each throws BinaryFormatError when the value is of another kind.
    bool AsBool() const;
    std::int32_t AsInt32() const;
    std::int64_t AsInt64() const;
    double AsDouble() const;
    const std::string& AsText() const;
    const std::vector<std::uint8_t>& AsBytes() const;
    const std::vector<BinaryValue>& AsList() const;
    const RecordData& AsRecord() const;
    // A record of this type name with exactly `fieldCount` fields, or the error.
    const std::vector<BinaryValue>& AsRecord(std::string_view typeName, size_t fieldCount) const;

    bool operator==(const BinaryValue&) const = default;

private:
    using Storage = std::variant<std::monostate, bool, std::int32_t, std::int64_t, double, std::string,
                                 std::vector<std::uint8_t>, std::vector<BinaryValue>, RecordData>;
    template <class T>
    explicit BinaryValue(T v) : value_(std::move(v)) {}
    template <class T>
    const T& As(const char* what) const;

    Storage value_;
};

}  // namespace engine::net
