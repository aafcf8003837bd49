/*
 * Turns an action and a body into a frame with the shared NetWriter, and makes actions by their
 * id. BuildFrame holds the writer's lock from the reading of the message id to the reset, so that
 * the frames of two threads do not mix. In between, Send writes the head, which subclasses vary
 * through SetActionHead, then the body, and takes the finished frame.
 */
#include "net/codec/GameAction.h"

#include <utility>

#include "net/codec/NetReader.h"
#include "net/codec/NetWriter.h"
#include "net/codec/Record.h"

namespace felt {

std::string GameAction::BuildFrame(std::string body) {
    NetWriter& writer = *NetWriter::Instance();
    const auto lock = writer.Lock();
    // Set before Send, because BaseAction writes it into the head as the session.
    Head.MsgId = writer.MsgId();
    try {
        std::string frame = Send(std::move(body));
        writer.resetData();
        return frame;
    } catch (const std::exception&) {
        // The writer is shared, so a half-written request must not stay in it for the next one.
        writer.Discard();
        throw;
    }
}

std::string GameAction::Send(std::string body) {
    NetWriter& writer = *NetWriter::Instance();
    SetActionHead(writer);
    writer.SetBodyData(std::move(body));
    return writer.PostData();
}

bool GameAction::TryDecodePackage(const NetReader& reader) {
    mResponseData = reader.Buffer();
    return true;
}

void GameAction::OnCallback(const ActionResult& result) {
    Callback.ForEach([&](const auto& callback) { callback(result); });
}

void GameAction::SetActionHead(NetWriter& writer) {
    writer.writeInt32("actionId", ActionId());
}

void BaseAction::SetActionHead(NetWriter& writer) {
    writer.SetHeadBuffer(package{.protoId = ActionId(), .session = Head.MsgId, .errorcode = 0}.Encode());
    writer.SetBodyData({});
}

std::shared_ptr<GameAction> ActionFactory::Create(int32_t actionId) {
    const auto maker = lookupType.find(actionId);
    if (maker == lookupType.end()) return std::make_shared<BaseAction>(actionId);
    auto action = maker->second(actionId);
    if (!action) throw Error("Not found {} of GameAction object.", actionId);
    return action;
}

std::shared_ptr<GameAction> ActionFactory::Create(const Value& actionId) {
    // The range is checked before the narrowing: 2147483648 is refused and does not wrap to a
    // negative id.
    if (!actionId.Is(Value::Kind::Integer) || !std::in_range<int32_t>(actionId.AsInteger())) {
        throw Error("an action id must be a 32-bit integer");
    }
    return Create(static_cast<int32_t>(actionId.AsInteger()));
}

}  // namespace felt
