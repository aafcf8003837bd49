/*
 * Checks that a nil callback from Lua acts as no callback, for event listeners and for the reply
 * to an image upload. The fixture runs a local server that answers uploads, and the script
 * compares calls with and without a callback.
 */
#include "presentation/UIMgr.h"
#include "resources/ABMgr.h"
#include "resources/ResMgr.h"
#include "script/ScriptTest.h"
#include "server/Server.h"

namespace felt::test {
namespace {

// A script's nil reaches C++ as no callback at all, so each member does what it does without one.
class NilCallbackThreads : public ScriptTest {
protected:
    NilCallbackThreads() {
        Add<ABMgr>();
        Add<ResMgr>();
        Add<UIMgr>();
        // The reply names face.png, which is why the global "cached" below points to that name in
        // the data folder.
        server.OnAction("uploadUserImg", [](const server::Request&) {
            return server::Response{R"({"flag": 1, "msg": "face.png"})"};
        });
        Set("uploadUrl", server.ApiUrl() + "upload");
        Set("cached", folder / "data/face.png");
    }

    server::Server server{{}};
};

TEST_F(NilCallbackThreads, IsNoListenerAndNoReplyHandler) {
    // Both uploads, one with nil and one with the argument left out, must have logged their reply
    // before the missing file is checked; earlier, its absence would mean nothing. The last upload
    // has a callback and does leave the file, which shows that the path is right.
    Run(R"(
        local ui, heard = UIMgr.Instance, 0
        local function hear() heard = heard + 1 end

        ui:AttachListener("x", nil)
        ui:AttachListener("x", hear)
        Routine.WaitFrames(1)
        expectEqual({ui:HasListener("x", nil), ui:HasListener("x", hear)}, {false, true})

        ui:DetachListener("x", nil)
        ui:DetachListener("", hear)
        Routine.WaitFrames(1)
        expectEqual(Test.Logged("EventDispatcherNode 301行  回调函数或者 事件类型不能为空"), 2)
        ui:QueueEvent("x")
        Routine.WaitFrames(2)
        expectEqual({ui:HasListener("x", hear), heard}, {true, 1})

        -- The reply still comes, but with nobody to hand it to nothing is cached.
        local picture = Texture.New(4, 4)
        ComUtil.PostImage(picture, uploadUrl, 7, 1, 1, nil)
        ComUtil.PostImage(picture, uploadUrl, 7, 1, 1)
        waitUntil(function() return Test.Logged("PostImage======RespStr=") == 2 end)
        expectEqual(io.open(cached), nil)
        local reply
        ComUtil.PostImage(picture, uploadUrl, 7, 1, 1, function(text) reply = text end)
        waitUntil(function() return reply end)
        assert(io.open(cached), "a reply with a callback is cached")
    )");
    // As many errors as DetachListener calls refused, one for the nil callback and one for the
    // empty event type.
    EXPECT_THAT(Errors(), testing::SizeIs(2));
}

}  // namespace
}  // namespace felt::test
