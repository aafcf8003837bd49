#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/tcp/TcpConnection.h"

namespace felt {

class EventDispatcherNode;
struct ScriptFrame;

enum class DisType { Exception, Disconnect };

// The connection behind NetworkManager, which names its events. Main thread only.
class SocketClient final : private TcpConnection::Listener {
public:
    // `events` must outlive the client.
    explicit SocketClient(EventDispatcherNode& events);

    // Where the last connect was asked to go.
    std::string SocketAddress;
    int32_t SocketPort = 5522;

    // Nothing reads these two. Close clears the first; the second is the Time::Realtime milliseconds of
    // the creation and of the last connect.
    static inline bool loggedIn = false;
    int64_t lastHeartTime = 0;

    // Replaces the connection, giving up after `timeout` seconds. While an attempt is under way it only
    // stores the address.
    void StartConnect(const std::string& host, int32_t port, double timeout);

    // These replace the connection without a time-out, after looking the host up on the calling thread.
    void ConnectServer(const std::string& host, int32_t port);
    void SendConnect() { ConnectServer(SocketAddress, SocketPort); }

    // Each throws on a body above 65535 bytes and sends nothing without a connection. Only SendMessage
    // tells the tracker.
    void SendMessage(uint16_t mainCmd, uint16_t subCmd, std::string_view body);
    void WriteMessage(uint16_t mainCmd, uint16_t subCmd, std::string_view body);
    void SessionSend(uint16_t mainCmd, uint16_t subCmd, std::string_view body) {
        WriteMessage(mainCmd, subCmd, body);
    }

    bool IsConnected() const { return mConnection.GetState() == TcpConnection::State::Connected; }

    // Raises nothing, and drops what has arrived but has not been raised yet.
    void Close() {
        mConnection.Close();
        loggedIn = false;
    }

private:
    void OnAddress(const std::string& address, bool isIpv6) override;
    void OnConnected() override;
    void OnData(std::string_view& stream) override;
    void OnEndOfStream() override;
    void OnFailure(TcpConnection::Failure failure, const std::string& text) override;

    void Write(std::string frame);
    void Deliver(const ScriptFrame& frame);
    void RaiseFailure(TcpConnection::Failure failure, const std::string& text);

    EventDispatcherNode& mEvents;
    TcpConnection mConnection{*this};
};

}  // namespace felt
