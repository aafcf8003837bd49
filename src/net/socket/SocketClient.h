#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "net/tcp/Backlog.h"
#include "net/tcp/TcpConnection.h"

namespace felt {

class EventDispatcherNode;
struct ScriptFrame;

enum class DisType { Exception, Disconnect };

// The connection behind NetworkManager, which names its events. What the connection has raised reaches the
// events in the next frame, even when the connection is closed or replaced in between. While a Backlog of
// messages waits for that, nothing more is read. Main thread only.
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

    // Raises nothing; what has arrived before is still raised.
    void Close() {
        mConnection.Close();
        loggedIn = false;
    }

private:
    void OnAddress(const std::string& address, bool isIpv6) override;
    void OnConnected() override;
    bool OnData(std::string_view& stream) override;
    void OnEndOfStream() override;
    void OnFailure(TcpConnection::Failure failure, const std::string& text) override;

    void Write(std::string frame);
    void Deliver(const ScriptFrame& frame);
    void RaiseFailure(TcpConnection::Failure failure, const std::string& text);
    void Raise(std::function<void()> action);

    EventDispatcherNode& mEvents;
    Backlog mBacklog;
    const std::shared_ptr<int> mLifetime = std::make_shared<int>();  // ends what is raised with the client
    TcpConnection mConnection{*this};
};

}  // namespace felt
