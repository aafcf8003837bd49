/*
 * Runs the network session against a local TCP peer that the test scripts byte by byte. The
 * fixture connects Net to that peer and turns the events it raises into short texts, which Await
 * hands over while it runs frames. Network work goes on outside the frames, but events are seen
 * only as frames run, so tests must wait for them. Skip moves the clock, which makes hour-long
 * limits testable at once. Request ids start at 2 in a new test, and several tests use them to
 * show that a failed call left no trace.
 */
#include "net/session/Net.h"

#include <set>
#include <thread>

#include "engine/frame/FrameLoop.h"
#include "engine/frame/Time.h"
#include "net/codec/CustomHeadFormater.h"
#include "net/codec/GameFrame.h"
#include "net/codec/Record.h"
#include "net/codec/ZeroPacking.h"
#include "net/tcp/Backlog.h"
#include "support/EngineTest.h"
#include "support/TcpPeer.h"

namespace felt::test {
namespace {

using engine::Time::Realtime;
using engine::Time::Skip;

constexpr const char* kClosedError = "2004 0 500000 与服务器主动断开连接";
constexpr int32_t kAnHour = 3600;

// Gives each event as its code followed by its details, so that whole sequences can be compared as
// text. An event of an unlisted type is reduced to its name.
std::string Describe(const EventData& event) {
    if (const auto* response = dynamic_cast<const ServerResponseEvent*>(&event)) {
        const GameServerMsg& message = *response->value;
        // Going through c_str ends the text at the first zero byte, which drops the padding added
        // by packing. A body with a zero byte of its own would be cut there. An absent result
        // shows as none, an empty one as nothing.
        return fmt::format("2006 {} {} {}", message.pack->ActionId, message.pack->ErrorCode,
                           message.resultData.value_or("none").c_str());
    }
    if (const auto* error = dynamic_cast<const ServerErrorEvent*>(&event)) {
        return fmt::format("2004 {} {} {}", error->value->actionId, error->value->code,
                           error->value->errorMsg);
    }
    if (const auto* text = dynamic_cast<const EventDataOf<std::string>*>(&event)) {
        return event.name + " " + text->value;
    }
    return event.name;
}

// Packs head and body together, as the reader expects, and adds the reply framing. A head with
// session 0 makes a push.
std::string Packet(const package& head, const std::string& body = {}) {
    return ReplyFrame::Encode(ZeroPacking::Pack(head.Encode() + body));
}

// Neither heartbeats nor time-outs happen unless a test asks for them.
class NetThreads : public EngineTest {
protected:
    NetThreads() {
        // Doubled braces are literal ones for fmt. The port can be read here because peer is
        // declared before net and so already exists.
        Configure(fmt::format(R"({{"Net": {{"serverIp": "127.0.0.1", "port": {}}}}})", peer.Port()));
        net = Add<Net>();
        // Long enough not to pass by itself during a test, and reached in one step by skipping an
        // hour.
        net->timeOut = kAnHour;
        net->hearInterval = 0;
        for (const int32_t code : {2000, 2001, 2002, 2004, 2006}) {
            net->AttachListener(code, [this](const auto& event) {
                events.push_back(Describe(*event));
                frames.push_back(engine::Time::FrameCount());
            });
        }
    }

    void Connect() {
        // The peer must accept before the wait, and the connected event is consumed here, so a
        // test starts with an empty list.
        net->ConnectedServer();
        peer.Accept();
        EXPECT_THAT(Await(1), ElementsAre("2001"));
    }

    // The next `count` events, and any that follow close behind.
    Trace Await(size_t count) {
        // Clears the frame numbers but not the events. Events recorded before the call still count
        // towards the wait, while frames covers those recorded since.
        frames.clear();
        EXPECT_TRUE(RunUntil([&] { return events.size() >= count; }));
        // Surplus or repeated events show up in these extra frames, so a comparison of the
        // returned list also proves that nothing else came.
        RunFrames(4);
        return std::exchange(events, {});
    }

    package ReadRequest(std::string* body = nullptr) {
        const std::string packet =
            ZeroPacking::Unpack(peer.Read(Bytes::ReadBigEndian<uint16_t>(peer.Read(2))));
        std::string_view rest = packet;
        const package head = package::Take(rest);
        if (body) *body = rest;
        return head;
    }

    // Reuses the head of the request, so the reply carries the session id by which it is matched.
    void Answer(int64_t code, const std::string& body = {}) {
        package head = ReadRequest();
        head.errorcode = code;
        peer.Write(Packet(head, body));
    }

    TcpPeer peer;
    std::shared_ptr<Net> net;
    Trace events;
    std::vector<int64_t> frames;
};

TEST_F(NetThreads, RepliesAreMatchedBySessionAndSortedByCode) {
    Trace errors;
    net->NetErrorCallback = [&](Net::eNetError kind, int32_t actionId, const std::string&) {
        errors.push_back(fmt::format("{} {}", static_cast<int>(kind), actionId));
    };
    Connect();
    for (const int32_t action : {1001, 1002, 1003}) net->Send(action, "");
    EXPECT_EQ(peer.Read(8), Hex("0006 5D03D4070602"));

    // The replies come in reverse order. The first claims action 77 but carries session 4, so it
    // is reported as 1003, the action sent under that id. Code 10000 becomes an error event, while
    // 9999 and -5 arrive as ordinary responses.
    peer.Write(Packet({77, 4, 10000}) + Packet({1002, 3, 9999}, "high") + Packet({1001, 2, -5}, "low"));
    EXPECT_THAT(Await(3), ElementsAre("2004 1003 10000 ", "2006 1002 9999 high", "2006 1001 -5 low"));
    EXPECT_THAT(errors, ElementsAre("0 1003"));
}

TEST_F(NetThreads, PushesArriveOneAFrameHoweverTheStreamIsCut) {
    net->ConnectedServer();
    peer.Accept();
    // The packets for actions 1 and 2 have no request behind them and raise no event, so five are
    // expected: the connect and four pushes.
    peer.Write(Packet({1, 0, 0}) + Packet({2, 0, 0}) + Packet({50, 0, 20000}, "a") + Packet({51, 0, 0}, "b"));
    peer.Trickle(Packet({52, 0, 0}, "in single bytes"));
    // More than a two-byte length could state; replies are framed differently from requests.
    peer.Write(Packet({53, 0, 0}, std::string(100'000, 'x')));
    EXPECT_THAT(Await(5), ElementsAre("2001", "2006 50 20000 a", "2006 51 0 b", "2006 52 0 in single bytes",
                                      "2006 53 0 " + std::string(100'000, 'x')));
    // Five distinct frame numbers mean that no two events shared a frame.
    EXPECT_EQ(std::set(frames.begin(), frames.end()).size(), 5u);
}

TEST_F(NetThreads, MalformedPayloadsAreDroppedAndTheSessionGoesOn) {
    Connect();
    // In the first payload the tag FF asks for more bytes than there are. The second unpacks to
    // 0900 and zeros, a head that claims nine fields in a group with room for three.
    peer.Write(ReplyFrame::Encode(Hex("FF05")) + ReplyFrame::Encode(Hex("0109")) +
               Packet({50, 0, 0}, "fine"));
    EXPECT_THAT(Await(1), ElementsAre("2006 50 0 fine"));
    EXPECT_EQ(Logged("catchinvalid unpack stream.") + Logged("catchinvalid decode header."), 2);
}

// A zero byte unpacks to eight, so the size is known, and refused, before anything is unpacked.
TEST_F(NetThreads, APayloadThatUnpacksPastTheLimitIsDroppedAndTheSessionGoesOn) {
    constexpr size_t kLimit = CustomHeadFormater::kMaxUnpacked;
    // Unpacks to exactly the limit. The result is all zeros, a head without fields, so it is
    // delivered as action 0 with code 0. One more byte unpacks to eight more than the limit and is
    // refused.
    const std::string atTheLimit = ReplyFrame::Encode(std::string(kLimit / 8, '\0'));
    Connect();
    peer.Write(ReplyFrame::Encode(std::string(kLimit / 8 + 1, '\0')) + atTheLimit +
               ReplyFrame::Encode(std::string(ReplyFrame::kMaxPayload, '\0')) + Packet({50, 0, 0}, "fine"));
    EXPECT_THAT(Await(2), ElementsAre("2006 0 0 ", "2006 50 0 fine"));
    EXPECT_EQ(Logged(fmt::format("unpacks to {} bytes is above the limit of {}", kLimit + 8, kLimit)), 1);
    EXPECT_EQ(Logged(fmt::format("unpacks to {} bytes is above the limit of {}", 8 * ReplyFrame::kMaxPayload,
                                 kLimit)),
              1);
}

// A message is counted at what it will cost before that is paid, so the backlog never grows past its
// bound by more than the one message that it lets in when empty.
TEST(Backlog, HoldsTheReaderBackBeforeAMessageWouldPassItsBound) {
    Backlog backlog;
    // An empty backlog takes a message of any size, or one above the bound could never get
    // through.
    EXPECT_TRUE(backlog.HasRoomFor(4 * Backlog::kMaxBytes));
    backlog.Add(Backlog::kMaxBytes - 10);
    // With ten bytes left a message of ten fits exactly and one of eleven does not.
    EXPECT_TRUE(backlog.HasRoomFor(10));
    EXPECT_FALSE(backlog.HasRoomFor(11));
    EXPECT_TRUE(backlog.Remove(Backlog::kMaxBytes - 10));
    EXPECT_FALSE(backlog.Remove(0));
    // Messages without bytes still count, so their number is bounded where the byte total never
    // grows.
    for (size_t i = 0; i < Backlog::kMaxMessages; ++i) backlog.Add(0);
    EXPECT_FALSE(backlog.HasRoomFor(0));
}

TEST_F(NetThreads, EveryEndOfTheConnectionIsReportedOnce) {
    const std::function<void()> endings[] = {
        [&] { peer.Close(); },
        [&] { peer.Reset(); },
        [&] { peer.Write(Hex("01000001")); },
        [&] {
            // The stream stops inside a packet, so the close arrives while the rest is still
            // awaited.
            peer.Write(Packet({50, 0, 0}, "cut short").substr(0, 9));
            peer.Close();
        },
    };
    for (const auto& end : endings) {
        Connect();
        net->Send(1001, "");
        // A socket closed with unread input may send a reset instead, which would blur the first
        // two cases.
        ReadRequest();
        end();
        EXPECT_THAT(Await(2), ElementsAre("2000", kClosedError));
        // The request was still unanswered when the session ended. It must not be reported again
        // as a time-out.
        Skip(kAnHour);
        EXPECT_THAT(Await(0), IsEmpty());
    }
}

TEST_F(NetThreads, RequestsExpireOneAFrameAndALateReplyIsAPush) {
    Connect();
    net->Send(1001, "");
    net->Send(1002, "");
    Skip(kAnHour);
    EXPECT_THAT(Await(2), ElementsAre("2004 1001 1 请求超时", "2004 1002 1 请求超时"));
    EXPECT_EQ(frames.at(1), frames.at(0) + 1);
    EXPECT_EQ(Logged("手动处理了一个超时的消息 消息id=1002"), 1);

    // The first request is still unread at the peer and is answered now. Its record went with the
    // time-out, so the reply matches nothing and is delivered like a push.
    Answer(10001, "late");
    EXPECT_THAT(Await(1), ElementsAre("2006 1001 10001 late"));
}

TEST_F(NetThreads, HeartbeatsNeedNoFramesAndAnUnansweredOneEndsTheSession) {
    // The interval is in milliseconds, so this is the 1000 seconds skipped below.
    net->hearInterval = 1'000'000;
    Connect();
    Skip(1000);
    // No frame has run since the skip, so the heartbeat did not come from the frame loop. It is
    // seven bytes with its length and carries id 2.
    EXPECT_EQ(peer.Read(7), Hex("0005 5503060602"));
    Skip(1.2);
    peer.Write(Packet({2, 2, 0}));
    // The answer raises no event, so the measured time is what shows that it has been handled.
    ASSERT_TRUE(RunUntil([&] { return net->pingTime > 0; }));
    EXPECT_GE(net->pingTime, 1200);
    // A whole number of milliseconds, with the skipped 1.2 seconds counted as at least 1200.
    EXPECT_EQ(net->pingTime, static_cast<int>(net->pingTime));

    Skip(1000);
    EXPECT_EQ(ReadRequest(), (package{2, 3, 0}));
    // The second heartbeat stays unanswered past the time-out, which ends the session instead of
    // raising a time-out event.
    Skip(kAnHour);
    EXPECT_THAT(Await(2), ElementsAre("2000", kClosedError));
    peer.ReadToEnd();
}

TEST_F(NetThreads, RequestsAndHeartbeatsNeverInterleave) {
    constexpr size_t kRequests = 100;
    // A multiple of eight, as is the head, so no padding follows and the received body can be
    // compared as it is.
    const std::string body(60'000, 'x');
    net->hearInterval = 1;
    Connect();
    // Reads on its own thread while the test sends, since nothing else empties the connection. A
    // mixed-up stream would show as a wrong body or a repeated id. The thread is joined at the end
    // of the test, before body and the fixture go.
    std::jthread server([&] {
        std::set<int64_t> ids;
        // Goes on after the last request until a heartbeat has been seen, as otherwise the test
        // could pass without one.
        for (size_t requests = 0, heartbeats = 0; requests < kRequests || heartbeats == 0;) {
            std::string received;
            const package head = ReadRequest(&received);
            ASSERT_TRUE(ids.insert(*head.session).second);
            ASSERT_EQ(received, head.protoId == 2 ? "" : body);
            ++(head.protoId == 2 ? heartbeats : requests);
        }
    });
    for (size_t i = 0; i < kRequests; ++i) net->Send(1001, body);
}

TEST_F(NetThreads, BeingSignedInElsewhereForgetsTheSession) {
    Connect();
    peer.Write(Packet({1441, 0, 0}));
    EXPECT_THAT(Await(1), ElementsAre("2006 1441 0 "));
    EXPECT_EQ(Logged("账号被挤"), 1);
    // The connection ends without a byte from the client and without a 2000 event. That event
    // comes with the next Send.
    EXPECT_EQ(peer.ReadToEnd(), "");

    net->Send(1001, "");
    EXPECT_THAT(Await(2), ElementsAre("2000", kClosedError));
    EXPECT_EQ(Logged("与服务器断开连接，由于服务器无响应"), 1);
}

TEST_F(NetThreads, TheGateMayRefuseFailOrCloseTheSession) {
    // Refuses 50, throws on 51, and for anything else closes the session and removes itself while
    // it is running. After clearing the callback it touches none of its captures.
    net->CommonCallback = [&](const std::shared_ptr<NetReader>& reader) {
        if (reader->ActionId() == 51) throw Error("broken gate");
        if (reader->ActionId() == 50) return false;
        net->Close();
        net->CommonCallback = nullptr;
        return true;
    };
    Connect();
    peer.Write(Packet({50, 0, 0}) + Packet({51, 0, 0}));
    // Neither push raises an event, so the log is what can be waited for.
    ASSERT_TRUE(RunUntil([&] { return Logged("broken gate") == 1; }));
    EXPECT_EQ(Logged("Decode package fail."), 1);
    net->Send(1001, "");
    Answer(0);
    // The session was closed by the gate while this reply was in hand. The reply is still
    // delivered, and no closing event follows.
    EXPECT_THAT(Await(1), ElementsAre("2006 1001 0 "));
}

TEST_F(NetThreads, AnIdWhoseMakerGivesNoActionIsAnError) {
    ActionFactory::lookupType[7001] = [](int32_t) { return nullptr; };
    const auto expectNotFound = [&] {
        EXPECT_THAT([&] { net->Send(7001, ""); },
                    testing::ThrowsMessage<Error>("Not found 7001 of GameAction object."));
    };
    expectNotFound();  // before any session too, and without ServerColsed
    Connect();
    expectNotFound();
    net->Send(1001, "");
    // Id 2, the first of the test, shows that the two failed sends used up no message id.
    EXPECT_EQ(ReadRequest(), (package{1001, 2, 0}));

    peer.Write(Packet({7001, 0, 0}, "lost") + Packet({50, 0, 0}, "next"));
    EXPECT_THAT(Await(1), ElementsAre("2006 50 0 next"));
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("Not found 7001 of GameAction object.")));
    // The table is static and outlives the test, so the entry has to be removed here.
    ActionFactory::lookupType.clear();
}

// Replies and heartbeats wait behind the pushes too, in order; a heartbeat that waits too long ends the
// session as any unanswered one does.
TEST_F(NetThreads, AFloodOfPushesIsHeldBackInTheServerAndLosesNothing) {
    // Fifty more than the backlog can hold, so the reader must stop before it has taken them all.
    constexpr size_t kPushes = Backlog::kMaxMessages + 50;
    Connect();
    net->Send(1001, "");
    const package request = ReadRequest();
    std::string flood;
    for (size_t i = 0; i < kPushes; ++i) flood += Packet({50, 0, 0}, std::to_string(i));
    // The reply is written last, behind more pushes than fit, so it cannot be read until room has
    // been made.
    peer.Write(flood + Packet({1001, request.session, 0}, "reply"));
    ASSERT_TRUE(AwaitLogged("sends faster than its messages are handled"));

    ASSERT_TRUE(RunUntil([&] { return events.size() == kPushes + 1; }));
    const auto reply = std::ranges::find(events, "2006 1001 0 reply");
    ASSERT_NE(reply, events.end());
    // Its exact place is left open. The fifty pushes that exceed the bound must be handled first;
    // after that it may come before pushes still waiting.
    EXPECT_GE(reply - events.begin(), 50);
    events.erase(reply);
    for (size_t i = 0; i < kPushes; ++i) ASSERT_EQ(events.at(i), "2006 50 0 " + std::to_string(i));
    // Reported once, however often the reader had to wait during the flood.
    EXPECT_EQ(Logged("sends faster than its messages are handled"), 1);
}

TEST_F(NetThreads, AnOversizedRequestIsNeitherSentNorRecorded) {
    Connect();
    EXPECT_THROW(net->Send(1001, std::string(65535, 'x')), Error);
    // The limit applies to the packed size: 100000 zeros shrink to 12500 tag bytes and fit. Id 2
    // shows that the refused request took none.
    net->Send(1002, std::string(100'000, '\0'));
    EXPECT_EQ(ReadRequest(), (package{1002, 2, 0}));
    Skip(kAnHour);
    // A single time-out, so the refused 1001 was not recorded as waiting.
    EXPECT_THAT(Await(1), ElementsAre("2004 1002 1 请求超时"));
}

TEST_F(NetThreads, FailedConnectsSayWhy) {
    const TcpPeer refusing(TcpPeer::Mode::Refusing);
    net->port = refusing.Port();
    net->ConnectedServer();
    EXPECT_THAT(Await(1), ElementsAre("2002 Connection refused"));
    // Without a session the request is still recorded, and it ends in the usual time-out.
    net->Send(1001, "");
    Skip(kAnHour);
    EXPECT_THAT(Await(1), ElementsAre("2004 1001 1 请求超时"));

    net->port = 70000;
    net->ConnectedServer();
    EXPECT_THAT(Await(1), ElementsAre("2002 70000 is not a port"));

    Configure("{}", true);
    net->ConnectedServer();
    EXPECT_THAT(Await(1), ElementsAre("2002 当前网络没有连接"));
}

TEST_F(NetThreads, AListenerMayReconnectWhichClosesTheOpenSession) {
    Connect();
    // Joins the fixture's recorder for the same code, so the push is both recorded and acted upon.
    // The first request belongs to the old session and the second to the new one.
    net->AttachListener(2006, [&](const auto&) {
        net->Send(1001, "");
        net->ConnectedServer();
        net->Send(1002, "");
    });
    peer.Write(Packet({50, 0, 0}));
    EXPECT_THAT(Await(2), ElementsAre("2006 50 0 ", "2001"));
    // The old connection still delivers the request made before the switch and then ends. No
    // closing event is raised for it.
    EXPECT_EQ(peer.ReadToEnd(), Hex("0006 5D03D4070602"));
    peer.Accept();
    EXPECT_EQ(ReadRequest().protoId, 1002);
}

TEST_F(NetThreads, ASendThatCannotLeaveEndsTheSession) {
    // Puts the requests' own time-out out of reach, so that it cannot be what ends the session.
    net->timeOut = INT32_MAX;
    Connect();
    // Moves the clock on by a second every five milliseconds, since the test has to wait for a
    // limit inside the session. The thread is stopped and joined at the end of the test.
    const std::jthread clock([](const std::stop_token& stop) {
        for (; !stop.stop_requested(); Skip(1)) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    });
    // The peer never reads, so the socket buffers fill up and a send gets stuck. The bound on the
    // loop makes a session that does not end fail the test instead of hanging it.
    ASSERT_TRUE([&] {
        for (int i = 0; i < 10'000 && events.empty(); ++i) {
            net->Send(1001, std::string(60'000, 'x'));
            RunFrames();
        }
        return !events.empty();
    }());
    EXPECT_THAT(Await(2), ElementsAre("2000", kClosedError));
}

TEST_F(NetThreads, ManySessionsLeaveNothingBehind) {
    net->hearInterval = 1;
    // The first session comes before the count, so that one-time setup does not look like a leak.
    Connect();  // whatever the process sets up once is there by now
    net->Close();
    peer.Close();
    const size_t before = CountThreadsAndDescriptors();

    for (int round = 0; round < 200; ++round) {
        net->ConnectedServer();
        peer.Accept();
        // The different divisors vary what coincides: sending, receiving, a reset, the delay and
        // the number of frames. In rounds divisible by 11 the session stays open, and the next
        // connect has to replace it.
        if (round % 2) net->Send(1001, "request");
        if (round % 3) peer.Write(Packet({50, 0, 0}));
        if (round % 5 == 0) peer.Reset();
        std::this_thread::sleep_for(std::chrono::microseconds(round % 7 * 200));
        net->Send(1002, "request");
        RunFrames(round % 4);
        if (round % 11) net->Close();
    }
    net->ConnectedServer();
    net->Close();
    peer.Close();
    // Threads and sockets may end a little after Close returns, so the count is awaited instead of
    // read once.
    EXPECT_TRUE(RunUntil([&] { return CountThreadsAndDescriptors() <= before; }));
}

TEST_F(NetThreads, QuitDoesNotWaitForASilentPeer) {
    Connect();
    net->Send(1001, "");
    const double start = Realtime();
    // The unanswered request has an hour left, so a shutdown that waited for it would miss the
    // one-second limit.
    engine::FrameLoop::Shutdown();
    EXPECT_LT(Realtime() - start, 1);
}

TEST_F(NetThreads, QuitDoesNotWaitForAPeerThatFloods) {
    Connect();
    std::string flood;
    // One message more than the backlog holds, so the reader is being held back when the shutdown
    // begins and has to be released from that wait.
    for (size_t i = 0; i <= Backlog::kMaxMessages; ++i) flood += Packet({50, 0, 0});
    peer.Write(flood);
    ASSERT_TRUE(AwaitLogged("sends faster than its messages are handled"));
    const double start = Realtime();
    engine::FrameLoop::Shutdown();
    EXPECT_LT(Realtime() - start, 1);
}

TEST_F(NetThreads, HttpRequestsEndInAResponseEitherWay) {
    net->SendHttpPost(fmt::format("http://127.0.0.1:{}/", peer.Port()), 7, "raw=%");
    peer.Accept();
    // The request is read byte by byte up to the blank line and body, as its length is not known
    // beforehand. The lone percent sign must arrive unescaped.
    std::string request;
    while (!request.ends_with("\r\n\r\nraw=%")) request += peer.Read(1);
    EXPECT_THAT(request, testing::StartsWith("POST / "));
    peer.Write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok");
    EXPECT_THAT(Await(1), ElementsAre("2006 7 0 ok"));

    const TcpPeer refusing(TcpPeer::Mode::Refusing);
    net->SendHttpGet(fmt::format("http://127.0.0.1:{}/", refusing.Port()), 2);
    // A refused connection also raises 2006, with code 1 and no result, so a caller waits for one
    // kind of event.
    EXPECT_THAT(Await(1), ElementsAre("2006 2 1 none"));
}

}  // namespace
}  // namespace felt::test
