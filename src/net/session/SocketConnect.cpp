/*
 * Runs one game session over a TcpConnection shared by two threads. A request is recorded in
 * mSendList and then written; the connection's thread unpacks what arrives, matches it by message
 * id and puts it into mReplies, or into mPushes when no request has that id. The main thread
 * empties both queues and moves overdue requests to the replies with an error. mPackagesMutex
 * guards the three lists, and mBacklog stops the reading while too many pushes wait.
 */
#include "net/session/SocketConnect.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "core/EventDispatcherNode.h"
#include "core/log/Log.h"
#include "engine/frame/Time.h"
#include "engine/system/Device.h"
#include "net/codec/CustomHeadFormater.h"
#include "net/codec/GameFrame.h"
#include "net/codec/ZeroPacking.h"

namespace felt {
namespace {

using Package = SocketConnect::Package;

constexpr double kSendTimeout = 5;
constexpr std::string_view kFamilySeparator = "&&";

std::map<int32_t, std::shared_ptr<GameAction>> sActionPool;

struct Request {
    std::string frame;
    Package package;
};

Request BuildRequest(std::shared_ptr<GameAction> action, std::string body, bool hasLoading) {
    auto package = std::make_shared<SocketPackage>();
    package->ActionId = action->ActionId();
    package->Action = std::move(action);
    package->HasLoading = hasLoading;
    package->sentAt = engine::Time::Realtime();
    // The message id is copied only after BuildFrame has run, so the package is filed under the id
    // that the head holds once the frame is built.
    std::string frame = package->Action->BuildFrame(std::move(body));
    package->MsgId = static_cast<int32_t>(package->Action->Head.MsgId);
    return {std::move(frame), std::move(package)};
}

// What a payload will cost once unpacked, bounded by what the formatter takes.
size_t UnpackedSize(std::string_view payload) {
    // The size comes from the payload itself, so it is capped: a payload that claims more asks for
    // no more room than the formatter could ever fill.
    return std::min(ZeroPacking::UnpackedSize(payload), CustomHeadFormater::kMaxUnpacked);
}

// Add and Remove must be given the same number for a push, or the backlog's count drifts; the
// reader's buffer must therefore not change while the push waits.
size_t HeldBytes(const Package& push) {
    return push->Reader ? push->Reader->Buffer().size() : 0;
}

Package NewPush(const NetReader& reader) {
    auto package = std::make_shared<SocketPackage>();
    package->MsgId = reader.RmId();
    package->ActionId = reader.ActionId();
    return package;
}

// Takes the first package that matches out of `list`; null when none does.
template <class Predicate>
Package Extract(std::deque<Package>& list, Predicate matches) {
    // The search runs from the front, so the oldest match wins. The caller holds mPackagesMutex.
    const auto found = std::ranges::find_if(list, matches);
    if (found == list.end()) return nullptr;
    Package package = std::move(*found);
    list.erase(found);
    return package;
}

}  // namespace

std::string IPv6SupportMidleware::getIPType(const std::string& host, const std::string& /*port*/) {
    return fmt::format("{}{}ipv4", host, kFamilySeparator);
}

SocketConnect::SocketConnect(EventDispatcherNode& events, std::string host, int32_t port,
                             std::shared_ptr<const IHeadFormater> formater, int32_t timeOut,
                             int32_t hearInterval)
    : mEvents(events),
      mHost(std::move(host)),
      mPort(port),
      mFormater(std::move(formater)),
      TimeOut(timeOut),
      HearInterval(hearInterval) {}

void SocketConnect::EnsureConnected() {
    if (mConnection.GetState() != TcpConnection::State::Closed) {
        return mEvents.QueueEvent(EventDef::ServerConnectFinish);
    }
    // Without a network nothing is opened and no event is raised.
    if (engine::Device::NetworkReachability() == engine::Device::Reachability::NotReachable) return;

    // For a host "gate" the answer is "gate&&ipv4", so mHost is used as it is and only IPv4 is
    // tried. An answer "gate&&ipv6" would be cut at the separator to "gate" and lift that
    // restriction.
    const std::string answer = IPv6SupportMidleware::getIPType(mHost, std::to_string(mPort));
    const bool isIpv6 = answer.ends_with("ipv6");
    mConnection.Open({.host = isIpv6 ? answer.substr(0, answer.find(kFamilySeparator)) : mHost,
                      .port = mPort,
                      .ipv4Only = !isIpv6,
                      .sendTimeout = kSendTimeout});
}

void SocketConnect::SendRequest(std::shared_ptr<GameAction> action, std::string body, bool hasLoading) {
    // A body that cannot be framed throws here, before the package reaches mSendList, so no
    // request is left behind to expire.
    auto [frame, package] = BuildRequest(std::move(action), std::move(body), hasLoading);
    Send(std::move(frame), std::move(package));
}

void SocketConnect::Send(std::string frame, Package package) {
    Write(std::move(frame), std::move(package));
    mConnection.Flush();
}

void SocketConnect::Write(std::string frame, Package package) {
    {
        // Recorded before it is written: a quick reply that found no request in the list would be
        // taken for a push. The lock is released before the write, so the connection's thread can
        // go on filing.
        const std::lock_guard lock(mPackagesMutex);
        mSendList.push_back(std::move(package));
    }
    mConnection.Write(std::move(frame));
}

// Handles one request a call, so several overdue ones need several calls. Each package in
// mSendList must have sentAt set, also one handed to Send from outside. With a TimeOut of 10, a
// request sent at 100.0 expires once the clock has passed 110.0.
void SocketConnect::ProcessTimeOut() {
    const double now = engine::Time::Realtime();
    std::unique_lock lock(mPackagesMutex);
    const Package expired =
        Extract(mSendList, [&](const Package& sent) { return now - *sent->sentAt > TimeOut; });
    if (!expired) return;
    expired->ErrorCode = ErrorCode::TimeOutError;
    expired->ErrorMsg = "TimeOut";
    mReplies.push_back(expired);
    // Released before logging, so that the connection's thread need not wait for the log.
    lock.unlock();
    Log::Error(fmt::format("手动处理了一个超时的消息 消息id={}", expired->ActionId));
}

Package SocketConnect::Dequeue() {
    return TakeOldest(mReplies);
}

Package SocketConnect::DequeuePush() {
    // A server's greeting must not overtake the news of the connection.
    if (!mAnnounced) return nullptr;
    Package push = TakeOldest(mPushes);
    // True means that the connection's thread stopped for lack of room; it reads on only when told
    // to.
    if (push && mBacklog.Remove(HeldBytes(push))) mConnection.ResumeReading();
    return push;
}

Package SocketConnect::TakeOldest(std::deque<Package>& queue) {
    const std::lock_guard lock(mPackagesMutex);
    return Extract(queue, [](const Package&) { return true; });
}

void SocketConnect::Close() {
    // The connection goes first: while its thread still ran, it could put replies into the lists
    // after they were cleared.
    mConnection.Close();
    DropRequests();
}

void SocketConnect::DropRequests() {
    const std::lock_guard lock(mPackagesMutex);
    mSendList.clear();
    mReplies.clear();
}

void SocketConnect::PushActionPool(int32_t actionId, std::shared_ptr<GameAction> action) {
    // A later action replaces the earlier one of the same id.
    sActionPool[actionId] = std::move(action);
}

void SocketConnect::RemoveActionPool(int32_t actionId) {
    sActionPool.erase(actionId);
}

void SocketConnect::OnConnected() {
    mNextHeartbeat = engine::Time::Realtime() + HearInterval / 1000.0;
    // The flag and the event change in one posted step, so DequeuePush gives out no push before
    // ServerConnectFinish is queued.
    mConnection.Post([this] {
        mAnnounced = true;
        mEvents.QueueEvent(EventDef::ServerConnectFinish);
    });
}

// Returns the seconds until the next beat is due.
double SocketConnect::OnTick() {
    if (HearInterval <= 0) return TcpConnection::kNever;
    const double now = engine::Time::Realtime();
    if (now < mNextHeartbeat) return mNextHeartbeat - now;
    // The beats keep their rhythm, but those missed in a stall are not made up for.
    const double period = HearInterval / 1000.0;
    // With a period of 10, a beat due at 100 and the clock at 134, three further periods have
    // passed: the next beat is set to 140, and the wait returned is 6.
    mNextHeartbeat += period * (1 + std::floor((now - mNextHeartbeat) / period));

    Log::Debug("发送心跳");
    auto [frame, package] = BuildRequest(ActionFactory::Create(ActionIds::kHeartbeat), {}, false);
    // Write rather than Send, since this runs on the connection's own thread, which must not wait
    // for the frame to leave. The heartbeat is still recorded and expires like a request when no
    // reply comes.
    Write(std::move(frame), std::move(package));
    return mNextHeartbeat - now;
}

// A length above the limit throws, which ends the connection: nothing after it could be trusted. A payload
// that is malformed or would unpack to too much is dropped, and the next one is read.
bool SocketConnect::OnData(std::string_view& stream) {
    for (;;) {
        // Taken from a copy, so that the stream moves on only once the payload is accepted. When
        // there is no room, the whole frame stays in the stream and is read again later.
        std::string_view rest = stream;
        const auto payload = ReplyFrame::Take(rest);
        if (!payload) return true;
        try {
            if (!mBacklog.HasRoomFor(UnpackedSize(*payload))) return false;
            stream = rest;
            Receive(*payload);
        } catch (const std::exception& error) {
            // Needed as well as the step above, because working out the unpacked size can throw
            // before the stream has moved; the same bad payload would then be read forever.
            stream = rest;
            Log::LogFormat("catch{}", error.what());
        }
    }
}

void SocketConnect::Receive(std::string_view payload) {
    // Unpacked before the lock is taken, so the main thread does not wait for it, and a payload
    // that throws leaves the lists untouched.
    const auto reader = std::make_shared<NetReader>(mFormater);
    reader->pushNetStream(payload, NetworkType::Socket, ResponseContentType::Stream);

    const std::lock_guard lock(mPackagesMutex);
    // Taking the request out means that it is answered once. A reply that arrives after
    // ProcessTimeOut has removed its request finds none and goes on as a push.
    const Package request =
        Extract(mSendList, [&](const Package& sent) { return sent->MsgId == reader->RmId(); });
    const Package package = request ? request : NewPush(*reader);
    package->ErrorCode = reader->StatusCode();
    package->ErrorMsg = reader->Description();
    package->Reader = reader;
    // Replies are not counted in the backlog: each uses up a request, so their number is bound by
    // what the client has sent.
    if (request) return mReplies.push_back(package);
    mPushes.push_back(package);
    // Counted while the lock is still held: TakeOldest needs that lock, so DequeuePush cannot
    // remove the push from the count before it is added.
    mBacklog.Add(HeldBytes(package));
}

void SocketConnect::OnEndOfStream() {
    // Throwing ends the connection, as a length above the limit does in OnData.
    throw Error("the server closed the connection");
}

void SocketConnect::OnFailure(TcpConnection::Failure failure, const std::string& text) {
    if (failure != TcpConnection::Failure::Broken) {
        return mConnection.Post([this, text] { mEvents.QueueEvent(EventDef::ServerConnectFailure, text); });
    }
    Log::Debug(fmt::format("the game server's connection ended: {}", text));
    // Dropped before the event is posted, so that ProcessTimeOut does not later report requests of
    // the ended connection one by one.
    DropRequests();
    mConnection.Post([this] { mEvents.QueueEvent(EventDef::ServerColsed); });
}

}  // namespace felt
