#pragma once

#include "net/codec/IHeadFormater.h"

namespace felt {

// The envelope of a JSON reply.
struct ResponseBody {
    int32_t StateCode = 0;
    std::string StateDescription;
    std::string Vesion = "1.0";
    std::string Handler;
    Value Data;

    void Fields(auto&& field) {
        field("StateCode", StateCode);
        field("StateDescription", StateDescription);
        field("Vesion", Vesion);
        field("Handler", Handler);
        field("Data", Data);
    }
};

// The game server's format: a zero-packed head record and body, or the JSON envelope.
class CustomHeadFormater : public IHeadFormater {
public:
    bool TryParse(std::string_view text, NetworkType type, std::optional<PackageHead>& head,
                  Value& body) const override;

    // A table's news takes a few kilobytes, and a whole lobby far less than this. A payload of zeros
    // unpacks to eight times its size, so this is checked before a byte is unpacked.
    static constexpr size_t kMaxUnpacked = 4 * 1024 * 1024;

    // False for an empty payload; throws on a malformed one, and on one that would unpack to more than
    // kMaxUnpacked. The body ends with up to 7 padding zeros.
    bool TryParse(std::string_view bytes, std::optional<PackageHead>& head, std::string& body) const override;

    std::string BuildHearbeatPackage() const override;

    // The big-endian value at `pos`, which moves past it.
    static uint16_t GetUInt16(std::string_view data, size_t& pos);
};

}  // namespace felt
