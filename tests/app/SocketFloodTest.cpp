// Servers that send faster than the scripts take their messages, or send what unpacks to far more than it
// weighs, or never read, against the real client: its peak memory stays near what it needs when connected
// and idle, it gives back what a flood took once the flood is over, nothing that it reads is lost, and it
// quits at once when asked.

#include <gmock/gmock.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <thread>

#include "base/Bytes.h"
#include "engine/frame/Time.h"
#include "net/codec/CustomHeadFormater.h"
#include "net/codec/GameFrame.h"
#include "net/codec/Record.h"
#include "net/codec/ScriptFrame.h"
#include "net/codec/ZeroPacking.h"
#include "support/LocalRelease.h"
#include "support/TcpPeer.h"

namespace felt::test {
namespace {

using testing::HasSubstr;

constexpr size_t kFloodFrames = 2'000'000;
constexpr double kFloodSeconds = 40;
constexpr double kHostileSeconds = 8;
constexpr int64_t kMiB = 1024;  // in KiB
#if defined(__SANITIZE_THREAD__)
constexpr bool kUnderThreadSanitizer = true;
#elif defined(__has_feature)
constexpr bool kUnderThreadSanitizer = __has_feature(thread_sanitizer);
#else
constexpr bool kUnderThreadSanitizer = false;
#endif
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kUnderAddressSanitizer = true;
#elif defined(__has_feature)
constexpr bool kUnderAddressSanitizer = __has_feature(address_sanitizer);
#else
constexpr bool kUnderAddressSanitizer = false;
#endif

// What the client may add to its peak of connected and idle. Without a bound, a flood of small pushes
// took it past a gigabyte. ThreadSanitizer's allocator is slow to reuse what one thread frees for another.
constexpr int64_t kMarginKiB = (kUnderThreadSanitizer ? 192 : 64) * kMiB;

// The promise: under 200 MiB whatever a peer sends, where the sample idles at its table near 41 MiB. Under
// ThreadSanitizer, whose allocator is slow to reuse freed memory, up to 165 MiB were seen.
constexpr int64_t kHostileMarginKiB = (kUnderThreadSanitizer ? 224 : 159) * kMiB;
// What the client may still hold above its idle peak a few seconds after a flood has ended: what waits for
// the script VM's next collection, and the free memory that the C library keeps in pieces. A sanitizer's
// allocator keeps what is freed in pools of its own, besides its quarantine; 62 MiB were seen under one. The
// 32-bit ARM build, run under qemu, kept up to 51 MiB after a flood of bodies that its script reads, where the
// x86 build keeps about 35; what makes the difference was not pinned down.
#if defined(__arm__)
constexpr bool kOn32BitArm = true;
#else
constexpr bool kOn32BitArm = false;
#endif
constexpr int64_t kKeptKiB =
    (kUnderThreadSanitizer || kUnderAddressSanitizer ? 96 : kOn32BitArm ? 72 : 48) * kMiB;

// The server's end of a connection, played on a thread of its own by `play` once the client has connected
// and the test has called Start. What the client sends it throws away.
class HostilePeer {
public:
    using Play = std::function<void(HostilePeer&)>;

    explicit HostilePeer(Play play)
        : mThread([this, play = std::move(play)] {
              try {
                  mPeer.Accept();
                  while (!mStarted && !mStopped) std::this_thread::sleep_for(std::chrono::milliseconds(5));
                  if (!mStopped) play(*this);
              } catch (const std::exception&) {
                  // The client never came, or went.
              }
              mPeer.Close();
          }) {}

    ~HostilePeer() {
        mStopped = true;
        mThread = {};
    }

    int32_t Port() const { return mPeer.Port(); }
    void Start() { mStarted = true; }
    void Finish() { mThread.join(); }
    size_t Sent() const { return mSent; }

    // For `play`. Sends `frame` over and over for `seconds`, at most `count` times, or until the client has
    // gone; a frame under way when the time is up is finished. Answers false when the client has gone.
    bool Flood(std::string_view frame, double seconds, size_t count = SIZE_MAX) {
        std::string chunk;
        while (chunk.size() < 64 * 1024 || chunk.size() % frame.size() != 0) chunk += frame;
        const double end = engine::Time::Realtime() + seconds;
        for (uint64_t total = count * uint64_t{frame.size()}, done = 0; done < total;) {
            if (engine::Time::Realtime() > end)
                total = (done + frame.size() - 1) / frame.size() * frame.size();
            const size_t from = done % chunk.size();
            const ssize_t written = Offer(
                std::string_view(chunk).substr(from, std::min<uint64_t>(chunk.size() - from, total - done)));
            if (written < 0) return false;
            done += static_cast<uint64_t>(written);
            mSent = done / frame.size();
        }
        return true;
    }

    // Sends all of `bytes` unless the client goes or a long while passes.
    bool Send(std::string_view bytes) {
        const double giveUp = engine::Time::Realtime() + 4 * kFloodSeconds;
        while (!bytes.empty() && engine::Time::Realtime() < giveUp) {
            const ssize_t written = Offer(bytes);
            if (written < 0) return false;
            bytes.remove_prefix(static_cast<size_t>(written));
        }
        return bytes.empty();
    }

    // Keeps the connection open, reading nothing, until the client goes.
    void Hold() {
        while (Offer({}) >= 0) {
        }
    }

    // Holds the connection without reading from it until the test ends.
    void Ignore() {
        while (!mStopped) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }

    // Takes the client's next connection; false when none comes.
    bool Reconnect() {
        mPeer.Accept();
        return !mStopped;
    }

    void Close() { mPeer.Close(); }

private:
    ssize_t Offer(std::string_view bytes) { return mStopped ? -1 : mPeer.Offer(bytes); }

    TcpPeer mPeer;
    std::atomic<bool> mStarted = false;
    std::atomic<bool> mStopped = false;
    std::atomic<size_t> mSent = 0;
    std::jthread mThread;
};

// The scripts of these tests print their news behind this.
constexpr std::string_view kSay = R"lua(
local function say(text) print('peer: ' .. text) end
-- Lets the frames run for a while after a flood, so that what it took can be given back.
local function sayAfter(text)
    say(text)
    Routine.Start(function()
        Routine.WaitSeconds(2)
        say('settled ' .. collectgarbage('count'))
    end)
end
)lua";

// A peer of the tables below: how it behaves, the script that meets it (given the peer's port), and what the
// client must then say.
struct Hostile {
    std::string id;  // in the test's name
    HostilePeer::Play play;
    std::function<std::string(int32_t port)> script;
    std::vector<std::string> said;
};

void PrintTo(const Hostile& row, std::ostream* out) {
    *out << row.id;
}

class SocketFloodThreads : public testing::Test {
protected:
    SocketFloodThreads() {
        // The sanitizer's quarantine of freed memory would count as the client's own.
        const char* options = std::getenv("ASAN_OPTIONS");
        setenv("ASAN_OPTIONS", fmt::format("{}:quarantine_size_mb=16", options ? options : "").c_str(), 1);
    }

    // Starts the client with this entry script, starts the peer once the script says "peer: connected", and
    // measures the client's peak memory before and after, when it has said `end`.
    void Run(HostilePeer& peer, const std::string& main, const std::string& end) {
        // Each run has a release of its own, since an installed version keeps the scripts that it has.
        release = std::make_unique<LocalRelease>(LocalRelease::Content::StartUpOnly);
        release->SkipLogo();
        release->Set("settings.json", "Net", Value::Map{{"serverIp", "127.0.0.1"}, {"port", peer.Port()}});
        release->Write("scripts/Main.lua", std::string(kSay) + main);
        release->Install();
        client = release->Start("");
        ASSERT_TRUE(client->Await("peer: connected")) << client->Output();
        idleKiB = static_cast<int64_t>(client->PeakMemory() >> 10);
        peer.Start();
        ASSERT_TRUE(AwaitPatiently(end)) << client->Output().substr(0, 100'000);
        floodKiB = static_cast<int64_t>(client->PeakMemory() >> 10);
    }

    // Ends the client, which must quit cleanly within a few seconds, and prints what it said.
    void Quit() {
        const double start = engine::Time::Realtime();
        client->Signal(SIGTERM);
        EXPECT_EQ(client->Wait(), 0);
        EXPECT_LT(engine::Time::Realtime() - start, 5);
        std::printf("peak %lld KiB connected and idle, %lld KiB after the flood\n",
                    static_cast<long long>(idleKiB), static_cast<long long>(floodKiB));
        for (const std::string& line : Text::Split(client->Output(), '\n')) {
            if ((Text::Contains(line, "peer: ") && !Text::Contains(line, "so far")) ||
                Text::Contains(line, "sends faster") || Text::Contains(line, "above the limit") ||
                Text::Contains(line, "too long to read")) {
                std::printf("  %s\n", line.substr(0, 200).c_str());
            }
        }
    }

    // Meets a peer of the tables. The client keeps its peak within the promise, gives back what the peer
    // took once the exchange is over, quits at once, and says what the row expects.
    void Meet(const Hostile& row) {
        HostilePeer peer(row.play);
        Run(peer, row.script(peer.Port()), "peer: settled");
        const int64_t keptKiB = static_cast<int64_t>(client->Memory() >> 10);
        Quit();
        std::printf("%lld KiB held once it was over\n", static_cast<long long>(keptKiB));
        EXPECT_LT(floodKiB, idleKiB + kHostileMarginKiB);
        EXPECT_LT(keptKiB, idleKiB + kKeptKiB);
        for (const std::string& text : row.said) EXPECT_THAT(client->Output(), HasSubstr(text));
    }

    // However slow the machine, the wait goes on while the client prints something.
    bool AwaitPatiently(const std::string& text) const {
        for (size_t seen = 0; !client->Await(text); seen = client->Output().size()) {
            if (client->Output().size() == seen) return false;
        }
        return true;
    }

    std::unique_ptr<LocalRelease> release;
    std::unique_ptr<Process> client;
    int64_t idleKiB = 0;
    int64_t floodKiB = 0;
};

// The session takes one push a frame; its heartbeat waits behind the flood and ends the session as an
// unanswered one does.
TEST_F(SocketFloodThreads, PushesToTheSession) {
    const std::string frame = Bytes::FromHex("000000097d031227e48a020170");
    HostilePeer peer([&frame](HostilePeer& self) { self.Flood(frame, kFloodSeconds, kFloodFrames); });
    Run(peer, R"lua(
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
        "peer: error 500000");
    Quit();
    EXPECT_LT(floodKiB, idleKiB + kMarginKiB);
    EXPECT_THAT(client->Output(), HasSubstr("sends faster than its messages are handled"));
    EXPECT_THAT(client->Output(), HasSubstr("手动处理了一个超时的消息 消息id=2"));
}

// The script socket hands the scripts every message of a frame; the last one says how many came.
TEST_F(SocketFloodThreads, MessagesToTheScriptSocket) {
    const std::string frame = ScriptFrame{1, 2, "hi"}.Encode();
    HostilePeer peer([&frame](HostilePeer& self) {
        if (self.Flood(frame, kFloodSeconds, kFloodFrames)) self.Send(ScriptFrame{9, 9, ""}.Encode());
    });
    Run(peer,
        fmt::format(R"lua(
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
                    peer.Port()),
        "peer: received");
    peer.Finish();
    Quit();
    EXPECT_LT(floodKiB, idleKiB + kMarginKiB);
    EXPECT_THAT(client->Output(), HasSubstr("sends faster than its messages are handled"));
    EXPECT_THAT(client->Output(), HasSubstr(fmt::format("peer: received {} messages", peer.Sent())));
}

// The game session's frames: a push of `body`, and a payload of zeros, each of which unpacks to 8 bytes.
std::string Push(std::string_view body) {
    return ReplyFrame::Encode(ZeroPacking::Pack(
        package{.protoId = 3000, .session = 0, .errorcode = 0}.Encode() + std::string(body)));
}

std::string ZeroBomb(size_t size) {
    return ReplyFrame::Encode(std::string(size, '\0'));
}

constexpr size_t kMebibyte = 1024 * 1024;

// Counts the pushes, says how many when the session ends, and connects again `reconnects` times. The
// session's requests time out after 5 s, so an unanswered heartbeat ends it about 6 s after it started.
std::string SessionScript(std::string_view onPush, int reconnects = 0) {
    return fmt::format(R"lua(
        return {{Main = function()
            local pushes, closes, net = 0, 0, Net.Instance
            net.timeOut, net.hearInterval = 5, 1000
            net:AttachListener(EventDef.ServerConnectFinish, function()
                if closes == 0 then say("connected") end
            end)
            net:AttachListener(EventDef.ServerResponse, function(event)
                pushes = pushes + 1
                {}
            end)
            net:AttachListener(EventDef.ServerColsed, function()
                closes = closes + 1
                if closes > {} then return sayAfter("closed after " .. pushes .. " pushes") end
                net:ConnectedServer()
            end)
            net:ConnectedServer()
        end}}
    )lua",
                       onPush, reconnects);
}

constexpr size_t kLimit = CustomHeadFormater::kMaxUnpacked;

std::string AboveTheLimit() {
    return fmt::format("above the limit of {}", kLimit);
}

// The frames are made when the peer plays, not when the tests are listed.
using Frame = std::string (*)();

HostilePeer::Play Flooding(Frame frame, double seconds = kFloodSeconds) {
    return [frame, seconds](HostilePeer& self) { self.Flood(frame(), seconds); };
}

HostilePeer::Play Reconnecting(Frame frame, double seconds) {
    return [frame, seconds](HostilePeer& self) {
        const std::string bytes = frame();
        for (int session = 0; session < 3 && (session == 0 || self.Reconnect()); ++session) {
            self.Flood(bytes, seconds);
            self.Close();
        }
    };
}

std::string LargePush() {
    return Push(std::string(kMebibyte, 'x'));
}

std::string BombAtTheLimit() {
    return ZeroBomb(kLimit / 8);
}

std::function<std::string(int32_t)> ForSession(std::string script) {
    return [script = std::move(script)](int32_t) { return script; };
}

class HostileGameServerThreads : public SocketFloodThreads, public testing::WithParamInterface<Hostile> {};

TEST_P(HostileGameServerThreads, KeepTheClientWithinItsMeans) {
    Meet(GetParam());
}

const std::string kReadsResult = fmt::format("assert(#event.value.resultData >= {})", kMebibyte);

INSTANTIATE_TEST_SUITE_P(
    Peers, HostileGameServerThreads,
    testing::Values(
        Hostile{"AFrameOfZerosThatUnpacksTo128MiB",
                [](HostilePeer& self) {
                    if (self.Send(ZeroBomb(ReplyFrame::kMaxPayload))) self.Hold();
                },
                ForSession(SessionScript("")),
                {"closed after 0 pushes", "unpacks to 134217728 bytes is " + AboveTheLimit()}},
        Hostile{"FortyOfThem",
                [](HostilePeer& self) { self.Flood(ZeroBomb(ReplyFrame::kMaxPayload), kFloodSeconds, 40); },
                ForSession(SessionScript("")),
                {"closed after 0 pushes", AboveTheLimit()}},
        Hostile{"FramesOfZerosThatUnpackToJustTheLimit",
                Flooding(BombAtTheLimit),
                ForSession(SessionScript(fmt::format("assert(#event.value.resultData > {})", kLimit - 64))),
                {"peer: closed after"}},
        Hostile{"PushesOf1MiBToAScriptThatCountsThem",
                Flooding(LargePush),
                ForSession(SessionScript("")),
                {"peer: closed after"}},
        Hostile{"PushesOf1MiBToAScriptThatReadsEachBody",
                Flooding(LargePush),
                ForSession(SessionScript(kReadsResult)),
                {"peer: closed after"}},
        Hostile{"PushesOf1MiBToAScriptThatConnectsAgainAfterEachClose",
                Reconnecting(LargePush, kFloodSeconds),
                ForSession(SessionScript("", 2)),
                {"peer: closed after"}}),
    [](const testing::TestParamInfo<Hostile>& info) { return info.param.id; });

// Counts the messages, writes `writes` messages a frame while connected, so that it learns when the peer
// has closed, and connects again after each failure, `reconnects` times.
std::function<std::string(int32_t)> ForScriptSocket(std::string onMessage, int writes = 1,
                                                    int reconnects = 0) {
    return [=](int32_t port) {
        return fmt::format(R"lua(
            return {{Main = function()
                local received, failures, socket, port = 0, 0, NetworkManager.Instance, {}
                local body = string.rep("w", {})
                socket:AttachListener(EventDef.ServerConnectFinish, function()
                    if failures == 0 then say("connected") end
                end)
                socket:AttachListener(EventDef.ServerRequestTimeout, function()
                    failures = failures + 1
                    if failures > {} then return sayAfter("failed after " .. received .. " messages") end
                    socket:SendConnect("127.0.0.1", port)
                end)
                socket:AttachListener(EventDef.ServerResponse, function(event)
                    received = received + 1
                    {}
                end)
                Routine.Start(function()
                    while true do
                        if socket:IsConnected() then
                            for _ = 1, {} do socket:SendMessage(1, 1, body) end
                        end
                        Routine.WaitFrames(1)
                    end
                end)
                socket:SendConnect("127.0.0.1", port)
            end}}
        )lua",
                           port, writes > 1 ? UINT16_MAX : 8, reconnects, onMessage, writes);
    };
}

std::string LargeMessage() {
    return ScriptFrame{1, 2, std::string(UINT16_MAX, 'x')}.Encode();
}

constexpr std::string_view kReadsBody = R"lua(
    local message = event.obj
    message:ReadShort()
    message:ReadShort()
    assert(#message:ReadBytes() == 65535)
)lua";

class HostileScriptSocketServerThreads : public SocketFloodThreads,
                                         public testing::WithParamInterface<Hostile> {};

TEST_P(HostileScriptSocketServerThreads, KeepTheClientWithinItsMeans) {
    Meet(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Peers, HostileScriptSocketServerThreads,
                         testing::Values(Hostile{"MessagesOf64KiBToAScriptThatCountsThem",
                                                 Flooding(LargeMessage, kHostileSeconds),
                                                 ForScriptSocket(""),
                                                 {"peer: failed after"}},
                                         Hostile{"MessagesOf64KiBToAScriptThatReadsEachBody",
                                                 Flooding(LargeMessage, kHostileSeconds),
                                                 ForScriptSocket(std::string(kReadsBody)),
                                                 {"peer: failed after"}},
                                         Hostile{"MessagesOf64KiBToAScriptThatConnectsAgainAfterEachClose",
                                                 Reconnecting(LargeMessage, kHostileSeconds / 3),
                                                 ForScriptSocket("", 1, 2),
                                                 {"peer: failed after"}},
                                         Hostile{
                                             "APeerThatNeverReadsWhileTheScriptWrites20MessagesOf64KiBAFrame",
                                             [](HostilePeer& self) { self.Ignore(); },
                                             ForScriptSocket("", 20),
                                             {"peer: failed after", "takes too long to read"}}),
                         [](const testing::TestParamInfo<Hostile>& info) { return info.param.id; });

}  // namespace
}  // namespace felt::test
