/*
 * Runs each connection as a Link, whose own thread drives an asio context. Calls from outside post
 * handlers to that context, so the inbox and the outbox need no lock; the state and the counts of
 * unwritten data are atomic because other threads read them. Tick polls the name look-up, starts
 * connecting and checks the time-outs, while Read and WriteOutbox move the bytes. Errors and
 * exceptions meet in Fail, which closes the socket before it tells the listener.
 */
#include "net/tcp/TcpConnection.h"

#include <algorithm>
#include <array>
#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "base/Error.h"
#include "core/EventData.h"
#include "core/LoomMain.h"
#include "core/log/Log.h"
#include "engine/frame/FrameLoop.h"
#include "engine/frame/Time.h"
#include "engine/system/Application.h"
#include "engine/web/Dns.h"

namespace felt {
namespace {

using asio::ip::tcp;
using Addresses = std::vector<asio::ip::address>;

constexpr size_t MAX_READ = 8192;

// Both sockets write frames of 64 KiB at most, and a game sends a few kilobytes a second, so this many
// waiting bytes mean a peer that has stopped reading: the connection fails as a failed write does, long
// before the send time-out, and a script that goes on writing cannot fill the memory.
constexpr size_t kMaxUnwritten = 8 * 1024 * 1024;

// A frame far larger than a read leaves the received bytes' buffer as large; it is given back once that is
// mostly empty.
constexpr size_t kInboxKeptCapacity = 16 * MAX_READ;

// The engine's clock can jump, so deadlines are checked against it this often rather than slept for. An open
// connection lasts for hours, and each waking costs battery.
using Seconds = std::chrono::duration<double>;
constexpr Seconds kTickPeriod(0.02);
constexpr Seconds kRestingTickPeriod(0.25);

Addresses LookUp(const std::string& host) {
    try {
        Addresses addresses;
        for (const std::string& text : engine::Dns::Resolve(host)) {
            addresses.push_back(asio::ip::make_address(text));
        }
        return addresses;
    } catch (const std::exception&) {
        return {};
    }
}

// A look-up cannot be interrupted, so it runs on a worker, where closing need not wait for it.
std::future<Addresses> StartLookUp(const std::string& host) {
    // The worker holds the promise and a copy of the host but nothing of the Link, so it may
    // finish after the connection is gone. A promise's future, unlike that of std::async, does not
    // block when it is destroyed.
    const auto result = std::make_shared<std::promise<Addresses>>();
    auto future = result->get_future();
    asio::error_code isName;
    const auto literal = asio::ip::make_address(host, isName);
    if (!isName) {
        result->set_value({literal});
    } else if (host.empty()) {
        result->set_value({});
    } else {
        LoomMain::RunAsync([result, host] { result->set_value(LookUp(host)); });
    }
    return future;
}

}  // namespace

// One connection and its thread, to which everything private belongs.
class TcpConnection::Link {
public:
    Link(Options options, Listener& listener)
        : mOptions(std::move(options)), mListener(listener), mLookUp(StartLookUp(mOptions.host)) {}

    void Start() {
        // Posted before the thread starts, so that run() finds work and does not return at once;
        // afterwards the timer that Tick sets again keeps it going.
        asio::post(mContext, [this] { Tick(); });
        mThread = std::thread([this] { Run(); });
    }

    // The frames written before this get their turn first.
    void Stop() {
        // Shut is called without Fail, so a deliberate close brings no OnFailure. After a failure
        // the context is stopped already, and the join only waits for Run to end.
        asio::post(mContext, [this] { Shut(); });
        if (mThread.joinable()) mThread.join();
    }

    State GetState() const { return mState; }

    void Write(std::string frame) {
        if (mState == State::Closed) return;
        const size_t size = frame.size();
        // fetch_add returns the earlier count, so the frame's size is added again for the check.
        // With 8388600 bytes waiting, a frame of 10 makes 8388610, over the limit of 8388608: its
        // bytes are taken back and the connection fails.
        if (mUnwrittenBytes.fetch_add(size) + size > kMaxUnwritten) {
            mUnwrittenBytes -= size;
            return asio::post(mContext, [this] { FailUnread(); });
        }
        // Counted before the handler is posted, so a Flush right after this call already waits for
        // the frame.
        ++mUnwritten;
        asio::post(mContext,
                   [this, outgoing = Outgoing{std::move(frame), engine::Time::Realtime()}]() mutable {
                       mOutbox.push_back(std::move(outgoing));
                       // With more than one frame here, WriteOutbox is already waiting for the
                       // socket and will take this one too. Before the connection is up, frames
                       // only gather, and OnConnected sends them.
                       if (mState == State::Connected && mOutbox.size() == 1) WriteOutbox();
                   });
    }

    void Resume() {
        asio::post(mContext, [this] {
            // Only the first of several calls starts a read, as two would share mBlock. A call
            // from inside OnData works too: its handler runs after TakeFrames has set mHeldBack.
            if (std::exchange(mHeldBack, false)) TakeFrames();
        });
    }

    void Flush() {
        std::unique_lock lock(mProgressMutex);
        while (mUnwritten > 0 && mState == State::Connected && !engine::Application::IsQuitting()) {
            // Quitting sends no notification, so the wait is kept short to check for it.
            mProgress.wait_for(lock, kTickPeriod);
        }
    }

private:
    struct Outgoing {
        std::string frame;
        double queuedAt = 0;
        size_t written = 0;
    };

    void Run() {
        try {
            mContext.run();
        } catch (const std::exception& error) {
            Fail(mState == State::Connecting ? Failure::GaveUp : Failure::Broken, error.what());
        }
    }

    void Tick() {
        Seconds pause = kTickPeriod;
        if (mState == State::Connecting) {
            if (mLookUp.valid() && mLookUp.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
                Connect(mLookUp.get());
            }
            if (mOptions.connectTimeout && IsOlder(mOpenedAt, *mOptions.connectTimeout)) {
                throw Error(EventDef::ConnectTimeoutMsg);
            }
        } else {
            // Time spent waiting for the connection does not count. A frame queued at 5 s,
            // connected at 20 s, with a time-out of 10 s, times out at 30 s, not at 15 s.
            if (!mOutbox.empty() &&
                IsOlder(std::max(mOutbox.front().queuedAt, mConnectedAt), mOptions.sendTimeout)) {
                throw Error("the send timed out");
            }
            // The clamp turns kNever into 0.25 s and 0 into 0.02 s; infinity could not be
            // converted to milliseconds below.
            pause = std::clamp(Seconds(mListener.OnTick()), kTickPeriod, kRestingTickPeriod);
        }
        mTimer.expires_after(std::chrono::ceil<std::chrono::milliseconds>(pause));
        mTimer.async_wait([this](asio::error_code) { Tick(); });
    }

    static bool IsOlder(double time, double seconds) { return engine::Time::Realtime() - time >= seconds; }

    void Connect(const Addresses& addresses) {
        if (!std::in_range<uint16_t>(mOptions.port)) throw Error("{} is not a port", mOptions.port);
        std::vector<tcp::endpoint> endpoints;
        for (const auto& address : addresses) {
            if (mOptions.ipv4Only && !address.is_v4()) continue;
            mListener.OnAddress(address.to_string(), address.is_v6());
            endpoints.emplace_back(address, static_cast<uint16_t>(mOptions.port));
        }
        // Reached when the look-up failed, and also when ipv4Only has skipped every address.
        if (endpoints.empty()) return Fail(Failure::NoAddress, kNoAddressText);

        asio::async_connect(mSocket, endpoints, [this](asio::error_code error, const tcp::endpoint&) {
            if (error) return Fail(Failure::Refused, error.message());
            OnConnected();
        });
    }

    void OnConnected() {
        mConnectedAt = engine::Time::Realtime();
        mState = State::Connected;
        mSocket.set_option(tcp::no_delay(true));
        // WriteOutbox relies on this: write_some must report would_block rather than hold up the
        // thread.
        mSocket.non_blocking(true);
        mListener.OnConnected();
        Read();
        WriteOutbox();
    }

    void Read() {
        mSocket.async_read_some(asio::buffer(mBlock), [this](asio::error_code error, size_t count) {
            // No read follows, but Tick's timer keeps the context running, so frames still go out.
            if (error == asio::error::eof) return mListener.OnEndOfStream();
            if (error) return Fail(Failure::Broken, error.message());
            mInbox.append(mBlock.data(), count);
            TakeFrames();
        });
    }

    void TakeFrames() {
        std::string_view rest = mInbox;
        const bool hasRoom = mListener.OnData(rest);
        // OnData has moved the view past what it took: of 100 bytes with 30 left, 70 are erased.
        // The view points into mInbox, so it must not be used after this.
        mInbox.erase(0, mInbox.size() - rest.size());
        if (mInbox.capacity() > kInboxKeptCapacity && mInbox.size() < mInbox.capacity() / 4) {
            mInbox.shrink_to_fit();
        }
        if (hasRoom) return Read();
        mHeldBack = true;
        if (!std::exchange(mWasHeldBack, true)) {
            Log::Warning(
                fmt::format("{}:{} sends faster than its messages are handled: reading waits for them",
                            mOptions.host, mOptions.port));
        }
    }

    void WriteOutbox() {
        while (!mOutbox.empty()) {
            Outgoing& next = mOutbox.front();
            asio::error_code error;
            // Goes on where the last call stopped: a frame of 1000 bytes with 600 written offers
            // the other 400.
            next.written += mSocket.write_some(asio::buffer(next.frame) + next.written, error);
            if (error == asio::error::would_block) {
                return mSocket.async_wait(tcp::socket::wait_write,
                                          [this](asio::error_code) { WriteOutbox(); });
            }
            if (error) return Fail(Failure::Broken, error.message());
            if (next.written < next.frame.size()) continue;
            // Comes before pop_front, which destroys the frame that `next` refers to.
            mUnwrittenBytes -= next.frame.size();
            mOutbox.pop_front();
            --mUnwritten;
            NotifyProgress();
        }
    }

    void FailUnread() {
        if (mState == State::Closed) return;
        const std::string text =
            fmt::format("{}:{} takes too long to read: more than {} bytes wait to be sent", mOptions.host,
                        mOptions.port, kMaxUnwritten);
        Log::Warning(text);
        Fail(Failure::Broken, text);
    }

    void Fail(Failure failure, const std::string& text) {
        if (mState == State::Closed) return;
        // Closed first, so that GetState already says so in OnFailure and a Write from there is
        // dropped.
        Shut();
        mListener.OnFailure(failure, text);
    }

    // No handler runs after the one that calls this.
    void Shut() {
        mContext.stop();
        asio::error_code ignored;
        mSocket.shutdown(tcp::socket::shutdown_both, ignored);
        mSocket.close(ignored);
        mState = State::Closed;
        NotifyProgress();
    }

    void NotifyProgress() {
        // The counts are atomic, but without the mutex a notification could fall between Flush's
        // check and its wait.
        const std::lock_guard lock(mProgressMutex);
        mProgress.notify_all();
    }

    const Options mOptions;
    Listener& mListener;
    std::future<Addresses> mLookUp;
    const double mOpenedAt = engine::Time::Realtime();
    double mConnectedAt = 0;

    asio::io_context mContext;
    tcp::socket mSocket{mContext};
    asio::steady_timer mTimer{mContext};
    std::array<char, MAX_READ> mBlock{};
    std::string mInbox;
    bool mHeldBack = false;
    bool mWasHeldBack = false;  // once a connection is enough for the log
    std::deque<Outgoing> mOutbox;

    std::atomic<State> mState = State::Connecting;
    std::atomic<size_t> mUnwritten = 0;
    std::atomic<size_t> mUnwrittenBytes = 0;
    std::mutex mProgressMutex;
    std::condition_variable mProgress;
    std::thread mThread;
};

void TcpConnection::Open(Options options) {
    // Joins the earlier thread, so two Links never call the listener at once.
    Close();
    mLink = std::make_shared<Link>(std::move(options), mListener);
    mLink->Start();
}

void TcpConnection::Close() {
    if (!mLink) return;
    // mLink stays set until the thread has ended, as the listener's calls may still use it.
    mLink->Stop();
    mLink.reset();
}

void TcpConnection::Flush() {
    if (mLink) mLink->Flush();
}

TcpConnection::State TcpConnection::GetState() const {
    return mLink ? mLink->GetState() : State::Closed;
}

void TcpConnection::Write(std::string frame) {
    if (mLink) mLink->Write(std::move(frame));
}

void TcpConnection::ResumeReading() {
    if (mLink) mLink->Resume();
}

void TcpConnection::Post(std::function<void()> action) {
    // mLink is the only owner, so Close and Open make the weak pointer expire and the action is
    // dropped.
    engine::FrameLoop::Post([link = std::weak_ptr(mLink), action = std::move(action)] {
        if (!link.expired()) action();
    });
}

}  // namespace felt
