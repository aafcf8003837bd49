/*
 * Tests MorskLib, the component between the game and its host app, together with some small
 * helpers around it. Calls go out to a fake host and are recorded in hostCalls, while the host's
 * replies come back as messages to the object name "Test". From there they end up in script calls,
 * game events or picture callbacks. Much of the work starts with the component's first frame, so
 * several tests compare the state before and after RunFrames. When the host is missing or fails,
 * most calls fall back to a fixed value, and a few throw.
 */
#include "base/Files.h"
#include "engine/scene/Scene.h"
#include "engine/system/Application.h"
#include "engine/system/Gallery.h"
#include "platform/PlatformTest.h"
#include "platform/WXConstant.h"
#include "platform/bridge/CrashReportSdk.h"
#include "platform/bridge/MorskLib.h"
#include "platform/device/LocalDialog.h"
#include "platform/host/WifiSignalHelper.h"
#include "platform/social/FBSDK.h"

namespace felt::test {
namespace {

using engine::Application::SetFocused;
using engine::Application::SetPaused;
using testing::Each;

// Records the calls that the test compares and ignores the log text and the report level, so those
// can change without breaking it.
struct FakeCrashReports : CrashReportSdk {
    void Configure(const std::string& channel, const std::string&, const std::string&, int64_t) override {
        calls.push_back("channel " + channel);
    }
    void EnableExceptionHandler() override { calls.push_back("on"); }
    void LogInfo(const std::string&) override {}
    void SetUserId(const std::string& id) override { calls.push_back(id); }
    void SetAutoReportLevel(int32_t) override {}

    Trace calls;
};

class Bridge : public PlatformTest {
protected:
    // A picture is noted by its width: the 7 by 3 sample gives "7" after the label, and a missing
    // texture gives "none".
    MorskLib::TextureCallback NotePicture(std::string label) {
        return [this, label](const auto& texture) {
            pictures.push_back(label + (texture ? std::to_string(texture->Width()) : "none"));
        };
    }

    // Installed before the component below is added, so the component finds the fake when its
    // first frame sets up the reports.
    const std::shared_ptr<FakeCrashReports> crashReports = InstallFake<FakeCrashReports>();
    const std::shared_ptr<MorskLib> bridge = Add<MorskLib>();
    const std::string picture = engine::Texture(7, 3).EncodePng();
    Trace pictures;
};

TEST_F(Bridge, SetsUpCrashReportsAtItsFirstFrameEvenWithoutAHost) {
    engine::Host::SetCurrentActivity(nullptr);
    GameCfgMgr::Instance()->localGameCfg->collectionID = 42;
    RunFrames();
    bridge->SetBuglyUserId(std::nullopt, "127.0.0.1");
    bridge->SetBuglyUserId("me", std::nullopt);
    bridge->SetBuglyUserId("", "127.0.0.1");
    EXPECT_THAT(crashReports->calls,
                ElementsAre("channel 42", "on", AppConst::GetDeviceUniqueIdentifier() + "#", "#127.0.0.1"));
}

TEST_F(Bridge, PassesDeviceQueriesToTheHost) {
    auto& utilities = Service("GetSDKUtilsInstance");
    Define(utilities, "IsUserResolvableError", 9);
    Define(utilities, "GetCountryCode_Android");
    Define(*activity, "startActivity");
    Define(Service("getPackageManager"), "getInstalledPackages", Json::Parse(R"([{"packageName": "a.b"}])"));

    EXPECT_EQ(bridge->IsUserResolvableError(3), 9);
    // The method was defined without a result, and the missing value becomes an empty text.
    EXPECT_EQ(bridge->GetCountryCode(), "");
    bridge->OpenMarketInApp("a.b");
    EXPECT_THAT(hostCalls, ElementsAre("IsUserResolvableError [3]", "GetCountryCode_Android []",
                                       HasSubstr("market://details?id=a.b")));
    EXPECT_TRUE(bridge->JudgeHaveApp("a.b"));
    // Package names are compared whole, so "a" does not match the installed "a.b".
    EXPECT_FALSE(bridge->JudgeHaveApp("a"));

    Define(*activity, "GetWifiSignalInstance");
    // The host has the method but returns no service object, which gives 0. A host that lacks the
    // method or throws gives 1 instead, as the next test shows.
    EXPECT_EQ(WifiSignalHelper::GetWifiSignalStrength(5), 0);
    Define(Service("GetWifiSignalInstance"), "GetWIFISignalStrength", 4);
    EXPECT_EQ(WifiSignalHelper::GetWifiSignalStrength(5), 4);

    EXPECT_EQ(bridge->GetNetworkType(), 1);
    Configure("{}", /*offline=*/true);
    EXPECT_EQ(bridge->GetNetworkType(), 0);
}

TEST_F(Bridge, FallsBackWhenTheHostIsMissingLacksTheMethodOrThrows) {
    const auto throwing = std::make_shared<engine::HostObject>();
    for (const char* method : {"GetSDKUtilsInstance", "getPackageManager", "startActivity", "SendSharePhoto",
                               "GetPhotoPickerInstance", "GetWifiSignalInstance"}) {
        throwing->Define(method, [](const Value::List&) -> Value { throw Error("host failure"); });
    }

    // No host at all, a host without the methods, and a host whose methods throw must all look the
    // same to the caller.
    for (const auto& host : {std::shared_ptr<engine::HostObject>(), activity, throwing}) {
        engine::Host::SetCurrentActivity(host);
        const size_t before = Errors().size();
        EXPECT_EQ(bridge->GetUseMemory(), -1);
        EXPECT_THROW(bridge->CopyToClipboard("a"), Error);
        EXPECT_THROW(bridge->GetCountryCode(), Error);
        // The three calls above give their fallback or throw, but none of them writes to the error
        // log.
        EXPECT_EQ(Errors().size(), before);

        EXPECT_FALSE(bridge->JudgeHaveApp("a"));
        EXPECT_EQ(bridge->IsGoogleServicesAvailable(), 1);
        EXPECT_EQ(bridge->IsGoogleServicesAvailableWithDialog(), 1);
        EXPECT_EQ(bridge->IsUserResolvableError(0), 1);
        EXPECT_EQ(WifiSignalHelper::GetWifiSignalStrength(5), 1);
        bridge->OpenMarketInApp("a");
        bridge->GetGalleryImage(NotePicture(""), false);
        // One line for each of the seven calls since the last check. The share below comes after
        // this count, so it only has to return without throwing.
        EXPECT_EQ(Errors().size(), before + 7);
        bridge->SendSharePhotoByAndroid("a", "a.png", "", "", 1);
    }
    EXPECT_THAT(pictures, ElementsAre("none", "none", "none"));
}

TEST_F(Bridge, RaisesAndReportsPauseAndFocus) {
    Listen({"OnApplicationFocus", "OnApplicationPause", "OnApplicationResume"});
    SetFocused(false);
    SetPaused(true);
    // Pausing alone does not initialise the SDK; coming back does.
    EXPECT_FALSE(FBPlugin::FBSDK::IsInitialized());
    SetPaused(false);
    EXPECT_TRUE(FBPlugin::FBSDK::IsInitialized());

    EXPECT_THAT(Events(),
                ElementsAre("OnApplicationFocus false", "OnApplicationPause", "OnApplicationResume"));
    // Both reports carry the same type, and only isPause tells them apart.
    EXPECT_EQ(AwaitRequest("&isPause=True").Param("type"), "663");
    EXPECT_EQ(AwaitRequest("&isPause=False").Param("type"), "663");
}

TEST_F(Bridge, ReportsTheStayTimeUntilOneStopEndsEveryStart) {
    bridge->StartInvokeLoadedpage();
    const auto first = AwaitRequest("&staytime=");
    EXPECT_EQ(first.Param("type"), "601");
    // The first report goes out at once, with a stay of zero. The next one follows within 5.1
    // seconds.
    EXPECT_EQ(first.Param("staytime"), "0");
    RunSeconds(5.1);
    AwaitRequest("&staytime=", 2);

    // This starts a second series while the first still runs. The single stop must end both.
    bridge->StartInvokeLoadedpage();
    bridge->StopInvokeLoadedpage();
    // Counts only once the pause report and the third stay report have arrived, so that no report
    // still on its way is missed.
    const size_t sent = [&] {
        SetPaused(true);
        AwaitRequest("&isPause=True");
        AwaitRequest("&staytime=", 3);
        return web.Requests("&staytime=").size();
    }();
    // Long enough for two more reports five seconds apart, if either series were still running.
    // The resume report awaited afterwards shows that the server has received what was sent later.
    RunSeconds(11);
    SetPaused(false);
    AwaitRequest("&isPause=False");
    EXPECT_EQ(web.Requests("&staytime=").size(), sent);
}

TEST_F(Bridge, HandsHostMessagesToTheScripts) {
    for (const char* method : {"CallMethod", "OnWcNotInstalled", "OnWcRespAuth", "OnWcShareResp"}) {
        Send("Test", method, "x");
    }
    // OnWcNotInstalled is passed on without its text; the other three keep theirs.
    EXPECT_THAT(scriptCalls,
                ElementsAre(R"(MorskLib.CallMethod ["x"])", "MorskLib.OnWcNotInstalled []",
                            R"(MorskLib.OnWcRespAuth ["x"])", R"(MorskLib.OnWcShareResp ["x"])"));
}

TEST_F(Bridge, MeasuresTextFromItsFirstFrameOn) {
    // Before the first frame there is nothing to measure with, so the width is 0 and no text fits,
    // however wide the limit.
    EXPECT_EQ(bridge->GetTextLeng("Royal flush", 30, 0), 0);
    EXPECT_EQ(bridge->StripLength("Royal flush", 999, 30, 0), "");
    RunFrames();

    const int normal = bridge->GetTextLeng("Royal", 30, 0);
    // With a limit of exactly the width of "Royal", the cut falls right after that word, so a text
    // that just fits is kept.
    EXPECT_EQ(bridge->StripLength("Royal flush", normal, 30, 0), "Royal");
    const int bold = bridge->GetTextLeng("Royal", 30, 1);
    EXPECT_GT(bold, normal);
    // Style 4 measures the same as style 1, which is bold.
    EXPECT_EQ(bridge->GetTextLeng("Royal", 30, 4), bold);
    // The text object is there for measuring only and must stay inactive, or it would appear on
    // the screen.
    EXPECT_FALSE(bridge->GetTransform().Find("CommonText/Text")->Owner().IsActiveInHierarchy());
}

TEST_F(Bridge, MeasuresWithTheBuildsOwnTextResource) {
    // Written before the first frame, because that is when the component loads its text object.
    folder.Write("app/builtin/CommonText.prefab", R"({"name": "Mine", "children": [
        {"name": "Text", "components": [{"type": "TextGraphic", "fontStyle": 1}]}]})");
    RunFrames();
    // A style of -1 keeps the one the resource was built with, here bold, while 0 sets the normal
    // one. That is why the first width is larger.
    const int asBuilt = bridge->GetTextLeng("Royal", 30, -1);
    EXPECT_GT(asBuilt, bridge->GetTextLeng("Royal", 30, 0));
}

TEST_F(Bridge, OnlyASuccessfulShareRaisesItsCode) {
    Listen({"CSSendShareResultReceived"});
    // The code is the last part of the result: "success$12$$x$3" gives 3 and not 12. 4294967297 is
    // one more than 2 to the power of 32 and would wrap round to 1, but no 1 may appear. "Success"
    // with a capital and "failure" raise nothing, so there is no 5 either.
    for (const char* result : {"success$$7", "success$12$$x$3", "success$x", "success$4294967297", "success",
                               "success$$", "Success$5", "failure$5", ""}) {
        Send("Test", "SendShareResult", result);
    }
    EXPECT_THAT(Events(), ElementsAre("CSSendShareResultReceived 7", "CSSendShareResultReceived 3",
                                      "CSSendShareResultReceived 0", "CSSendShareResultReceived 0"));
}

TEST_F(Bridge, DownloadsAPhotoBeforeSharingItAndKeepsOffTheClientsOwnFiles) {
    Define(*activity, "SendSharePhoto");
    // Defined with its own function and not through the recording helper, so that hostCalls holds
    // only the shares.
    Service("getPackageManager").Define("getInstalledPackages", [](const Value::List&) {
        return Json::Parse(R"([{"packageName": "chat"}])");
    });
    folder.Write("storage/a/win.png", picture);
    folder.Write("storage/prefs.json", "{}");

    // A local path goes to the host as it is, without a download.
    bridge->SendSharePhotoByAndroid("chat", "/local.png", "look", "link", 1);
    // Only the last name leads to a share. The others are a file that the client keeps itself, a
    // path with backslashes that climbs out of its folder, a folder without a file name, and a
    // file the server does not have.
    for (const char* name : {"/prefs.json", "/a\\..\\..\\win.png", "/a/", "/missing.png", "/a/win.png"}) {
        bridge->SendSharePhotoByAndroid("absent", server.StorageUrl() + name, "look", "link", 2);
    }
    ASSERT_TRUE(RunUntil([&] { return hostCalls.size() == 2 && Logged("SendSharePhotoByAndroid|error=="); }));

    const std::string saved = engine::Application::PersistentDataPath() + "/win.png";
    // The app "absent" is not installed, so the host gets an empty package name. The picture is
    // saved under the last part of its address, without the folder "a".
    EXPECT_THAT(hostCalls, ElementsAre(R"(SendSharePhoto ["chat","/local.png","look","link",1])",
                                       R"(SendSharePhoto ["",")" + saved + R"(","look","link",2])"));
    EXPECT_EQ(Files::Read(saved), picture);
    EXPECT_EQ(Logged("cannot share"), 3);
    // A failed download must not leave a file behind.
    EXPECT_FALSE(Files::IsFile(folder / "data/missing.png"));
}

TEST_F(Bridge, AnswersTheLatestGalleryPickFromThePersistentFolderOnly) {
    Define(Service("GetPhotoPickerInstance"), "OpenPhoto");
    folder.Write("data/me.png", picture);
    folder.Write("outside.png", picture);

    // This request is overtaken by the next one before any answer comes, so its label never shows
    // up.
    bridge->GetGalleryImage(NotePicture("replaced "), true);
    // "../outside.png" exists and is a good picture, so its "none" comes from where it lies and
    // not from a failed read.
    for (const char* answer : {"me.png", "failure", "../outside.png", "missing.png"}) {
        const size_t before = pictures.size();
        bridge->GetGalleryImage(NotePicture(""), true);
        Send("Test", "GalleryImageReceiver", answer);
        ASSERT_TRUE(RunUntil([&] { return pictures.size() > before; }));
    }
    // No request is waiting any more, so this further answer must not call the last callback
    // again.
    Send("Test", "GalleryImageReceiver", "failure");
    EXPECT_THAT(pictures, ElementsAre("7", "none", "none", "none"));
    EXPECT_THAT(hostCalls, Each(R"(OpenPhoto ["Test",true])"));
}

TEST_F(Bridge, ADeniedGalleryOpensTheSettingsAndNeverAnswers) {
    // Stands for a device where the user has refused access but the settings page can still be
    // opened.
    struct Locked : engine::Gallery {
        Permission CheckPermission() override { return Permission::Denied; }
        bool CanOpenSettings() override { return true; }
        void OpenSettings() override { opened = true; }
        void PickImage(PickCallback) override {}
        bool opened = false;
    };
    Define(Service("GetPhotoPickerInstance"), "OpenPhoto");
    // Leaves a request waiting. The refused one that follows replaces it, so the late "failure"
    // below reaches neither callback.
    bridge->GetGalleryImage(NotePicture("earlier "), false);
    const auto gallery = std::make_shared<Locked>();
    engine::Gallery::SetCurrent(gallery);

    bridge->GetGalleryImage(NotePicture(""), false);
    Send("Test", "GalleryImageReceiver", "failure");
    EXPECT_TRUE(gallery->opened);
    EXPECT_THAT(pictures, IsEmpty());
}

TEST_F(Bridge, PicksAFileOnlyWhereThereIsADialog) {
    // Without a dialog there is one error line and no call back: the only picture at the end comes
    // from the second attempt.
    MorskLib::GetTexrture2DFromPath(NotePicture(""));
    EXPECT_THAT(Errors(), ElementsAre("this build has no save-file dialog"));

    struct Dialog : FileDialogSdk {
        // Returns true as if the user had confirmed, with the chosen path written into the record.
        bool AskForFile(OpenFileName& record) override {
            record.file = file;
            return true;
        }
        std::string file;
    };
    InstallFake<Dialog>()->file = folder.Write("chosen.png", picture);
    MorskLib::GetTexrture2DFromPath(NotePicture(""));
    EXPECT_THAT(pictures, ElementsAre("7"));
}

TEST_F(Bridge, AppIdTablesHoldEachChannelWhateverTheSettings) {
    Configure(R"({"WXConstant": {"XLAppID": {"8003": "abc", "9000": "other"}}})");
    // The table has a fixed set of channels: 8002 and 8004 are there although the settings lack
    // them, and 9000 is left out although the settings have it.
    EXPECT_EQ(WXConstant::XLAppID(), (WXConstant::Table{{8002, ""}, {8003, "abc"}, {8004, ""}}));
    EXPECT_EQ(WXConstant::WXAPPIDS().size(), 3u);
}

}  // namespace
}  // namespace felt::test
