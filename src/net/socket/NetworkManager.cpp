/*
 * Gives the scripts one SocketClient for messages and web form posts beside it. The socket is
 * handed this object as its dispatcher, so its results come back as events queued here, while the
 * outcome of a post goes to the caller's callback.
 */
#include "net/socket/NetworkManager.h"

#include "core/log/Log.h"
#include "engine/web/WebRequest.h"
#include "net/WebUtil.h"

namespace felt {
namespace {

// Both parameters are taken by value because the coroutine outlives PhpRequestPost; references
// would dangle after the first wait.
engine::Routine AwaitPost(std::shared_ptr<engine::WebRequest> request,
                          NetworkManager::PostCallback callback) {
    co_await request->SendAndWait();

    // An empty error text counts as success; otherwise the callback gets that text in place of the
    // reply.
    const bool ok = request->Error().empty();
    const std::string text = ok ? request->Text() : request->Error();
    Log::Debug((ok ? "php请求成功" : "php请求错误: 代码为") + text);
    if (callback) callback(ok, text);
}

}  // namespace

void NetworkManager::OnCreate() {
    SetInstance();
    threadSafe = true;
}

void NetworkManager::OnDestroy() {
    EventDispatcherNode::OnDestroy();
    Disconnect();
    Log::Debug("~NetworkManager was destroy");
}

void NetworkManager::SendConnect(const std::string& host, int32_t port) {
    Log::Debug("发送连接请求");
    // TimeoutSec is read at each call, so a change applies from the next connect on.
    socket.StartConnect(host, port, TimeoutSec);
}

void NetworkManager::SendMessage(uint16_t mainCmd, uint16_t subCmd, const std::string& bytes) {
    socket.SendMessage(mainCmd, subCmd, bytes);
}

void NetworkManager::SendByteBuffer(uint16_t mainCmd, uint16_t subCmd, ByteBuffer& buffer) {
    SendMessage(mainCmd, subCmd, buffer.ToBytes());
    buffer.Close();
}

void NetworkManager::PhpRequestPost(const std::string& url, const FormFields& fields, PostCallback callback) {
    engine::WebForm form;
    for (const auto& [name, value] : fields) {
        Log::Debug(name);
        form.AddField(name, value);
    }
    const auto request = engine::WebRequest::Post(url, form);
    // Bounds how large a reply is accepted.
    request->SetBodyLimit(ComUtil::kWebApiReply.bytes);
    StartRoutine(AwaitPost(request, std::move(callback)));
}

void NetworkManager::OnCallLuaFunc(const std::string& data,
                                   const std::function<void(const std::string&)>& func) {
    if (func) func(data);
}

}  // namespace felt
