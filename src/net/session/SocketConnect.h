#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <string>

#include "net/session/NetPackage.h"
#include "net/tcp/Backlog.h"
#include "net/tcp/TcpConnection.h"

namespace felt {

class EventDispatcherNode;

namespace IPv6SupportMidleware {

// The address to connect to, "&&" and its family, "ipv4" or "ipv6". Android reaches every host as it is.
std::string getIPType(const std::string& host, const std::string& port);

}  // namespace IPv6SupportMidleware

// One connection to the game server. It sends the heartbeats and sorts what arrives into replies and
// pushes on a thread of its own, so it stays alive while the frames stand still. Main thread only.
class SocketConnect final : private TcpConnection::Listener {
public:
    using Package = std::shared_ptr<SocketPackage>;

    // `events`, which must outlive the session, hears of connecting and of the connection's end. With a
    // `hearInterval` of zero or less there are no heartbeats.
    SocketConnect(EventDispatcherNode& events, std::string host, int32_t port,
                  std::shared_ptr<const IHeadFormater> formater, int32_t timeOut, int32_t hearInterval);
    ~SocketConnect() { Close(); }

    void EnsureConnected();

    // Builds a request and sends it. Throws, recording nothing, when a frame cannot hold the body.
    void SendRequest(std::shared_ptr<GameAction> action, std::string body, bool hasLoading);

    // Waits up to 5 s for the frame to leave; a longer wait ends the session. A frame sent while connecting
    // leaves afterwards, and the package of one that never leaves expires like any other.
    void Send(std::string frame, Package package);

    // Moves the oldest overdue request to the replies.
    void ProcessTimeOut();

    // Null when there is none. While the pushes that wait fill a Backlog, nothing more is read, replies
    // included: the server is held back, and a heartbeat behind a flood times out and ends the session.
    Package Dequeue();
    Package DequeuePush();

    // Drops the requests and the replies, keeps the pushes, and raises nothing.
    void Close();

    void Dispose() { mDisposed = true; }
    bool IsDisposed() const { return mDisposed; }

    // The process's standing actions, one an id.
    static void PushActionPool(int32_t actionId, std::shared_ptr<GameAction> action);
    static void RemoveActionPool(int32_t actionId);

private:
    void OnConnected() override;
    bool OnData(std::string_view& stream) override;
    void OnEndOfStream() override;
    double OnTick() override;
    void OnFailure(TcpConnection::Failure failure, const std::string& text) override;

    void Write(std::string frame, Package package);
    void Receive(std::string_view payload);
    Package TakeOldest(std::deque<Package>& queue);
    void DropRequests();

    EventDispatcherNode& mEvents;
    const std::string mHost;
    const int32_t mPort;
    const std::shared_ptr<const IHeadFormater> mFormater;
    const int32_t TimeOut;       // seconds
    const int32_t HearInterval;  // milliseconds
    bool mDisposed = false;
    bool mAnnounced = false;

    std::mutex mPackagesMutex;
    std::deque<Package> mSendList;
    std::deque<Package> mReplies;
    std::deque<Package> mPushes;
    Backlog mBacklog;  // of mPushes

    double mNextHeartbeat = 0;  // the connection's thread only
    TcpConnection mConnection{*this};
};

}  // namespace felt
