#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

#include "base/Delegate.h"
#include "base/Value.h"

namespace felt {

// The name of an event. A number stands for its decimal text, so 2006 and "2006" are one event.
struct EventKey {
    EventKey(std::string text) : name(std::move(text)) {}
    EventKey(const char* text) : name(text) {}
    EventKey(int32_t code) : name(std::to_string(code)) {}

    std::string name;
};

// The record that a listener receives.
class EventData : public Object {
public:
    explicit EventData(EventKey key) : name(std::move(key.name)) {}

    // Keeps the event from the listeners after the current one.
    void Break() { isBreak = true; }

    bool isBreak = false;
    std::string name;
};

// An event that carries one value.
template <class T>
class EventDataOf : public EventData {
public:
    EventDataOf(EventKey key, T value) : EventData(std::move(key)), value(std::move(value)) {}

    size_t HeldBytes() const override {
        if constexpr (std::is_same_v<T, Value>) {
            const auto object = value.AsObject();
            return object ? object->HeldBytes() : 0;
        } else if constexpr (requires { value->HeldBytes(); }) {
            return value ? value->HeldBytes() : 0;
        } else {
            return 0;
        }
    }

    T value;
};

// An event that carries any value to the scripts, which know it as `obj`.
class EventDataLua : public EventDataOf<Value> {
public:
    explicit EventDataLua(EventKey key, Value obj = {}) : EventDataOf(std::move(key), std::move(obj)) {}
};

using EventListenerDele = Delegate<void(const std::shared_ptr<EventData>&)>;

// An error reply of the game server, or a request that timed out.
class ErrorData : public Object {
public:
    int32_t actionId = 0;
    int32_t code = 0;
    std::string errorMsg;
};

// The codes of the network events.
namespace EventDef {

constexpr int32_t ServerColsed = 2000;
constexpr int32_t ServerConnectFinish = 2001;
constexpr int32_t ServerConnectFailure = 2002;
constexpr int32_t ServerRequestTimeout = 2003;
constexpr int32_t ServerError = 2004;
constexpr int32_t SendLoginCompleted = 2005;
constexpr int32_t ServerResponse = 2006;
constexpr int32_t ServerSendHeartbeat = 2007;
constexpr int32_t HttpPhotoUp = 2008;
constexpr const char* ConnectTimeoutMsg = "ConnectTimeout";

}  // namespace EventDef

}  // namespace felt
