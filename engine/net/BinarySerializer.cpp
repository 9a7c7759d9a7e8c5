/*
 * Turns a BinaryValue tree into bytes and back, through memory, streams or files. The bytes are a
 * magic, a version byte and then one value, written as a kind byte followed by its content, with
 * lists and records nesting further values. Writer and Reader mirror each other case by case, so a
 * change to one needs the same change in the other. Format errors and failures to open or write
 * are thrown as BinaryFormatError.
 */
#include "engine/net/BinarySerializer.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <fstream>
#include <istream>
#include <iterator>
#include <limits>
#include <ostream>

namespace engine::net {
namespace {

constexpr std::uint8_t kMagic[4] = {'S', 'G', 'B', 'V'};
// FromBytes accepts this number only, so raising it makes all data written before unreadable.
constexpr std::uint8_t kVersion = 1;

// Appends to a vector owned by the caller, which has to outlive the writer.
class Writer {
public:
    explicit Writer(std::vector<std::uint8_t>& out) : out_(out) {}

    void U8(std::uint8_t v) { out_.push_back(v); }
    template <class T>
    void LittleEndian(T v) {
        using U = std::make_unsigned_t<T>;
        // Unsigned, so that the shifts work on plain bits. The int32 258 is written as 02 01 00
        // 00, and -2 as FE FF FF FF.
        auto u = static_cast<U>(v);
        for (size_t i = 0; i < sizeof(T); ++i) {
            out_.push_back(static_cast<std::uint8_t>(u & 0xFF));
            if constexpr (sizeof(T) > 1) u = static_cast<U>(u >> 8);
        }
    }
    // Lengths take four bytes. A larger size is refused, since cutting it down would make the
    // reader lose its place.
    void Count(size_t n) {
        if (n > std::numeric_limits<std::uint32_t>::max()) throw BinaryFormatError("value too large to write");
        LittleEndian<std::uint32_t>(static_cast<std::uint32_t>(n));
    }
    void Raw(const void* p, size_t n) {
        const auto* b = static_cast<const std::uint8_t*>(p);
        out_.insert(out_.end(), b, b + n);
    }
    void Text(const std::string& s) {
        Count(s.size());
        Raw(s.data(), s.size());
    }

    // The kind byte is the enumerator's own number, so reordering BinaryValue::Kind changes the
    // format. The depth limit is the reader's too, so nothing is written that is too deep to read
    // back.
    void Value(const BinaryValue& v, int depth) {
        if (depth > BinarySerializer::kMaxDepth) throw BinaryFormatError("nested too deeply");
        U8(static_cast<std::uint8_t>(v.kind()));
        switch (v.kind()) {
            case BinaryValue::Kind::Null: break;
            case BinaryValue::Kind::Bool: U8(v.AsBool() ? 1 : 0); break;
            case BinaryValue::Kind::Int32: LittleEndian<std::int32_t>(v.AsInt32()); break;
            case BinaryValue::Kind::Int64: LittleEndian<std::int64_t>(v.AsInt64()); break;
            case BinaryValue::Kind::Double:
                // The bits are copied, not converted, so NaN and negative zero come through
                // unchanged.
                LittleEndian<std::uint64_t>(std::bit_cast<std::uint64_t>(v.AsDouble()));
                break;
            case BinaryValue::Kind::Text: Text(v.AsText()); break;
            case BinaryValue::Kind::Bytes:
                Count(v.AsBytes().size());
                Raw(v.AsBytes().data(), v.AsBytes().size());
                break;
            case BinaryValue::Kind::List:
                Count(v.AsList().size());
                for (const auto& item : v.AsList()) Value(item, depth + 1);
                break;
            case BinaryValue::Kind::Record:
                // Fields go out without names, so their order alone tells the reading side which
                // is which.
                Text(v.AsRecord().typeName);
                Count(v.AsRecord().fields.size());
                for (const auto& field : v.AsRecord().fields) Value(field, depth + 1);
                break;
        }
    }

private:
    std::vector<std::uint8_t>& out_;
};

// Walks through bytes it does not own; they have to stay alive while it reads. Every read checks
// what is left before it touches the data.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> in) : in_(in) {}

    void Need(size_t n) const {
        // pos_ never passes the end, so the subtraction cannot wrap, whereas pos_ + n could for a
        // huge n.
        if (in_.size() - pos_ < n) throw BinaryFormatError("unexpected end of data");
    }
    std::uint8_t U8() {
        Need(1);
        return in_[pos_++];
    }
    template <class T>
    T LittleEndian() {
        Need(sizeof(T));
        std::make_unsigned_t<T> u = 0;
        for (size_t i = 0; i < sizeof(T); ++i)
            u |= static_cast<std::make_unsigned_t<T>>(static_cast<std::make_unsigned_t<T>>(in_[pos_ + i]) << (8 * i));
        pos_ += sizeof(T);
        return static_cast<T>(u);
    }
    // A count read from the bytes is only a claim: one byte an item fits in what is left,
    // but each item takes far more memory than that, so room is made for at most this
    // many at once and the rest grows with the items that really read.
    static constexpr size_t kReserveAtOnce = 256;

    // A count of items each at least `minItemSize` bytes long must fit in what is left.
    size_t Count(size_t minItemSize) {
        const size_t n = LittleEndian<std::uint32_t>();
        // Dividing what is left avoids an overflow in n * minItemSize. With 10 bytes left and
        // items of at least 1 byte, a count of 11 is refused before any memory is set aside.
        if (n > (in_.size() - pos_) / minItemSize) throw BinaryFormatError("length beyond the end of data");
        return n;
    }
    std::string Text() {
        const size_t n = Count(1);
        // Count(1) has already shown that n bytes are there. The length is passed along, so zero
        // bytes inside the text are kept.
        std::string s(reinterpret_cast<const char*>(in_.data() + pos_), n);
        pos_ += n;
        return s;
    }

    BinaryValue Value(int depth) {
        // Each level is a recursive call, so this limit also keeps deeply nested input from using
        // up the stack. The outermost value has depth 0.
        if (depth > BinarySerializer::kMaxDepth) throw BinaryFormatError("nested too deeply");
        const auto kind = U8();
        switch (static_cast<BinaryValue::Kind>(kind)) {
            case BinaryValue::Kind::Null: return {};
            case BinaryValue::Kind::Bool: {
                const auto b = U8();
                // Only 0 and 1 are ever written, so any other byte means damaged data.
                if (b > 1) throw BinaryFormatError("bad bool");
                return BinaryValue::Bool(b == 1);
            }
            case BinaryValue::Kind::Int32: return BinaryValue::Int32(LittleEndian<std::int32_t>());
            case BinaryValue::Kind::Int64: return BinaryValue::Int64(LittleEndian<std::int64_t>());
            case BinaryValue::Kind::Double:
                return BinaryValue::Double(std::bit_cast<double>(LittleEndian<std::uint64_t>()));
            case BinaryValue::Kind::Text: return BinaryValue::Text(Text());
            case BinaryValue::Kind::Bytes: {
                const size_t n = Count(1);
                std::vector<std::uint8_t> bytes(in_.begin() + static_cast<std::ptrdiff_t>(pos_),
                                                in_.begin() + static_cast<std::ptrdiff_t>(pos_ + n));
                pos_ += n;
                return BinaryValue::Bytes(std::move(bytes));
            }
            case BinaryValue::Kind::List: {
                // Every item has at least its kind byte, so one byte is the smallest size an item
                // can have.
                const size_t n = Count(1);
                std::vector<BinaryValue> items;
                items.reserve(std::min(n, kReserveAtOnce));
                for (size_t i = 0; i < n; ++i) items.push_back(Value(depth + 1));
                return BinaryValue::List(std::move(items));
            }
            case BinaryValue::Kind::Record: {
                std::string name = Text();
                const size_t n = Count(1);
                std::vector<BinaryValue> fields;
                fields.reserve(std::min(n, kReserveAtOnce));
                for (size_t i = 0; i < n; ++i) fields.push_back(Value(depth + 1));
                return BinaryValue::Record(std::move(name), std::move(fields));
            }
        }
        // Reached only by a byte that matches no kind, since every case above returns or throws.
        throw BinaryFormatError("unknown value kind " + std::to_string(kind));
    }

private:
    std::span<const std::uint8_t> in_;
    size_t pos_ = 0;
};

}  // namespace

// The smallest result is 6 bytes: four of magic, the version and the kind byte of a Null.
std::vector<std::uint8_t> BinarySerializer::ToBytes(const BinaryValue& value) {
    std::vector<std::uint8_t> out(std::begin(kMagic), std::end(kMagic));
    out.push_back(kVersion);
    Writer(out).Value(value, 0);
    return out;
}

BinaryValue BinarySerializer::FromBytes(std::span<const std::uint8_t> bytes) {
    // The size is tested first so that memcmp and the version check below stay inside the data.
    if (bytes.size() < sizeof(kMagic) + 1 || std::memcmp(bytes.data(), kMagic, sizeof(kMagic)) != 0)
        throw BinaryFormatError("not a serialized object");
    if (bytes[sizeof(kMagic)] != kVersion)
        throw BinaryFormatError("unknown format version " + std::to_string(bytes[sizeof(kMagic)]));
    return Reader(bytes.subspan(sizeof(kMagic) + 1)).Value(0);
}

void BinarySerializer::Serialize(std::ostream& out, const BinaryValue& value) {
    // All bytes are made before the first is written, so a value that is refused puts nothing into
    // the stream.
    const auto bytes = ToBytes(value);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw BinaryFormatError("could not write");
}

BinaryValue BinarySerializer::Deserialize(std::istream& in) {
    // Reads to the end of the stream, so the value has to be the last thing in it. These iterators
    // take raw characters and skip no whitespace.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return FromBytes(bytes);
}

void BinarySerializer::WriteFile(const std::filesystem::path& path, const BinaryValue& value) {
    // Binary mode keeps Windows from turning each 0A byte into two.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) throw BinaryFormatError("could not open " + path.string() + " for writing");
    Serialize(out, value);
}

BinaryValue BinarySerializer::ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw BinaryFormatError("could not open " + path.string());
    return Deserialize(in);
}

}  // namespace engine::net
