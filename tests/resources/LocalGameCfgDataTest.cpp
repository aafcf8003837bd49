/*
 * Checks how the local game configuration is read from a packaged JSON record, how stored
 * preferences override it, and how its log switch acts on the scene and on crash reports. The
 * record is written under the fixture folder's app/, and the preferences Init stores are read back
 * from its data/.
 */
#include "resources/LocalGameCfgData.h"

#include "base/Files.h"
#include "engine/system/Prefs.h"
#include "support/EngineTest.h"

namespace felt::test {
namespace {

namespace Prefs = engine::Prefs;
using LocalConfiguration = EngineTest;

TEST_F(LocalConfiguration, BuildsItsAddressesFromThePackagedRecord) {
    // A missing record gives null, and that answer is not remembered: the record written next is
    // found.
    EXPECT_EQ(LocalGameCfgData::LoadPackaged(), nullptr);
    folder.Write(
        "app/builtin/gamecfg.json",
        R"({"collectionID": 12, "Url": "http://127.0.0.1//", "SpareHotterPath": "http://127.0.0.2/v"})");
    const auto cfg = LocalGameCfgData::LoadPackaged();
    EXPECT_EQ(cfg, LocalGameCfgData::LoadPackaged());

    EXPECT_EQ(cfg->CollectionIDChildVerFileName(), "12cver.txt");
    EXPECT_EQ(cfg->OSSResRootPath(20001, false), "/12/20001");
    // Url ends in two slashes and the path starts with one; two remain, so exactly one is dropped
    // at the joint.
    EXPECT_EQ(cfg->WebApiUrl("/api"), "http://127.0.0.1//api");
    EXPECT_THAT(cfg->RemotelyResUrl(true),
                testing::StartsWith("http://127.0.0.2/v?m=Client&a=getVersionUpdateInfo&platform_id=10003"
                                    "&package_id=12&version_num=10000&ip="));
}

TEST_F(LocalConfiguration, PreferencesOverrideThePackagedValues) {
    LocalGameCfgData cfg;
    cfg.Init();
    EXPECT_EQ(Files::Read(folder / "data/prefs.json"), R"({"openLog":1})");

    Prefs::SetInt("openLog", 2);
    Prefs::SetString("CfgIP", "");
    Prefs::SetInt("CfgPort", 7);
    cfg.Init();
    // A stored 2 reads as off, so being nonzero does not switch the log on.
    EXPECT_FALSE(cfg.openLog);
    EXPECT_EQ(cfg.IP, "");
    EXPECT_EQ(cfg.port, 7);
}

TEST_F(LocalConfiguration, TheLogSwitchReachesTheViewerAndTheCrashReports) {
    std::vector<int> levels;
    LocalGameCfgData::setCrashReportLevel = [&](int level) { levels.push_back(level); };
    const auto viewer =
        engine::SceneObject::Create("LogViewer", &engine::SceneObject::Create("GameCore")->GetTransform());
    LocalGameCfgData cfg;
    cfg.SetLog(false);
    EXPECT_FALSE(viewer->IsActiveSelf());
    // This call has to find a viewer that the first one made inactive.
    cfg.SetLog(true);
    EXPECT_TRUE(viewer->IsActiveSelf());
    EXPECT_THAT(levels, ElementsAre(3, 5));
}

}  // namespace
}  // namespace felt::test
