#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "base/DateTime.h"
#include "core/EventData.h"
#include "engine/frame/Time.h"
#include "net/codec/GameAction.h"
#include "net/codec/NetReader.h"

namespace felt {

// The results that the client gives a package itself; the others are the server's.
namespace ErrorCode {

constexpr int32_t Success = 0;
constexpr int32_t ConnectError = -1;
constexpr int32_t TimeOutError = -2;

}  // namespace ErrorCode

// One request with its reply, or one push.
class NetPackage : public Object {
public:
    int32_t ActionId = 0;
    std::shared_ptr<GameAction> Action;
    bool IsOverTime = false;
    std::string ErrorMsg;
    int32_t ErrorCode = 0;
    Value UserData;
    std::shared_ptr<NetReader> Reader;

    size_t HeldBytes() const override {
        return (Reader ? Reader->HeldBytes() : 0) + (Action ? Action->HeldBytes() : 0);
    }
};

class SocketPackage : public NetPackage {
public:
    int32_t MsgId = 0;
    bool HasLoading = false;
    std::optional<double> sentAt;  // by Time::Realtime, which time-outs and the ping follow

    // The same instant on the device's clock, for the scripts; the start of 1970 for a package never sent.
    // Both clocks run at one pace, so every reading gives the same second until the device's clock is set.
    DateTime SendTime() const {
        if (!sentAt) return {};
        const std::chrono::duration<double> age(engine::Time::Realtime() - *sentAt);
        const auto sent = std::chrono::floor<std::chrono::seconds>(WallClock() - age);
        return DateTime::FromUnixSeconds(sent.time_since_epoch().count());
    }
};

// What the scripts get of a reply or a push.
class GameServerMsg : public Object {
public:
    std::shared_ptr<NetPackage> pack;
    std::optional<std::string> resultData;

    size_t HeldBytes() const override {
        return (pack ? pack->HeldBytes() : 0) + (resultData ? resultData->capacity() : 0);
    }
};

class ServerResponseEvent : public EventDataOf<std::shared_ptr<GameServerMsg>> {
public:
    explicit ServerResponseEvent(std::shared_ptr<GameServerMsg> message)
        : EventDataOf(EventDef::ServerResponse, std::move(message)) {}
};

class ServerErrorEvent : public EventDataOf<std::shared_ptr<ErrorData>> {
public:
    explicit ServerErrorEvent(std::shared_ptr<ErrorData> error)
        : EventDataOf(EventDef::ServerError, std::move(error)) {}
};

}  // namespace felt
