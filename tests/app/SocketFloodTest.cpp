// Servers that send faster than the scripts take their messages, against the real client: its peak memory
// stays near what it needs when connected and idle, and nothing that it reads is lost.

#include <gmock/gmock.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <thread>

#include "base/Bytes.h"
#include "engine/frame/Time.h"
#include "net/codec/ScriptFrame.h"
#include "support/LocalRelease.h"

namespace felt::test {
namespace {

using testing::HasSubstr;

constexpr size_t kFloodFrames = 2'000'000;
constexpr double kFloodSeconds = 40;
#if defined(__SANITIZE_THREAD__)
constexpr bool kUnderThreadSanitizer = true;
#elif defined(__has_feature)
constexpr bool kUnderThreadSanitizer = __has_feature(thread_sanitizer);
#else
constexpr bool kUnderThreadSanitizer = false;
#endif

// What the client may add to its peak of connected and idle. Without a bound, a flood of small pushes
// took it past a gigabyte. ThreadSanitizer's allocator is slow to reuse what one thread frees for another.
constexpr int64_t kMarginKiB = (kUnderThreadSanitizer ? 192 : 64) * 1024;

// A server on a free loopback port that writes one frame over and over, on a thread of its own and without
// blocking, until a count or a time is reached or the client goes away. What the client sends it reads and
// ignores.
class Flooder {
public:
    explicit Flooder(std::string frame) : mFrame(std::move(frame)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        socklen_t size = sizeof(address);
        if (bind(mListener, generic, size) != 0 || getsockname(mListener, generic, &size) != 0 ||
            listen(mListener, 1) != 0) {
            throw Error("no port is free");
        }
        mPort = ntohs(address.sin_port);
        mThread = std::jthread([this] { Serve(); });
    }

    ~Flooder() {
        mStopped = true;
        mThread = {};
        for (const int descriptor : {mConnection.load(), mListener}) {
            if (descriptor >= 0) close(descriptor);
        }
    }

    int32_t Port() const { return mPort; }

    void Start() { mStarted = true; }

    // Waits for the end of the flood; answers the frames sent whole. `last` then follows, unless the client
    // has gone.
    size_t Finish() {
        mThread.join();
        return mSent;
    }

    std::string last;

private:
    void Serve() {
        const double giveUp = engine::Time::Realtime() + kFloodSeconds;
        pollfd waiting{.fd = mListener, .events = POLLIN};
        while (!mStopped && poll(&waiting, 1, 100) == 0) {
            if (engine::Time::Realtime() > giveUp) return;
        }
        if (mStopped) return;
        mConnection = accept(mListener, nullptr, nullptr);
        while (!mStarted && !mStopped) std::this_thread::sleep_for(std::chrono::milliseconds(5));

        std::string chunk;
        for (int i = 0; i < 4096; ++i) chunk += mFrame;
        const uint64_t frameSize = mFrame.size();
        const double end = engine::Time::Realtime() + kFloodSeconds;
        for (uint64_t total = kFloodFrames * frameSize, done = 0; done < total && !mStopped;) {
            // Time's up: the frame under way is finished, so that the last one is read as such.
            if (engine::Time::Realtime() > end) total = (done + frameSize - 1) / frameSize * frameSize;
            const size_t from = done % chunk.size();
            const ssize_t written = SendSome(
                std::string_view(chunk).substr(from, std::min<uint64_t>(chunk.size() - from, total - done)));
            if (written < 0) return;
            done += static_cast<uint64_t>(written);
            mSent = done / frameSize;
        }
        // A slow client takes a while to read what the system holds for it; a stuck one is given up on.
        const double lastGiveUp = engine::Time::Realtime() + 4 * kFloodSeconds;
        for (std::string_view rest = last;
             !rest.empty() && !mStopped && engine::Time::Realtime() < lastGiveUp;) {
            const ssize_t written = SendSome(rest);
            if (written < 0) return;
            rest.remove_prefix(static_cast<size_t>(written));
        }
    }

    // Some of `bytes`, waiting a little for room; -1 once the client has gone.
    ssize_t SendSome(std::string_view bytes) {
        char ignored[4096];
        while (recv(mConnection, ignored, sizeof ignored, MSG_DONTWAIT) > 0) {
        }
        const ssize_t written = send(mConnection, bytes.data(), bytes.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
        if (written >= 0) return written;
        if (errno != EAGAIN && errno != EWOULDBLOCK) return -1;
        pollfd room{.fd = mConnection, .events = POLLOUT};
        poll(&room, 1, 50);
        return 0;
    }

    const std::string mFrame;
    int mListener = socket(AF_INET, SOCK_STREAM, 0);
    std::atomic<int> mConnection = -1;
    int32_t mPort = 0;
    std::atomic<bool> mStarted = false;
    std::atomic<bool> mStopped = false;
    std::atomic<size_t> mSent = 0;
    std::jthread mThread;
};

class SocketFloodThreads : public testing::Test {
protected:
    SocketFloodThreads() {
        release.SkipLogo();
        // The sanitizer's quarantine of freed memory would count as the client's own.
        const char* options = std::getenv("ASAN_OPTIONS");
        setenv("ASAN_OPTIONS", fmt::format("{}:quarantine_size_mb=16", options ? options : "").c_str(), 1);
    }

    // Starts the client with this entry script, floods it once it says "flood: connected" and measures its
    // peak memory before and after, when it has said `end`.
    void Flood(const std::string& main, const std::string& end) {
        release.Write("scripts/Main.lua", "local function say(text) print('flood: ' .. text) end\n" + main);
        release.Install();
        client = release.Start("");
        ASSERT_TRUE(client->Await("flood: connected")) << client->Output();
        idleKiB = static_cast<int64_t>(client->PeakMemory() >> 10);
        flooder->Start();
        sent = flooder->Finish();
        ASSERT_TRUE(AwaitPatiently(end)) << client->Output().substr(0, 100'000);
        floodKiB = static_cast<int64_t>(client->PeakMemory() >> 10);

        const double start = engine::Time::Realtime();
        client->Signal(SIGTERM);
        EXPECT_EQ(client->Wait(), 0);
        EXPECT_LT(engine::Time::Realtime() - start, 10);
        std::printf("%zu frames sent; peak %lld KiB connected and idle, %lld KiB after the flood\n", sent,
                    static_cast<long long>(idleKiB), static_cast<long long>(floodKiB));
        for (const std::string& line : Text::Split(client->Output(), '\n')) {
            if ((Text::Contains(line, "flood: ") && !Text::Contains(line, "so far")) ||
                Text::Contains(line, "sends faster")) {
                std::printf("  %s\n", line.c_str());
            }
        }
        EXPECT_LT(floodKiB, idleKiB + kMarginKiB);
        EXPECT_THAT(client->Output(), HasSubstr("sends faster than its messages are handled"));
    }

    // However slow the machine, the wait goes on while the client prints something.
    bool AwaitPatiently(const std::string& text) const {
        for (size_t seen = 0; !client->Await(text); seen = client->Output().size()) {
            if (client->Output().size() == seen) return false;
        }
        return true;
    }

    LocalRelease release{LocalRelease::Content::StartUpOnly};
    std::unique_ptr<Flooder> flooder;
    std::unique_ptr<Process> client;
    int64_t idleKiB = 0;
    int64_t floodKiB = 0;
    size_t sent = 0;
};

// The session takes one push a frame; its heartbeat waits behind the flood and ends the session as an
// unanswered one does.
TEST_F(SocketFloodThreads, PushesToTheSession) {
    flooder = std::make_unique<Flooder>(Bytes::FromHex("000000097d031227e48a020170"));
    release.Set("settings.json", "Net", Value::Map{{"serverIp", "127.0.0.1"}, {"port", flooder->Port()}});
    Flood(R"lua(
        return {Main = function()
            local pushes, net = 0, Net.Instance
            net:AttachListener(EventDef.ServerConnectFinish, function() say("connected") end)
            net:AttachListener(EventDef.ServerResponse, function() pushes = pushes + 1 end)
            net:AttachListener(EventDef.ServerColsed, function() say("closed after " .. pushes .. " pushes") end)
            net:AttachListener(EventDef.ServerError, function(event)
                say("error " .. event.value.code .. " " .. event.value.errorMsg)
            end)
            net:ConnectedServer()
        end}
    )lua",
          "flood: error 500000");
    EXPECT_THAT(client->Output(), HasSubstr("手动处理了一个超时的消息 消息id=2"));
}

// The script socket hands the scripts every message of a frame; the last one says how many came.
TEST_F(SocketFloodThreads, MessagesToTheScriptSocket) {
    flooder = std::make_unique<Flooder>(ScriptFrame{1, 2, "hi"}.Encode());
    flooder->last = ScriptFrame{9, 9, ""}.Encode();
    Flood(fmt::format(R"lua(
        return {{Main = function()
            local received, socket = 0, NetworkManager.Instance
            socket:AttachListener(EventDef.ServerConnectFinish, function() say("connected") end)
            socket:AttachListener(EventDef.ServerRequestTimeout, function() say("failed") end)
            socket:AttachListener(EventDef.ServerResponse, function(event)
                if event.obj:ReadShort() == 9 then say("received " .. received .. " messages") end
                received = received + 1
                if received % 65536 == 0 then say(received .. " so far") end
            end)
            socket:SendConnect("127.0.0.1", {})
        end}}
    )lua",
                      flooder->Port()),
          "flood: received");
    EXPECT_THAT(client->Output(), HasSubstr(fmt::format("flood: received {} messages", sent)));
}

}  // namespace
}  // namespace felt::test
