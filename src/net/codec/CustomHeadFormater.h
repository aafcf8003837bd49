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

    // False for an empty payload; throws on a malformed one. The body ends with up to 7 padding zeros.
    bool TryParse(std::string_view bytes, std::optional<PackageHead>& head, std::string& body) const override;

    std::string BuildHearbeatPackage() const override;

    // The big-endian value at `pos`, which moves past it.
    static uint16_t GetUInt16(std::string_view data, size_t& pos);
};

}  // namespace felt
