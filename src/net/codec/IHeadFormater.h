#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/Object.h"
#include "base/Value.h"

namespace felt {

enum class NetworkType { Http, Socket };
enum class ResponseContentType { Stream, Json };

// The head of one packet, whatever form it had on the wire.
struct PackageHead {
    int64_t StatusCode = 0;
    std::string Description;
    int64_t ActionId = 0;
    int64_t MsgId = 0;
    std::string SessionId;
    int32_t UserId = 0;
    std::string StrTime;
};

// One way of telling a packet's head from its body. Any thread.
class IHeadFormater : public Object {
public:
    // Both answer false, with no head and an empty body, for what they do not take for a packet.
    virtual bool TryParse(std::string_view text, NetworkType type, std::optional<PackageHead>& head,
                          Value& body) const = 0;
    virtual bool TryParse(std::string_view bytes, std::optional<PackageHead>& head,
                          std::string& body) const = 0;

    // A whole frame; it uses up a message id.
    virtual std::string BuildHearbeatPackage() const = 0;
};

}  // namespace felt
