/*
 * Splits the game server's replies into a head and a body, and builds its heartbeat. The JSON form
 * answers false for an envelope that it cannot read, while the binary form lets the error through
 * and answers false only for an empty payload. Both clear their outputs first, so nothing of an
 * earlier packet stays in them.
 */
#include "net/codec/CustomHeadFormater.h"

#include "base/Bytes.h"
#include "base/Json.h"
#include "net/codec/GameAction.h"
#include "net/codec/Record.h"
#include "net/codec/ZeroPacking.h"

namespace felt {

bool CustomHeadFormater::TryParse(std::string_view text, NetworkType, std::optional<PackageHead>& head,
                                  Value& body) const {
    head.reset();
    body = {};
    try {
        auto envelope = Json::ReadRecord<ResponseBody>(text);
        head = {.StatusCode = envelope.StateCode, .Description = std::move(envelope.StateDescription)};
        body = std::move(envelope.Data);
        return true;
    } catch (const Error&) {
        return false;
    }
}

bool CustomHeadFormater::TryParse(std::string_view bytes, std::optional<PackageHead>& head,
                                  std::string& body) const {
    head.reset();
    body.clear();
    if (bytes.empty()) return false;

    std::string unpacked = ZeroPacking::Unpack(bytes, kMaxUnpacked);
    std::string_view rest = unpacked;
    // Moves `rest` past the record, and what is left is the body: of 40 unpacked bytes with 30
    // left, the first 10 are erased below.
    const package record = package::Take(rest);
    // A field that the record leaves out counts as 0.
    head = {.StatusCode = record.errorcode.value_or(0),
            .ActionId = record.protoId.value_or(0),
            .MsgId = record.session.value_or(0)};
    // In place, so that a large body is never held twice.
    unpacked.erase(0, unpacked.size() - rest.size());
    body = std::move(unpacked);
    return true;
}

std::string CustomHeadFormater::BuildHearbeatPackage() const {
    // A BaseAction, because its head is the binary record.
    return BaseAction(ActionIds::kHeartbeat).BuildFrame({});
}

uint16_t CustomHeadFormater::GetUInt16(std::string_view data, size_t& pos) {
    const auto value = Bytes::ReadBigEndian<uint16_t>(data, pos);
    pos += sizeof(value);
    return value;
}

}  // namespace felt
