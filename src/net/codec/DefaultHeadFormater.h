#pragma once

#include "net/codec/IHeadFormater.h"

namespace felt {

// The format of servers that write a plain little-endian head and read the text form. The game server
// is not one of them.
class DefaultHeadFormater : public IHeadFormater {
public:
    bool TryParse(std::string_view text, NetworkType type, std::optional<PackageHead>& head,
                  Value& body) const override;
    bool TryParse(std::string_view bytes, std::optional<PackageHead>& head, std::string& body) const override;
    std::string BuildHearbeatPackage() const override;
};

}  // namespace felt
