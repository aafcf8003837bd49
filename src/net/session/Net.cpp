/*
 * Runs the scripts' session with the game server and their plain HTTP requests. Send hands
 * requests to the socket, and OnUpdate takes back a reply and a push per frame; both pass through
 * Accept, where the gate and the action's decoder decide whether a response event is raised.
 * Failures go through ReportError, which raises an event and calls the scripts' callback. A lost
 * connection arrives as a ServerColsed event, which the node listens for itself and turns into
 * such an error.
 */
#include "net/session/Net.h"

#include <cmath>

#include "core/log/Log.h"
#include "engine/frame/Time.h"
#include "engine/system/Device.h"
#include "engine/system/Settings.h"
#include "engine/web/WebRequest.h"
#include "net/WebUtil.h"
#include "net/codec/CustomHeadFormater.h"
#include "net/codec/NetWriter.h"
#include "net/session/SocketConnect.h"

namespace felt {
namespace {

constexpr int kOwnListenerPriority = 99;

// The server's codes up to this one are results that the scripts handle.
constexpr int32_t kLastResultCode = 9999;
// Used both for failed HTTP requests and for requests that timed out.
constexpr int32_t kRequestFailedCode = 1;
constexpr int32_t kDisconnectedCode = 500000;

// The lock is held for this call only. The mutex is not recursive, so a caller that already holds
// it must not call this or the next function.
void SetWriterAddress(const std::string& host, int32_t port) {
    const auto lock = NetWriter::Instance()->Lock();
    NetWriter::Instance()->SetUrl(fmt::format("{}:{}", host, port));
}

bool WriterHasSocketAddress() {
    const auto lock = NetWriter::Instance()->Lock();
    return NetWriter::Instance()->IsSocket();
}

}  // namespace

void Net::OnCreate() {
    SetInstance();
    threadSafe = true;
    HeadFormater = std::make_shared<CustomHeadFormater>();
    AttachListener(EventDef::ServerColsed, Bind(this, &Net::HandleEvent), kOwnListenerPriority);
    serverIp = engine::Settings::GetText("Net", "serverIp", serverIp);
    port = engine::Settings::GetInt("Net", "port", port);
}

void Net::ConnectedServer() {
    const auto reachability = engine::Device::NetworkReachability();
    Log::LogFormat("开始连接游戏服务器{}", engine::Device::ReachabilityName(reachability));
    // Returns before Close, so an existing session is left as it is when there is no network.
    if (reachability == engine::Device::Reachability::NotReachable) {
        return QueueEvent(EventDef::ServerConnectFailure, std::string("当前网络没有连接"));
    }

    Close();
    SetWriterAddress(serverIp, port);
    mSocket = std::make_shared<SocketConnect>(*this, serverIp, port, HeadFormater, timeOut, hearInterval);
    mSocket->EnsureConnected();
}

void Net::Send(int32_t actionId, std::string body, bool bShowLoading) {
    // Created before the other checks, so an unknown id throws even when there is no session.
    auto action = ActionFactory::Create(actionId);
    // With an HTTP address in the writer the request is dropped without an event.
    if (!WriterHasSocketAddress()) return;
    if (mSocket) return mSocket->SendRequest(std::move(action), std::move(body), bShowLoading);
    Log::Debug("与服务器断开连接，由于服务器无响应");
    QueueEvent(EventDef::ServerColsed);
}

void Net::Close() {
    mSocket.reset();
}

void Net::SendHttpGet(const std::string& url, int32_t msgId) {
    StartRoutine(AwaitHttp(engine::WebRequest::Get(url), msgId));
}

void Net::SendHttpPost(const std::string& url, int32_t msgId, std::string bytes) {
    StartRoutine(
        AwaitHttp(engine::WebRequest::Post(url, std::move(bytes), "application/octet-stream"), msgId));
}

// The request is passed by value so that the coroutine keeps it alive while it is suspended.
engine::Routine Net::AwaitHttp(std::shared_ptr<engine::WebRequest> request, int32_t msgId) {
    request->SetBodyLimit(ComUtil::kWebApiReply.bytes);
    co_await request->SendAndWait();

    const auto package = std::make_shared<SocketPackage>();
    package->ActionId = msgId;
    package->ErrorMsg = request->Error();
    if (package->ErrorMsg.empty()) {
        RaiseResponse(package, request->TakeBytes());
    } else {
        Log::Debug(package->ErrorMsg);
        package->ErrorCode = kRequestFailedCode;
        RaiseResponse(package, std::nullopt);
    }
}

void Net::OnUpdate() {
    EventDispatcherNode::OnUpdate();
    if (!mSocket) return;
    mSocket->ProcessTimeOut();
    if (const auto reply = mSocket->Dequeue()) HandleReply(reply);
    // Handling the reply can close the session, through a heartbeat time-out, a sign-in elsewhere
    // or a script callback, so the pointer is checked again.
    if (!mSocket) return;
    if (const auto push = mSocket->DequeuePush()) OnPushCallback(push);
}

void Net::HandleReply(const std::shared_ptr<SocketPackage>& reply) {
    const bool isHeartbeat = reply->ActionId == ActionIds::kHeartbeat;
    // Needs sentAt to be set on every heartbeat reply. A round trip of 0.0427 seconds gives 42. A
    // heartbeat that timed out updates the value too.
    if (isHeartbeat) pingTime = std::floor((engine::Time::Realtime() - *reply->sentAt) * 1000);

    if (reply->ErrorCode == ErrorCode::TimeOutError) {
        // An ordinary time-out leaves the session open, while a missed heartbeat ends it. The
        // event queued for that leads to the error report in HandleEvent.
        if (!isHeartbeat) return ReportError(reply->ActionId, kRequestFailedCode, "请求超时");
        Close();
        QueueEvent(EventDef::ServerColsed);
    } else if (reply->ErrorCode <= kLastResultCode) {
        Accept(reply, reply->Action);
    } else {
        ReportError(reply->ActionId, reply->ErrorCode, reply->ErrorMsg);
    }
}

void Net::OnPushCallback(const std::shared_ptr<SocketPackage>& package) {
    Guarded([&] {
        if (!package) throw Error("a push needs a package");
        if (package->ActionId != ActionIds::kTextHeartbeat) {
            // A push answers no request, so it has no action yet and gets a new one from its id.
            Accept(package, ActionFactory::Create(package->ActionId));
        }
    });
}

void Net::Accept(const std::shared_ptr<SocketPackage>& package, const std::shared_ptr<GameAction>& action) {
    // Copies, since the gate may replace itself or change the package.
    const auto gate = CommonCallback;
    const auto reader = package->Reader;
    // The gate comes first, so it also sees packages that cannot be decoded, and may be given a
    // null reader. A package that fails here raises no event.
    if ((gate && !gate(reader)) || !action || !reader || !action->TryDecodePackage(*reader)) {
        return Log::Debug("Decode package fail.");
    }
    OnServerResponse(package, action->GetResponseData());
}

void Net::OnServerResponse(const std::shared_ptr<NetPackage>& package, std::optional<std::string> bytes) {
    if (!package) throw Error("a response needs a package");
    // Heartbeats have been through the gate and the decoder by now, but the scripts get no event
    // for them.
    if (package->ActionId == ActionIds::kHeartbeat) return;
    RaiseResponse(package, std::move(bytes));
    // The response is queued before the session closes. Close raises no event, so this response is
    // what tells the scripts why the session ended.
    if (package->ActionId == ActionIds::kSignedInElsewhere) {
        Close();
        Log::Warning("账号被挤");
    }
}

void Net::RaiseResponse(std::shared_ptr<NetPackage> package, std::optional<std::string> bytes) {
    const auto message = std::make_shared<GameServerMsg>();
    message->pack = std::move(package);
    message->resultData = std::move(bytes);
    QueueEvent(std::make_shared<ServerResponseEvent>(message));
}

void Net::HandleEvent(const std::shared_ptr<EventData>& event) {
    if (event && event->name == EventKey(EventDef::ServerColsed).name) {
        // Action id 0 marks an error that belongs to no single request.
        ReportError(0, kDisconnectedCode, "与服务器主动断开连接");
    }
}

void Net::ReportError(int32_t actionId, int32_t code, const std::string& message) {
    const auto error = std::make_shared<ErrorData>();
    error->actionId = actionId;
    error->code = code;
    error->errorMsg = message;
    QueueEvent(std::make_shared<ServerErrorEvent>(error));
    Log::LogWarningFormat("发送服务器错误消息{}/{}", code, message);
    // Called on a copy, so the callback may replace or clear NetErrorCallback while it runs.
    if (const auto callback = NetErrorCallback) callback(eNetError::eConnectFailed, actionId, message);
}

void Net::OnApplicationQuit() {
    EventDispatcherNode::OnApplicationQuit();
    Close();
}

void Net::OnDestroy() {
    EventDispatcherNode::OnDestroy();
    Close();
    // Clearing the callbacks releases whatever they captured, even if something still holds this
    // node.
    RequestNotify = nullptr;
    NetErrorCallback = nullptr;
    CommonCallback = nullptr;
}

}  // namespace felt
