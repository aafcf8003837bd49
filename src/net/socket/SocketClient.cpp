/*
 * Carries messages with a main and a sub command over a TcpConnection and turns what happens there
 * into events. Sending goes straight from the caller to the connection. In the other direction the
 * connection's thread cuts the stream into frames, counts each in mBacklog and posts it to the
 * frame loop, where the main thread queues the event and frees the room. Connects, ends and
 * failures take the same posted way, so events keep the order in which they were raised.
 */
#include "net/socket/SocketClient.h"

#include "core/EventDispatcherNode.h"
#include "core/log/Log.h"
#include "engine/frame/FrameLoop.h"
#include "engine/frame/Time.h"
#include "engine/system/Settings.h"
#include "engine/web/Dns.h"
#include "net/DickDataMgr.h"
#include "net/codec/ByteBuffer.h"
#include "net/codec/ScriptFrame.h"

namespace felt {
namespace {

using Failure = TcpConnection::Failure;

constexpr double kSendTimeout = 10;
constexpr int32_t kStreamEndedReport = 587;

int64_t NowMilliseconds() {
    // The fraction of a millisecond is cut off: 12.3456 seconds give 12345.
    return static_cast<int64_t>(engine::Time::Realtime() * 1000);
}

}  // namespace

SocketClient::SocketClient(EventDispatcherNode& events)
    : SocketAddress(engine::Settings::GetText("SocketClient", "SocketAddress", "127.0.0.1")),
      lastHeartTime(NowMilliseconds()),
      mEvents(events) {}

void SocketClient::StartConnect(const std::string& host, int32_t port, double timeout) {
    SocketAddress = host;
    SocketPort = port;
    if (mConnection.GetState() == TcpConnection::State::Connecting) return;
    lastHeartTime = NowMilliseconds();
    mConnection.Open({.host = host, .port = port, .connectTimeout = timeout, .sendTimeout = kSendTimeout});
}

void SocketClient::ConnectServer(const std::string& host, int32_t port) {
    // Closed before the lookup, so a host that cannot be resolved leaves no connection at all.
    Close();
    std::string address;
    if (!Guarded([&] { address = engine::Dns::Resolve(host).front(); })) {
        Log::Error(TcpConnection::kNoAddressText);
        // Called directly rather than through Raise, since this already runs on the main thread.
        return RaiseFailure(Failure::NoAddress, TcpConnection::kNoAddressText);
    }
    lastHeartTime = NowMilliseconds();
    mConnection.Open({.host = address, .port = port, .sendTimeout = kSendTimeout});
}

void SocketClient::SendMessage(uint16_t mainCmd, uint16_t subCmd, std::string_view body) {
    // Encoded before the tracker is told, so a body that is too long throws without the tracker
    // hearing of a message that never left.
    std::string frame = ScriptFrame{mainCmd, subCmd, body}.Encode();
    DickDataMgr::Instance()->SendMessage(mainCmd, subCmd);  // first, or a quick response would overtake it
    Write(std::move(frame));
}

void SocketClient::WriteMessage(uint16_t mainCmd, uint16_t subCmd, std::string_view body) {
    Write(ScriptFrame{mainCmd, subCmd, body}.Encode());
}

void SocketClient::Write(std::string frame) {
    // A frame is dropped silently unless the connection stands; one written during an attempt is
    // not kept for later.
    if (IsConnected()) mConnection.Write(std::move(frame));
}

void SocketClient::OnAddress(const std::string& address, bool isIpv6) {
    LogStream::Message(fmt::format("address={} AddressFamily={}", address, isIpv6 ? "IPv6" : "IPv4"));
}

void SocketClient::OnConnected() {
    Raise([this] { mEvents.QueueEventLua(EventDef::ServerConnectFinish, {}); });
}

bool SocketClient::OnData(std::string_view& stream) {
    for (;;) {
        std::string_view rest = stream;
        const auto frame = ScriptFrame::Take(rest);
        if (!frame) return true;
        // With no room the frame stays in the stream, which has not moved yet, and is taken again
        // after ResumeReading.
        if (!mBacklog.HasRoomFor(frame->body.size())) return false;
        stream = rest;
        Deliver(*frame);
    }
}

void SocketClient::Deliver(const ScriptFrame& frame) {
    // A frame without a body is still raised to the scripts, but the tracker does not hear of it.
    if (!frame.body.empty()) DickDataMgr::Instance()->OnReceivedMessage(frame.mainCmd, frame.subCmd);
    const auto payload = std::make_shared<ByteBuffer>();
    payload->WriteShort(frame.mainCmd);
    payload->WriteShort(frame.subCmd);
    // Copied, because the body is only a view into the connection's stream, while the event is
    // handled later on another thread.
    payload->WriteBytes(std::string(frame.body));
    const size_t size = frame.body.size();
    // Added before the action is posted, or the main thread could remove the message before it was
    // counted. The action runs even after a Close, which keeps the count balanced for the next
    // connection.
    mBacklog.Add(size);
    Raise([this, payload, size] {
        mEvents.QueueEventLua(EventDef::ServerResponse, payload);
        if (mBacklog.Remove(size)) mConnection.ResumeReading();
    });
}

// The scripts hear nothing of it: they find out when a later write fails.
void SocketClient::OnEndOfStream() {
    Raise([] { DickDataMgr::Instance()->SendStreamRequest(kStreamEndedReport); });
}

void SocketClient::OnFailure(Failure failure, const std::string& text) {
    Raise([this, failure, text] { RaiseFailure(failure, text); });
}

// Posted rather than queued, since Close waits for the connection's thread while the main thread may hold
// the event queue's lock.
void SocketClient::Raise(std::function<void()> action) {
    // The action holds a bare pointer to the client, so it runs only while mLifetime exists, which
    // goes with the client.
    engine::FrameLoop::Post([lifetime = std::weak_ptr(mLifetime), action = std::move(action)] {
        if (!lifetime.expired()) action();
    });
}

// Scripts tell the failures apart by the kind of record and its payload.
void SocketClient::RaiseFailure(Failure failure, const std::string& text) {
    // GaveUp and Refused raise the same event and differ only in the payload, the text or nothing,
    // so the two must not be merged.
    switch (failure) {
        case Failure::NoAddress:
            return mEvents.QueueEvent(EventDef::ServerConnectFailure, text);
        case Failure::GaveUp:
            return mEvents.QueueEventLua(EventDef::ServerConnectFailure, text);
        case Failure::Refused:
            return mEvents.QueueEventLua(EventDef::ServerConnectFailure, {});
        case Failure::Broken:
            return mEvents.QueueEventLua(EventDef::ServerRequestTimeout, {});
    }
}

}  // namespace felt
