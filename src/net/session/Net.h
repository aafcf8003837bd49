#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/EventDispatcherNode.h"
#include "net/session/NetPackage.h"

namespace felt {

namespace engine {
class WebRequest;
}

class SocketConnect;

// The scripts' client of the game server: one session at a time, requests by action id, heartbeats and
// time-outs. A frame handles at most one expiry, one reply and one push. Main thread only. Its events:
//
//   ServerConnectFinish
//   ServerConnectFailure  with a text
//   ServerResponse        a ServerResponseEvent, for a reply, a push or an HTTP request
//   ServerError           a ServerErrorEvent, for a time-out or an error reply, and after each ServerColsed
//   ServerColsed          the connection ended, a heartbeat timed out, or Send found no session
class Net : public EventDispatcherNode, public SingleInstance<Net> {
public:
    enum class Status { eStartRequest, eEndRequest };
    enum class eNetError { eConnectFailed, eTimeOut, ServerTimeoutCode = 10001, DuplicateCode = 10004 };

    using RequestNotifyDelegate = std::function<void(Status)>;
    using NetError = std::function<void(eNetError kind, int32_t actionId, const std::string& message)>;
    using CommonDataCallback = std::function<bool(const std::shared_ptr<NetReader>&)>;

    static constexpr int32_t NetSuccess = 0;
    static constexpr int32_t EventProority = 999;
    static inline int32_t OVER_TIME = 30;

    double pingTime = 0;          // of the last heartbeat, in whole milliseconds
    std::string HttpServerUrl;    // only kept for the scripts
    int32_t timeOut = 10;         // seconds; read by each new session
    int32_t hearInterval = 3000;  // milliseconds; read by each new session

    // Never raised.
    RequestNotifyDelegate RequestNotify = [](Status) {};
    // Called with every ServerError; the kind is always eConnectFailed.
    NetError NetErrorCallback;
    // Sees every reply and push first, and drops it by answering false.
    CommonDataCallback CommonCallback;

    std::shared_ptr<const IHeadFormater> HeadFormater;
    std::string strUrl;  // never used, but scripts may set it

    // From the settings.
    std::string serverIp = "127.0.0.1";
    int32_t port = 5522;

    // Closes the current session, silently, and starts a new one.
    void ConnectedServer();

    // Throws, and sends nothing, when the packed request is above 65535 bytes or the id has no action.
    void Send(int32_t actionId, std::string body, bool bShowLoading = true);

    // Raises no event.
    void Close();

    // Unsigned and without a time-out. Each ends in a ServerResponse whose action id is `msgId`; a failed
    // one has the error code 1 and no data.
    void SendHttpGet(const std::string& url, int32_t msgId);
    void SendHttpPost(const std::string& url, int32_t msgId, std::string bytes);

    // Steps of the update, which scripts can reach.
    void OnPushCallback(const std::shared_ptr<SocketPackage>& package);
    void OnServerResponse(const std::shared_ptr<NetPackage>& package, std::optional<std::string> bytes);
    void HandleEvent(const std::shared_ptr<EventData>& event);

    void OnCreate() override;
    void OnUpdate() override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    engine::Routine AwaitHttp(std::shared_ptr<engine::WebRequest> request, int32_t msgId);
    void HandleReply(const std::shared_ptr<SocketPackage>& reply);
    void Accept(const std::shared_ptr<SocketPackage>& package, const std::shared_ptr<GameAction>& action);
    void RaiseResponse(std::shared_ptr<NetPackage> package, std::optional<std::string> bytes);
    void ReportError(int32_t actionId, int32_t code, const std::string& message);

    std::shared_ptr<SocketConnect> mSocket;
};

}  // namespace felt
