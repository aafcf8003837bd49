/*
 * Converts between optional integers and a compact record: a 16-bit count, that many 16-bit
 * entries, then the data parts of values that did not fit an entry. Even entries stand for one tag
 * and odd ones skip over absent tags, so position alone tells the tag. Encode and Decode walk tags
 * and data parts in the same order, which is what pairs each zero entry with its part. The package
 * methods apply this to the three fields of a packet head.
 */
#include "net/codec/Record.h"

#include <array>
#include <limits>
#include <utility>

#include "base/Bytes.h"

namespace felt {
namespace {

using Entry = uint16_t;
using DataSize = uint32_t;

constexpr Entry kInDataPart = 0;
// The first value that does not fit: (0x7FFE + 1) * 2 is 0xFFFE, while 0x7FFF would give 0x10000.
constexpr int64_t kInlineLimit = 0x7FFF;

// Skip entries are odd: 1 absent tag gives 1, and 3 give 5. Needs at least one absent tag, as zero
// would wrap around.
Entry SkipEntry(size_t absentTags) {
    const size_t entry = (absentTags - 1) * 2 + 1;
    if (entry > std::numeric_limits<Entry>::max()) throw Error("tag is too big.");
    return static_cast<Entry>(entry);
}

template <class T>
void AppendDataPart(std::string& data, T value) {
    Bytes::AppendLittleEndian<DataSize>(data, sizeof(T));
    Bytes::AppendLittleEndian(data, value);
}

// A value too large for its entry goes to `data`.
Entry ValueEntry(int64_t value, std::string& data) {
    // The added one keeps 0 apart from kInDataPart: 0 becomes 2, and 5 becomes 12.
    if (value >= 0 && value < kInlineLimit) return static_cast<Entry>((value + 1) * 2);
    if (std::in_range<int32_t>(value)) {
        AppendDataPart(data, static_cast<int32_t>(value));
    } else {
        AppendDataPart(data, value);
    }
    return kInDataPart;
}

std::string_view TakeDataPart(std::string_view& data) {
    if (data.size() < sizeof(DataSize)) throw Error("invalid pos.");
    const auto size = Bytes::ReadLittleEndian<DataSize>(data);
    data.remove_prefix(sizeof(DataSize));
    if (data.size() < size) throw Error("invalid pos.");
    const std::string_view part = data.substr(0, size);
    data.remove_prefix(size);
    return part;
}

// Both widths are read as signed, so a negative value stored in four bytes keeps its sign.
int64_t ReadInteger(std::string_view part) {
    if (part.size() == sizeof(int32_t)) return Bytes::ReadLittleEndian<int32_t>(part);
    if (part.size() == sizeof(int64_t)) return Bytes::ReadLittleEndian<int64_t>(part);
    throw Error("read invalid integer size ({})", part.size());
}

// The count and the entries together.
size_t HeaderSize(std::string_view bytes) {
    if (bytes.size() >= sizeof(Entry)) {
        const size_t size = sizeof(Entry) * (1 + Bytes::ReadLittleEndian<Entry>(bytes));
        if (size <= bytes.size()) return size;
    }
    throw Error("invalid decode header.");
}

}  // namespace

std::string Record::Encode(std::span<const Field> fields) {
    std::string entries;
    std::string data;
    size_t nextTag = 0;
    for (size_t tag = 0; tag < fields.size(); ++tag) {
        if (!fields[tag]) continue;
        // The fields {5, none, none, 7} give the entries 12, 3 and 16. Absent tags after the last
        // set field are not written.
        if (tag > nextTag) Bytes::AppendLittleEndian(entries, SkipEntry(tag - nextTag));
        Bytes::AppendLittleEndian(entries, ValueEntry(*fields[tag], data));
        nextTag = tag + 1;
    }

    std::string record;
    Bytes::AppendLittleEndian(record, static_cast<Entry>(entries.size() / sizeof(Entry)));
    return record + entries + data;
}

size_t Record::Decode(std::string_view bytes, std::span<Field> fields) {
    const size_t headerSize = HeaderSize(bytes);
    std::string_view data = bytes.substr(headerSize);
    size_t tag = 0;
    for (size_t offset = sizeof(Entry); offset < headerSize; offset += sizeof(Entry), ++tag) {
        const auto entry = Bytes::ReadLittleEndian<Entry>(bytes, offset);
        if (entry % 2 == 1) {
            // The loop adds the last step itself: entry 5 moves the tag by 2 here and by 1 there,
            // past three absent tags.
            tag += entry / 2;
        } else if (entry == kInDataPart) {
            // The part is taken even for a tag beyond `fields`; otherwise later zero entries would
            // read the wrong part.
            const std::string_view part = TakeDataPart(data);
            if (tag < fields.size()) fields[tag] = ReadInteger(part);
        } else if (tag < fields.size()) {
            fields[tag] = entry / 2 - 1;
        }
    }
    return bytes.size() - data.size();
}

// The order of the array sets the tags, and Take must read them back in the same order.
std::string package::Encode() const {
    return Record::Encode(std::array{protoId, session, errorcode});
}

package package::Take(std::string_view& bytes) {
    std::array<Record::Field, 3> fields;
    bytes.remove_prefix(Record::Decode(bytes, fields));
    return {fields[0], fields[1], fields[2]};
}

}  // namespace felt
