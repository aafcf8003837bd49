/*
 * Takes the update manager's bindings through one whole pass: a login reply, a comparison of file
 * lists, and saving the result.
 */
#include "resources/GameCfgMgr.h"
#include "script/ScriptTest.h"

namespace felt::test {
namespace {

using UpdateScript = ScriptTest;

TEST_F(UpdateScript, AppliesAReplyAndComparesAndSavesLists) {
    // Starts from a blank local configuration.
    GameCfgMgr::Instance()->localGameCfg = std::make_shared<LocalGameCfgData>();
    // The order matters, as later steps use what earlier ones stored. A nil reply gives -1; the
    // real one supplies version 1.0.1 and number 10001, which both appear in ResUrl. One file of
    // 2^21 bytes is 2.00MB. Save raises an error until info has its lists. With false, false it
    // makes the local list equal to the remote one, whose number is 5; with true, true the local
    // number becomes 10001, the one from the reply.
    Run(R"(
        local updates = HotUpdateRessMgr.Instance
        local results = {}
        local function note(result) results[#results + 1] = result end
        updates:LoginUpdate(note, nil)
        updates:LoginUpdate(note, [[{"whitelist_type": 2, "switch_list": [{"gameId": 7, "display": 1}],
            "address_list": {"resource_address": "http://127.0.0.1/s"},
            "version_list": [{"update_type": 3, "version": "1.0.1", "version_num": 10001, "permission": 4}]}]])
        expectEqual(results, {-1, UpdateGameType.Silent})
        expectEqual(updates.downLoadInfo.ResUrl, "http://127.0.0.1/s/1/10001/1.0.1/and")
        expectEqual(updates.allinfo:IsDisplayChildGame(7), 1)
        expectEqual(updates:GetCurPhpUpdateGameType(), PhpUpdateGameType.Silent)

        local entry, remote = ABInfo.New(), VerInfo.New()
        entry.fileName, entry.length, entry.assets = "a.bytes", 2 ^ 21, {"x"}
        remote.ver, remote.verNum, remote.files = "1.0.1", 5, {entry}
        local info = HotUpdateRessMgr.DecompressionOrDownInfo.New()
        expectError(function() updates:Save(info, true, true) end, "no file list")
        info.localVer, info.remoteVer = updates:GetLocalVerInfo(), remote
        info.comparisonInfo = VerInfo.ComparisonVer(info.localVer, remote, false)
        expectEqual({info.comparisonInfo.flag, info.comparisonInfo.SizeString}, {HotUpdateType.First, "2.00MB"})

        updates:Save(info, false, false)
        expectEqual(updates:GetLocalVerInfo():ToString(), remote:ToString())
        updates:Save(info, true, true)
        expectEqual(updates:GetLocalVerInfo().verNum, 10001)
        expectEqual(LoadingUI.Instance:GetTiShiType()[2], "Next time")
    )");
}

}  // namespace
}  // namespace felt::test
