#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace felt {

// The game server's encoding of a record of integers. A field's tag is its index. See docs/protocols.md.
namespace Record {

using Field = std::optional<int64_t>;

// Encodes the fields that are set.
std::string Encode(std::span<const Field> fields);

// Sets the fields that the record at the start of `bytes` holds, skips those of higher tags, and answers
// the record's size. Throws on a malformed record.
size_t Decode(std::string_view bytes, std::span<Field> fields);

}  // namespace Record

// The record at the head of every game-server packet.
struct package {
    Record::Field protoId;
    Record::Field session;
    Record::Field errorcode;

    std::string Encode() const;

    // Takes the record off the front of `bytes`. Throws on a malformed one.
    static package Take(std::string_view& bytes);

    bool operator==(const package&) const = default;
};

}  // namespace felt
