#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "base/Delegate.h"
#include "base/StableList.h"
#include "net/codec/ActionParam.h"
#include "net/codec/IHeadFormater.h"

namespace felt {

class NetReader;
class NetWriter;

// The actions that the framework itself gives a meaning.
namespace ActionIds {

constexpr int32_t kTextHeartbeat = 1;
constexpr int32_t kHeartbeat = 2;
constexpr int32_t kSignedInElsewhere = 1441;

}  // namespace ActionIds

// One request or push: it writes the request's head, in the text form, and keeps the reply's body.
class GameAction : public Object {
public:
    explicit GameAction(int32_t actionId) : Head{.ActionId = actionId} {}

    int32_t ActionId() const { return static_cast<int32_t>(Head.ActionId); }

    // The frame of this request under the next message id, which `Head` keeps. Any thread. Throws, using
    // up no id, when a frame cannot hold the body.
    std::string BuildFrame(std::string body);

    // The middle of BuildFrame: the caller locks the writer and resets it afterwards.
    std::string Send(std::string body);

    bool TryDecodePackage(const NetReader& reader);
    const std::string& GetResponseData() const { return mResponseData; }
    size_t HeldBytes() const override { return mResponseData.capacity(); }

    void OnCallback(const ActionResult& result);

    StableList<Delegate<void(const ActionResult&)>> Callback;
    PackageHead Head;

protected:
    virtual void SetActionHead(NetWriter& writer);

private:
    std::string mResponseData;
};

// An action whose head is the game server's binary record.
class BaseAction : public GameAction {
public:
    using GameAction::GameAction;

protected:
    void SetActionHead(NetWriter& writer) override;
};

namespace ActionFactory {

using Maker = std::function<std::shared_ptr<GameAction>(int32_t actionId)>;

// Actions of their own for some ids. Nothing registers any, so every id gets a BaseAction. Fill it before
// the first connect: heartbeats read it on their own thread.
inline std::unordered_map<int32_t, Maker> lookupType;
// The name pattern of such an action's class; not used.
inline const std::string ActionFormat = "Action{0}";

// Throws when a maker gives none.
std::shared_ptr<GameAction> Create(int32_t actionId);

// Throws unless the value is a 32-bit integer.
std::shared_ptr<GameAction> Create(const Value& actionId);

}  // namespace ActionFactory

}  // namespace felt
