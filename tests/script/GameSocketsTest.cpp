/*
 * Plays the two network clients from Lua against a server that runs inside the test. The first
 * test covers the session client, the second its frame format without a server, and the third the
 * script socket. Scripts wait for replies by running frames, and their long timeouts keep a slow
 * machine from failing them.
 */
#include "net/session/Net.h"
#include "net/socket/NetworkManager.h"
#include "script/ScriptTest.h"
#include "server/Server.h"

namespace felt::test {
namespace {

class GameSocketsScriptThreads : public ScriptTest {
protected:
    // A member, so the server is up before the test body asks for its ports.
    server::Server server{{}};
};

TEST_F(GameSocketsScriptThreads, AScriptPlaysOverTheSession) {
    // Doubled braces are literal to fmt: port 5000 gives {"Net": {"port": 5000}}.
    Configure(fmt::format(R"({{"Net": {{"port": {}}}}})", server.SessionPort()));
    Add<Net>();
    Set("dealAction", server::kDealAction);
    // While CommonCallback is set it sees each reply first; the script waits there for action 2,
    // the heartbeat. The three bytes a, 0, b come back followed by five zero bytes, so length must
    // not be taken from a terminator. Read as a little-endian 16-bit number, the first two give
    // 97, which leaves b and a zero. A body of 65535 bytes is refused by Send itself. After Close,
    // a send must end in both the error event and NetErrorCallback.
    Run(R"lua(
        local net, connected, replies, gated, failure = Net.Instance, false, {}, {}
        net:AttachListener(EventDef.ServerConnectFinish, function() connected = true end)
        net:AttachListener(EventDef.ServerResponse, function(event) table.insert(replies, event.value) end)
        net:AttachListener(EventDef.ServerError, function(event) failure = event.value end)
        net.CommonCallback = function(reader) gated[reader.ActionId] = true; return true end
        net.timeOut, net.hearInterval = 3600, 100
        net:ConnectedServer()
        waitUntil(function() return connected and gated[2] end)

        net.CommonCallback = nil
        expectError(function() net:Send(1001, ("x"):rep(65535)) end, "Send", "above the limit")
        net:Send(1001, "a\0b")
        net:Send(dealAction, nil, false)
        waitUntil(function() return #replies == 2 end)
        expectEqual({replies[1].pack.ActionId, replies[1].pack.ErrorCode}, {1001, net.NetSuccess})
        expectEqual(replies[1].resultData, "a\0b\0\0\0\0\0")
        local sent = replies[1].pack.SendTime
        expectEqual(sent:ToString(), string.format("%04d-%02d-%02d %02d:%02d:%02d", sent.year, sent.month,
            sent.day, sent.hour, sent.minute, sent.second))
        assert(math.abs(os.time({year = sent.year, month = sent.month, day = sent.day, hour = sent.hour,
            min = sent.minute, sec = sent.second}) - os.time()) < 60, sent:ToString())
        local reader = replies[1].pack.Reader
        expectEqual({reader:getUShort(), reader:readBytes(2)}, {97, "b\0"})
        local first, second = replies[2].resultData:match('^{"cards":%[(%d+),(%d+)%]}%z*$')
        assert(first and first ~= second)

        local kind
        net.NetErrorCallback = function(value) kind = value end
        net:Close()
        net:Send(1001, "")
        waitUntil(function() return failure end)
        expectEqual({failure.code, kind}, {500000, Net.eNetError.eConnectFailed})
        expectError(function() net:OnServerResponse(nil, "") end, "needs a package")
    )lua");
    EXPECT_THAT(Errors(), IsEmpty());
}

using GameSocketsScript = ScriptTest;

TEST_F(GameSocketsScript, AScriptReadsAFrameThroughTheSessionsHeadFormater) {
    Add<Net>();
    // TryParse expects a frame without its first two bytes, hence sub(3). Empty input is answered
    // with false, no head and an empty body, not with an error.
    Run(R"lua(
        local formater = Net.Instance.HeadFormater
        local frame = formater:BuildHearbeatPackage()
        local parsed, head, body = formater:TryParse(frame:sub(3))
        expectEqual({parsed, head.ActionId, body}, {true, 2, ""})
        expectEqual({formater:TryParse("")}, {false, nil, ""})
    )lua");
    EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(GameSocketsScriptThreads, AScriptPlaysOverTheScriptSocket) {
    Add<NetworkManager>();
    Set("port", server.SocketPort());
    Set("ipUrl", server.IpInfoUrl());
    // WriteString puts a two-byte length before the text, so "hi" arrives as 2, 0, h, i, while
    // SendMessage sends its text as it is. Both leading numbers are 16 bits wide: 65535 passes and
    // 65536 raises an error. A buffer is used up by sending, so a later write fails. The message
    // made from a bare ByteBuffer must not go out, and just two replies are awaited. Reading past
    // the end of a reply raises an error.
    Run(R"lua(
        local socket, received, posted = NetworkManager.Instance, {}
        socket:AttachListener(EventDef.ServerResponse, function(event) table.insert(received, event.obj) end)
        NetworkManager.TimeoutSec = 3600
        socket:SendConnect("127.0.0.1", port)
        waitUntil(function() return socket:IsConnected() end)

        local buffer = ByteBuffer.New()
        buffer:WriteString("hi")
        socket:SendByteBuffer(1, 65535, buffer)
        expectError(function() buffer:WriteByte(1) end, "ByteBuffer")
        expectError(function() socket:SendMessage(65536, 1, "") end, "SendMessage")
        socket:SendMessage(2, 3, "a\0")
        socket:SendMessage(ByteBuffer.New("never sent"))
        socket:PhpRequestPost(ipUrl, {seat = 1}, function(ok) posted = ok end)
        waitUntil(function() return #received == 2 and posted end)

        local function read(message) return {message:ReadShort(), message:ReadShort(), message:ReadBytes()} end
        expectEqual(read(received[1]), {1, 65535, "\2\0hi"})
        expectEqual(read(received[2]), {2, 3, "a\0"})
        expectError(function() received[2]:ReadInt() end, "ReadInt")
    )lua");
    EXPECT_THAT(Errors(), IsEmpty());
}

}  // namespace
}  // namespace felt::test
