#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/EventDispatcherNode.h"
#include "net/codec/ByteBuffer.h"
#include "net/socket/SocketClient.h"

namespace felt {

// The script socket: a second road to a server, independent of Net, for messages addressed by a main and
// a sub command. Nothing is retried. Main thread only. Its events are EventDataLua records:
//
//   ServerConnectFinish
//   ServerConnectFailure  with the error's text, or none when the server refused. For an unknown host it
//                         is a plain text event, "host invalid"
//   ServerResponse        with a ByteBuffer: main command, sub command, the body as a byte array
//   ServerRequestTimeout  reading or writing failed, and the connection is closed
class NetworkManager : public EventDispatcherNode, public SingleInstance<NetworkManager> {
public:
    using FormFields = std::vector<std::pair<std::string, std::string>>;
    using PostCallback = std::function<void(bool ok, const std::string& replyOrError)>;

    // How long a connect may take.
    static inline int32_t TimeoutSec = 5;

    // Replaces the connection. Does nothing while an earlier attempt is under way.
    void SendConnect(const std::string& host, int32_t port);

    // Throws on a body above 65535 bytes; sends nothing without a connection.
    void SendMessage(uint16_t mainCmd, uint16_t subCmd, const std::string& bytes);

    // The same with the buffer's bytes, closing the buffer afterwards.
    void SendByteBuffer(uint16_t mainCmd, uint16_t subCmd, ByteBuffer& buffer);

    // Only closes the buffer, which names no command.
    void SendMessage(ByteBuffer& buffer) { buffer.Close(); }

    // Also ends an attempt. Raises no event.
    void Disconnect() { socket.Close(); }

    // Stays true after the server has closed its side, until a write fails.
    bool IsConnected() const { return socket.IsConnected(); }

    // A form POST, unsigned and without a time-out.
    void PhpRequestPost(const std::string& url, const FormFields& fields, PostCallback callback);

    static void OnCallLuaFunc(const std::string& data, const std::function<void(const std::string&)>& func);

    // Scripts call these, and nothing comes of it.
    Value CallMethod(const std::string& /*func*/, const Value& /*args*/ = {}) { return {}; }
    void OnInit() {}
    void Unload() {}

    void OnCreate() override;
    void OnDestroy() override;

private:
    SocketClient socket{*this};
};

}  // namespace felt
