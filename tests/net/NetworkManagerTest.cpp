/*
 * Runs a NetworkManager against a TcpPeer in the same process and checks both the bytes that leave
 * and the events that come back. The fixture listens to five event codes, turns each event into a
 * line of text and collects the lines in one trace. A test usually connects first, acts through
 * the manager or the peer, and then takes the trace with Await, which runs frames and empties it.
 * The fixture exists over two bases, and the one with a web server serves the tests that look at
 * tracking reports.
 */
#include "net/socket/NetworkManager.h"

#include <thread>

#include "engine/frame/FrameLoop.h"
#include "engine/frame/Time.h"
#include "net/DickDataMgr.h"
#include "net/codec/CustomHeadFormater.h"
#include "net/codec/NetReader.h"
#include "net/codec/ScriptFrame.h"
#include "support/TcpPeer.h"
#include "support/WebTest.h"

namespace felt::test {
namespace {

// Long enough that no connect times out by itself during a test. The timeout test skips the clock
// by this same amount.
constexpr int32_t kAnHour = 3600;

// A byte buffer is shown in hex, an event without a value by its name alone, and other values as
// text. An event that is not an EventDataLua has to carry a std::string, since the cast to a
// reference throws std::bad_cast for anything else. That form is marked "plain", as in "2002 plain
// host invalid".
std::string Describe(const EventData& event) {
    const auto* record = dynamic_cast<const EventDataLua*>(&event);
    if (!record) return event.name + " plain " + dynamic_cast<const EventDataOf<std::string>&>(event).value;
    if (const auto buffer = record->value.AsObject<ByteBuffer>()) {
        return event.name + " " + Bytes::ToHex(buffer->ToBytes());
    }
    return record->value.IsNone() ? event.name : event.name + " " + record->value.AsText();
}

// Base has to offer RunUntil and RunFrames. They are called with "Base::" because names from a
// dependent base are not found unqualified.
template <class Base>
class WithManager : public Base {
protected:
    WithManager() {
        NetworkManager::TimeoutSec = kAnHour;
        for (const int32_t code : {2000, 2001, 2002, 2003, 2006}) {
            manager->AttachListener(code, [this](const auto& event) { events.push_back(Describe(*event)); });
        }
    }

    // Needs an empty trace, because the only event it accepts is the 2001 of this connection.
    void Connect() {
        manager->SendConnect("127.0.0.1", peer.Port());
        peer.Accept();
        EXPECT_THAT(Await(1), ElementsAre("2001"));
    }

    // The next `count` events, and any that follow close behind.
    Trace Await(size_t count) {
        // The count is a lower bound. Await(0) is met at once, so it serves to show that nothing
        // arrives in the next few frames.
        EXPECT_TRUE(Base::RunUntil([&] { return events.size() >= count; }));
        // These frames give a surplus event time to show up, so that an exact match on the trace
        // also catches duplicates.
        Base::RunFrames(4);
        return std::exchange(events, {});
    }

    TcpPeer peer;
    std::shared_ptr<NetworkManager> manager = EngineTest::Add<NetworkManager>();
    Trace events;
};

using NetworkManagerThreads = WithManager<EngineTest>;
using NetworkManagerTrackingThreads = WithManager<WebTest>;

TEST_F(NetworkManagerThreads, SendsTheBytesThatServersExpect) {
    // Sent without a connection, this must neither throw nor be kept for later: the stream read at
    // the end holds no trace of it.
    manager->SendMessage(1, 1, "before connecting");
    Connect();
    EXPECT_EQ(Logged("address=127.0.0.1 AddressFamily="), 1);

    // Numbers go out with the high byte first. The frame is 4B565A, the body's length 0002, then
    // 0102, FFFE, 3030 and the body 6869; the length does not count the head.
    manager->SendMessage(0x0102, 0xFFFE, "hi");
    // 65535 is the largest body a 16-bit length can state. One byte more throws and puts nothing
    // on the wire.
    EXPECT_THROW(manager->SendMessage(1, 1, std::string(65536, 'x')), Error);
    ByteBuffer sent("z"), unsent("y");
    manager->SendByteBuffer(3, 4, sent);
    manager->SendMessage(unsent);
    // Both calls use up the buffer they are given, even the one that adds no frame to the stream.
    EXPECT_FALSE(sent.IsAlive() || unsent.IsAlive());
    manager->Disconnect();
    // ReadToEnd needs the stream to end, so the disconnect comes first. It also shows that frames
    // queued before a disconnect still go out.
    EXPECT_EQ(peer.ReadToEnd(), Hex("4B565A 0002 0102 FFFE 3030 6869  4B565A 0001 0003 0004 3030 7A"));
    EXPECT_THAT(Await(0), IsEmpty());
}

// The peer reads nothing until all 150 frames, close to ten megabytes, have been handed over, so
// sending has to cope with a full socket.
TEST_F(NetworkManagerThreads, FramesLeaveWholeAndInOrderWhenThePeerReadsLate) {
    Connect();
    std::string expected;
    for (uint16_t i = 0; i < 150; ++i) {
        // Each body is filled with its own frame number, so swapped or mixed frames would not
        // compare equal.
        const std::string body(65535, static_cast<char>(i));
        manager->SendMessage(1, i, body);
        expected += ScriptFrame{1, i, body}.Encode();
    }
    // Comparing inside EXPECT_TRUE keeps a failure from printing megabytes of text.
    EXPECT_TRUE(peer.Read(expected.size()) == expected);
}

TEST_F(NetworkManagerThreads, MessagesArriveHoweverTheStreamIsCut) {
    Connect();
    // Two frames share one write. The second has 000000 and FFFF where the first has 4B565A and
    // 3030, and it is delivered all the same.
    peer.Write(Hex("4B565A 0000 0001 0002 3030  000000 0001 0102 0304 FFFF 7A"));
    peer.Trickle(ScriptFrame{5, 6, "hi"}.Encode());
    peer.Write(ScriptFrame{7, 8, std::string(65535, '\x11')}.Encode());
    // The event's buffer has the low byte first and a length of four bytes: 0102 0304 with the
    // body 7A becomes 0201 0403 01000000 7a. A body of 65535 bytes gives the length ffff0000.
    EXPECT_THAT(Await(4),
                ElementsAre("2006 0100020000000000", "2006 02010403010000007a", "2006 05000600020000006869",
                            "2006 07000800ffff0000" + std::string(2 * 65535, '1')));
}

TEST_F(NetworkManagerTrackingThreads, TheTrackerHearsOfRequestsAndOfResponsesWithABody) {
    DickDataMgr& tracker = *DickDataMgr::Instance();
    tracker.DickDataUrl = server.ApiUrl();
    // Watches for 1/2 as the request and 3/4 as its response. Both times are then looked up by the
    // response's numbers.
    tracker.AddListenerCmd(1, 2, 3, 4, 0, 0);
    Connect();
    // A send that throws must not start the clock, so the begin time stays at -1.
    EXPECT_THROW(manager->SendMessage(1, 2, std::string(65536, 'x')), Error);
    EXPECT_EQ(tracker.GetBeginTime(3, 4), -1);

    manager->SendMessage(1, 2, "");
    // A response without a body still raises its event, but it does not count as the end of the
    // request.
    peer.Write(ScriptFrame{3, 4, ""}.Encode());
    Await(1);
    EXPECT_EQ(tracker.GetEndTime(3, 4), -1);
    peer.Write(ScriptFrame{3, 4, "body"}.Encode());
    Await(1);
    EXPECT_GT(tracker.GetEndTime(3, 4), 0);
}

TEST_F(NetworkManagerTrackingThreads, AMessageReadBeforeADisconnectIsStillDelivered) {
    DickDataMgr& tracker = *DickDataMgr::Instance();
    tracker.DickDataUrl = server.ApiUrl();
    tracker.AddListenerCmd(1, 2, 3, 4, 0, 0);
    Connect();
    manager->SendMessage(1, 2, "");
    peer.Write(ScriptFrame{3, 4, "last"}.Encode());
    while (tracker.GetEndTime(3, 4) < 0) std::this_thread::yield();  // read, and not raised yet

    // No frame has run since the message was read, so its event is still waiting here. The
    // disconnect must not drop it.
    manager->Disconnect();
    EXPECT_THAT(Await(1), ElementsAre("2006 03000400040000006c617374"));
}

// The writes into the closed connection would end this process if they raised SIGPIPE.
TEST_F(NetworkManagerTrackingThreads, AServerThatClosesIsOnlyReportedUntilAWriteFails) {
    Connect();
    peer.Close();
    // The close is noticed and reported to the web server, yet it raises no event and leaves the
    // manager connected.
    AwaitRequest("&type=587&");
    EXPECT_THAT(Await(0), IsEmpty());
    EXPECT_TRUE(manager->IsConnected());

    // The first writes after a close can still succeed, because the peer's system answers them
    // with a reset only afterwards. Hence the repeated sends.
    ASSERT_TRUE(RunUntil([&] {
        manager->SendMessage(1, 2, "anybody there?");
        return !manager->IsConnected();
    }));
    EXPECT_THAT(Await(1), ElementsAre("2003"));
}

TEST_F(NetworkManagerThreads, AClientMayLookItsHostUpOnTheCallingThread) {
    // The client is built on the manager, so its events reach the listeners of the fixture.
    SocketClient client(*manager);
    client.SocketPort = peer.Port();
    client.SendConnect();
    peer.Accept();
    EXPECT_THAT(Await(1), ElementsAre("2001"));
    client.SessionSend(1, 2, "");
    // Eleven bytes are a whole frame with an empty body.
    EXPECT_EQ(peer.Read(11), Hex("4B565A 0000 0001 0002 3030"));
}

TEST_F(NetworkManagerThreads, AResetFailsTheConnectionAfterWhatCameBefore) {
    Connect();
    peer.Write(ScriptFrame{1, 2, ""}.Encode());
    peer.Reset();
    // Unlike an orderly close, a reset ends the connection without any write, and its 2003 must
    // not overtake the message.
    EXPECT_THAT(Await(2), ElementsAre("2006 0100020000000000", "2003"));
    EXPECT_FALSE(manager->IsConnected());
}

TEST_F(NetworkManagerThreads, FailedConnectsAreToldApart) {
    const TcpPeer refusing(TcpPeer::Mode::Refusing);
    manager->SendConnect("127.0.0.1", refusing.Port());
    // The three failures share the code 2002 and differ in what they carry: nothing when refused,
    // a plain string for the empty host, and "ConnectTimeout" when no answer comes.
    EXPECT_THAT(Await(1), ElementsAre("2002"));
    manager->SendConnect("", peer.Port());
    EXPECT_THAT(Await(1), ElementsAre("2002 plain host invalid"));

    const TcpPeer unanswering(TcpPeer::Mode::Unanswering);
    manager->SendConnect("127.0.0.1", unanswering.Port());
    // An attempt made while another is pending has no effect: the only event that follows is the
    // timeout of the first.
    manager->SendConnect("127.0.0.1", peer.Port());
    engine::Time::Skip(kAnHour);
    EXPECT_THAT(Await(1), ElementsAre("2002 ConnectTimeout"));
    // None of the failures may keep the same manager from connecting later.
    Connect();
}

// What the earlier connection raised comes first; a reset may lose its message on the way.
TEST_F(NetworkManagerThreads, NothingOfAnEarlierConnectionTouchesTheNewOne) {
    Connect();
    // "KVZ" is 4B565A, the start of a head that never gets finished. Carried over to the next
    // connection, it would shift every frame read there.
    peer.Write(ScriptFrame{1, 1, ""}.Encode() + "KVZ");
    peer.Reset();
    while (manager->IsConnected()) std::this_thread::yield();

    manager->SendConnect("127.0.0.1", peer.Port());
    peer.Accept();
    EXPECT_THAT(Await(3), testing::AnyOf(ElementsAre("2006 0100010000000000", "2003", "2001"),
                                         ElementsAre("2003", "2001")));
    peer.Write(ScriptFrame{2, 2, ""}.Encode());
    EXPECT_THAT(Await(1), ElementsAre("2006 0200020000000000"));
}

TEST_F(NetworkManagerThreads, AFloodIsHeldBackInTheServerAndLosesNothing) {
    // Three times the limit, so that reading has to pause before the flood is through.
    constexpr size_t kMessages = 3 * Backlog::kMaxMessages;
    Connect();
    std::string flood;
    for (size_t i = 0; i < kMessages; ++i) flood += ScriptFrame{1, static_cast<uint16_t>(i), ""}.Encode();
    peer.Write(flood);
    ASSERT_TRUE(AwaitLogged("sends faster than its messages are handled"));

    size_t mostInAFrame = 0;
    ASSERT_TRUE(RunUntil([&, seen = size_t{0}]() mutable {
        // Takes the number of events added since the last check: `seen` holds the previous count
        // and is replaced in the same expression.
        mostInAFrame = std::max(mostInAFrame, events.size() - std::exchange(seen, events.size()));
        return events.size() >= kMessages;
    }));
    EXPECT_LE(mostInAFrame, Backlog::kMaxMessages);
    for (size_t i = 0; i < kMessages; ++i) {
        // The second number counts up with the low byte first, so 300, which is 0x012C, would show
        // as 2c01. A lost or swapped message breaks the sequence.
        ASSERT_EQ(events.at(i), "2006 0100" + Bytes::ToHex(std::string{char(i), char(i >> 8)}) + "00000000");
    }
    EXPECT_EQ(Logged("sends faster than its messages are handled"), 1);
}

TEST_F(NetworkManagerThreads, AReadPastAPacketsBodyClosesIt) {
    Connect();
    // The reader is never given the manager, and still its failed read returns 0, logs an error
    // and closes the connection.
    EXPECT_EQ(NetReader(std::make_shared<CustomHeadFormater>()).getInt(), 0);
    EXPECT_THAT(Errors(), ElementsAre(" Failed: 长度越界 NetReader: getInt0"));
    EXPECT_FALSE(manager->IsConnected());
}

TEST_F(NetworkManagerThreads, ManyConnectionsLeaveNothingBehind) {
    Connect();  // whatever the process sets up once is there by now
    manager->Disconnect();
    peer.Close();
    const size_t before = CountThreadsAndDescriptors();

    // Varies what is in flight at the disconnect. The cycles of 2, 5, 7 and 3 share no factor, so
    // a combination would repeat only after 210 rounds and all 200 differ.
    for (uint16_t round = 0; round < 200; ++round) {
        manager->SendConnect("127.0.0.1", peer.Port());
        peer.Accept();
        if (round % 2) peer.Write(ScriptFrame{1, round, "message"}.Encode());
        if (round % 5 == 0) peer.Reset();
        std::this_thread::sleep_for(std::chrono::microseconds(round % 7 * 200));
        manager->SendMessage(1, round, "message");
        RunFrames(round % 3);
        manager->Disconnect();
    }
    peer.Close();
    // Waits instead of checking once, as threads may take a moment to end after the last
    // disconnect.
    EXPECT_TRUE(RunUntil([&] { return CountThreadsAndDescriptors() <= before; }));
}

TEST_F(NetworkManagerThreads, QuitDoesNotWaitForAPeerThatReadsNothing) {
    Connect();
    // Far more than the peer takes in, so data is still unsent when the shutdown begins.
    for (int i = 0; i < 150; ++i) manager->SendMessage(1, 1, std::string(65535, 'x'));
    const double start = engine::Time::Realtime();
    engine::FrameLoop::Shutdown();
    EXPECT_LT(engine::Time::Realtime() - start, 1);
}

TEST_F(NetworkManagerThreads, AFormPostCallsBackEitherWay) {
    const auto post = [&](const std::string& status) {
        manager->PhpRequestPost(
            fmt::format("http://127.0.0.1:{}/", peer.Port()), {{"b", "1&"}, {"a", "2"}},
            [&](bool ok, const std::string& text) { events.push_back(fmt::format("{} {}", ok, text)); });
        peer.Accept();
        // Reads byte by byte up to the end of the expected form, so it never waits for more than
        // the client sends. The pairs keep the order given, b before a, and the "&" inside a value
        // arrives as %26.
        for (std::string request; !request.ends_with("\r\n\r\nb=1%26&a=2");) request += peer.Read(1);
        peer.Write("HTTP/1.1 " + status + "\r\nConnection: close\r\nContent-Length: 2\r\n\r\nhi");
        return Await(1);
    };
    EXPECT_THAT(post("200 OK"), ElementsAre("true hi"));
    EXPECT_THAT(post("500 Broken"), ElementsAre(testing::MatchesRegex("false .*500.*")));
}

}  // namespace
}  // namespace felt::test
