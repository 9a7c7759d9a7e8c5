#include "engine/net/BinaryValue.h"

namespace engine::net {

template <class T>
const T& BinaryValue::As(const char* what) const {
    if (const T* v = std::get_if<T>(&value_)) return *v;
    throw BinaryFormatError(std::string("expected ") + what);
}

bool BinaryValue::AsBool() const { return As<bool>("a bool"); }
std::int32_t BinaryValue::AsInt32() const { return As<std::int32_t>("a 32-bit int"); }
std::int64_t BinaryValue::AsInt64() const { return As<std::int64_t>("a 64-bit int"); }
double BinaryValue::AsDouble() const { return As<double>("a double"); }
const std::string& BinaryValue::AsText() const { return As<std::string>("a text"); }
const std::vector<std::uint8_t>& BinaryValue::AsBytes() const { return As<std::vector<std::uint8_t>>("bytes"); }
const std::vector<BinaryValue>& BinaryValue::AsList() const { return As<std::vector<BinaryValue>>("a list"); }
const BinaryValue::RecordData& BinaryValue::AsRecord() const { return As<RecordData>("a record"); }

const std::vector<BinaryValue>& BinaryValue::AsRecord(std::string_view typeName, size_t fieldCount) const {
    const RecordData& r = AsRecord();
    if (r.typeName != typeName)
        throw BinaryFormatError("expected a record " + std::string(typeName) + ", found " + r.typeName);
    if (r.fields.size() != fieldCount)
        throw BinaryFormatError("record " + r.typeName + " has " + std::to_string(r.fields.size()) +
                                " fields, expected " + std::to_string(fieldCount));
    return r.fields;
}

}  // namespace engine::net
