/*
 * Tests resource loading and web requests as scripts see them, with real zip bundles on disk and a
 * server inside the process. The fixture adds the bundle and resource managers. Each test then
 * lays out its files or server actions before its script runs, and the script waits in real time
 * wherever a reply or a load comes from outside the frame.
 */
#include "core/AppConst.h"
#include "engine/assets/Zip.h"
#include "resources/ABMgr.h"
#include "resources/ResMgr.h"
#include "script/ScriptTest.h"
#include "server/Server.h"

namespace felt::test {
namespace {

class ResourcesAndWebThreads : public ScriptTest {
protected:
    ResourcesAndWebThreads() {
        // Set before the managers are added, so that they start with it.
        AppConst::DebugMode = false;
        Add<ABMgr>();
        Add<ResMgr>();
    }

    server::Server server{{}};
};

TEST_F(ResourcesAndWebThreads, AScriptLoadsBundlesAssetsAndGroups) {
    folder.Write("app/builtin/gamecfg.json", "{}");
    // Both entries are text. That is why the script gets nil when it asks for king as a texture,
    // and "K" when it asks for text.
    folder.Write("data/cards.bytes", engine::WriteZip({{"ace.txt", "A"}, {"king.txt", "K"}}));
    // The bundle "nowhere" has no file. Loading the group must report that name through
    // LoadGroupItemError and still finish. The group lists king but not ace, so GetGroupABs yields
    // just king for cards.
    folder.Write("data/gamecfg.bytes", engine::WriteZip({{"defaultres.json", R"({
        "groups": [{"sceneName": "Table", "isCarry": true, "keys": ["king", "lost"]}],
        "resources": [{"name": "ace", "ABName": "cards"}, {"name": "king", "ABName": "cards"},
                      {"name": "lost", "ABName": "nowhere"}]})"}}));
    // note stores the word "nil" for a missing asset, because a real nil would leave got[#got + 1]
    // on the same slot and lose the entry. LoadAsset calls back before it returns, while
    // LoadAssetAsync has to be waited for. The second LoadGroup finds its work done and must call
    // back at once. A progress of 4 out of 10 gives 0.4. UnLoadAll comes last because it ends the
    // bundle that the earlier lines use.
    Run(R"(
        local cfg, cache, got = GameCfgMgr.Instance, ResMgr.Intstance, {}
        local function note(asset) got[#got + 1] = asset and asset.text or "nil" end
        cfg:Init()
        local group = cfg:GetGroupInfo("Table")
        expectEqual(cfg:GetGroupABs(group).cards, {cfg:GetResInfo("king")})

        local bundle
        ABMgr.Instance:LoadAB("cards", function(opened) bundle = opened end)
        expectEqual(bundle:AssetNames(), {"ace.txt", "king.txt"})
        cache:LoadAsset("ace", note)
        cache:LoadAsset("king", AssetType.Texture, note)
        Routine.Yield(cache:LoadAssetAsync(bundle, "king", AssetType.Text, note))
        expectEqual(got, {"A", "nil", "K"})
        cache:LoadAssetAsync(bundle, "ace", nil, note)
        waitUntil(function() return got[4] == "A" end)
        expectEqual(AutoLoadAsset.New("ace", true).loaded, 1)
        expectEqual(AutoLoadAsset.New("ace").loaded, 0)

        local failed, finished
        cache:AttachListener(LoadGroupItemError.eventName, function(event) failed = event.value.itemName end)
        cache:AttachListener(ResLoadGroupEvent.LoadGroupFinish, function(event) finished = event.value end)
        cache:LoadGroup("Table")
        waitUntil(function() return finished end)
        expectEqual({failed, finished}, {"nowhere", "Table"})
        cache:LoadGroup(group, "Table", function() finished = "again" end)
        expectEqual(finished, "again")

        local groupItem = LoadGroup.New(group)
        expectEqual({groupItem.fileName == nil, AutoLoadAsset.New("ace").fileName}, {true, "ace"})
        groupItem.fileName = "Table"
        expectEqual(groupItem.fileName, "Table")
        expectError(function() groupItem.isKeepInMemory = true end, "not implemented")
        expectError(function() LoadGroup.New(nil) end, "no group")
        expectNear(LoadGroupProgress.New("Table", 10, 4).value.Progress, 0.4)
        cache:UnLoadAll()
        expectError(function() bundle:LoadAsset("ace") end, "Bundle")
    )");
}

TEST_F(ResourcesAndWebThreads, AScriptTalksToTheWebApi) {
    // Echoes parameter v, so a script can see whether its bytes survived: "a\0b" checks that a
    // zero byte does not cut the form value short, and the escaped "&" that it does not split the
    // query.
    server.OnAction("echo",
                    [](const server::Request& request) { return server::Response{request.Param("v")}; });
    Set("root", server.ApiUrl());
    // The signed request yields nil, and tostring turns it into "nil" because waitUntil would wait
    // in vain for a nil field. The wait for the log line at the end makes sure that the server has
    // had the request before C++ looks it up.
    Run(R"(
        local echo, got = root .. "?m=Client&a=echo", {}
        local form = WebForm.New()
        form:AddField("n", 5)
        form:AddBinaryData("v", "a\0b")
        ComUtil.WebRequestText(echo, form, function(text) got.form = text end)
        ComUtil.WWWGet(echo .. "&v=" .. WebRequest.Escape("&"), function(text) got.get = text end)
        ComUtil.WWWGetAndSign(root .. "?a=nothing", function(text) got.signed = tostring(text) end)
        ComUtil.WebRequestText(echo)
        waitUntil(function() return got.form and got.get and got.signed end)
        expectEqual(got, {form = "a\0b", get = "&", signed = "nil"})
        expectEqual(ComUtil.HTTPGetData(root .. "ip"), "127.0.0.1\n")

        local good, bad = WebRequest.Load(root .. "ip"), WebRequest.Post(echo, "raw", "text/plain")
        bad:Send()
        waitUntil(function() return good.isDone and bad.isDone end)
        expectEqual({good.text, good.error}, {"127.0.0.1\n"})
        expectEqual({bad.status, bad.error}, {403, "HTTP status 403"})
        good:Dispose()
        expectError(function() return good.text end, "WebRequest")

        GameCfgMgr.Instance:Init()
        GameCfgMgr.Instance.localGameCfg.Url = root
        DickDataMgr.Instance.UserId = 77
        DickDataMgr.Instance:SendDickData(601)
        waitUntil(function() return Test.Logged("SendDickData返回") > 0 end)
    )");
    // at(0) throws if no such request came, which fails the test instead of reading past the end.
    EXPECT_EQ(server.Web().Requests("type=601").at(0).Param("uid"), "77");
}

}  // namespace
}  // namespace felt::test
