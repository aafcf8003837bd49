/*
 * Reads packets with a plain little-endian head and builds the text-form heartbeat. The binary
 * TryParse walks the head with a ByteBuffer in the order of the wire, so its reads must not change
 * places; whatever follows the head is the body.
 */
#include "net/codec/DefaultHeadFormater.h"

#include <utility>

#include "net/codec/ByteBuffer.h"
#include "net/codec/CustomHeadFormater.h"
#include "net/codec/GameAction.h"

namespace felt {

bool DefaultHeadFormater::TryParse(std::string_view text, NetworkType type, std::optional<PackageHead>& head,
                                   Value& body) const {
    return CustomHeadFormater().TryParse(text, type, head, body);  // there is only one JSON envelope
}

bool DefaultHeadFormater::TryParse(std::string_view bytes, std::optional<PackageHead>& head,
                                   std::string& body) const {
    head.reset();
    body.clear();
    try {
        ByteBuffer reader{std::string(bytes)};
        // The leading length counts the whole packet, its own 4 bytes included. With both texts
        // empty the head takes 24 bytes, so a packet of 30 has a body of 6.
        if (std::cmp_not_equal(reader.ReadInt(), bytes.size())) return false;
        PackageHead parsed;
        parsed.StatusCode = reader.ReadInt();
        parsed.MsgId = reader.ReadInt();
        parsed.Description = reader.ReadBytes();
        parsed.ActionId = reader.ReadInt();
        parsed.StrTime = reader.ReadBytes();
        // Set only once the whole head has been read, so a packet that ends too early leaves no
        // head behind.
        head = std::move(parsed);
        body = bytes.substr(bytes.size() - reader.Remaining());
        return true;
    } catch (const Error&) {
        return false;
    }
}

std::string DefaultHeadFormater::BuildHearbeatPackage() const {
    return GameAction(ActionIds::kTextHeartbeat).BuildFrame({});
}

}  // namespace felt
