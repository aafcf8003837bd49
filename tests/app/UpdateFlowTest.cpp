// The real client, packer and back end, from the logo to the script's Main.

#include <gmock/gmock.h>

#include <csignal>

#include "base/Digest.h"
#include "resources/CompressHelper.h"
#include "support/LocalRelease.h"
#include "update/lists/VerInfo.h"

namespace felt::test {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

// The kinds of update that the server's terms announce. kFirst downloads the whole list, unchanged
// bundles too, and kWhole leads to a package instead of bundles. The client reports its choice in
// another numbering: kSilent is 3 here but is reported as update_type 5, kIncrement is 4 and is
// reported as 3.
enum Type { kFirst = 1, kOptional, kSilent, kIncrement, kWhole };

struct Version {
    const char* dotted;
    int32_t number;

    // The folder of a published version below the storage address, for instance
    // "/1/10100/1.1.0/and/" for kNext. Number and dotted text both go into it, so the two must
    // belong together.
    std::string Root() const { return fmt::format("/1/{}/{}/and/", number, dotted); }
    // What Main prints when the running script and the list that the device holds are of the same
    // version. New scripts under an old list, or the reverse, print two different numbers and do
    // not match.
    std::string Greeting() const { return fmt::format("script {0} runs as version {0}", dotted); }
};

constexpr Version kInstalled{"1.0.0", 10000};
constexpr Version kNext{"1.1.0", 10100};
constexpr Version kThird{"1.2.0", 10200};

// The texts with which a person answers.
const std::string kAccept = "click BtnOk\n";
const std::string kDecline = "click BtnCancel\n";
const std::string kRetry = "click BtnUdGX\n";
// Goes last in the input: the client quits only after Main has printed its line, so the output is
// complete by then.
const std::string kToMain = "await runs as version\nquit\n";

// An installed app that has never run. Child game 7 has the bundle "child".
class UpdateFlow : public testing::Test {
protected:
    UpdateFlow() {
        release.SkipLogo();
        // Three entries tie the child game together: game 7 names the group Child, the group names
        // the asset Table, and Table lies in the bundle "child".
        release.Append("defaultres.json", "groups", R"({"sceneName": "Child", "keys": ["Table"]})");
        release.Append("defaultres.json", "gameGroups", R"({"gameID": 7, "groups": ["Child"]})");
        release.Append("defaultres.json", "resources",
                       R"({"name": "Table", "type": ".txt", "ABName": "child"})");
        release.Set("gamecfg.json", "SpareHotterPath", release.web.Url() + "/spare.php");
        release.Set("gamecfg.json", "SpareOSSRoot", release.web.Url() + "/spare");
        // The spare address serves the same folder as the main one, so its files are equal, but a
        // fault that a test sets on a "/storage" path leaves "/spare" working.
        release.web.ServeFolder("/spare/", release.Path("storage"));
        release.Write("bundles/retired/Old.txt", "only the first version has this");
        Stamp(kInstalled);
        release.Install();
        // This has to follow Install. The app is packed with the retired bundle, while whatever is
        // published from the content later goes without it, so an update also meets a file that
        // the new list no longer names.
        fs::remove_all(release.Path("content/bundles/retired"));
    }

    // Makes the scripts, the configuration, a start bundle and the child game differ from version to version.
    // "Main" runs what the test has put into the persistent folder as then.lua.
    void Stamp(const Version& version) {
        // The script carries its version as fixed text but asks the running client for the other
        // number, which lets Greeting() detect a mixture of the two. The file then.lua is looked
        // up at each start, so it runs again until a test removes it. Doubled braces are single
        // ones once fmt is through.
        release.Write("scripts/Main.lua", fmt::format(R"(return {{
            Main = function()
                print("script {} runs as version " .. GameCfgMgr.Instance.localGameCfg.version)
                local file = io.open(AppConst.AppExternalDataPath .. "/then.lua")
                if file then assert(loadstring(file:read("*a")))() file:close() end
            end,
            GoToSceneLoginScene = function() print("back at the login") end}})",
                                                      version.dotted));
        release.Set("defaultres.json", "MainGameID", version.number);
        release.Write("bundles/loading/Stamp.txt", version.dotted);
        release.Write("bundles/child/Table.txt", version.dotted);
    }

    // Stamp changes the content before Publish packs it. The app was installed by the constructor
    // and keeps the files of 1.0.0, so the device is one version behind unless the test calls
    // Install again.
    void Offer(const Version& version, Type type, bool force = false) {
        Stamp(version);
        release.Write("bundles/added/New.txt", "the first version does not have this");
        release.Publish(version.dotted, version.number);
        SetTerms({type, force});
    }

    void SetTerms(const server::UpdateTerms& terms) { server::AddVersionRoutes(release.server, terms); }
    void AfterMain(const std::string& lua) { Files::Replace(Data("then.lua"), lua); }
    std::string Data(const std::string& name) const { return release.Path("data/" + name); }
    size_t Requests(const std::string& part) const { return release.web.Requests(part).size(); }

    // The published list is compressed, unlike the device's own 1ver.txt, which ExpectHolds parses
    // as it is.
    std::shared_ptr<VerInfo> ListOf(const Version& version) const {
        return VerInfo::Parse(CompressHelper::DecompressBytesLZMA(
            Files::Read(release.Path("storage" + version.Root() + "1ver.txt"))));
    }

    // A missing file is simply false, but the name must stand in that version's list, since its
    // entry is read without a check.
    bool HasFileOf(const Version& version, const std::string& name) const {
        return Files::IsFile(Data(name)) &&
               Digest::Sha1(Files::Read(Data(name))) == ListOf(version)->GetABDownLoadInfo(name)->sha1;
    }

    // The device's list and all its carried files are that version's, and no work is left lying about.
    void ExpectHolds(const Version& version) const {
        const auto expected = ListOf(version);
        const auto held = VerInfo::Parse(Files::Read(Data("1ver.txt")));
        // The device may hold its entries in another order, which is no difference between
        // versions. Sorting by name brings them into the order of the published list before the
        // texts are compared.
        std::ranges::sort(held->files, {}, &ABInfo::fileName);
        EXPECT_EQ(held->ToString(), expected->ToString());
        for (const auto& entry : expected->files) {
            // Entries that are not carried, such as child.bytes, may be absent or still of an
            // older version. That is why a device can hold 1.1.0 here while its child game is
            // still the one of 1.0.0.
            EXPECT_TRUE(!entry->isCarry || HasFileOf(version, entry->fileName)) << entry->fileName;
        }
        for (const auto& file : fs::directory_iterator(Data(""))) {
            EXPECT_THAT(file.path().filename().string(), Not(testing::ContainsRegex("draft|doubtful")));
        }
    }

    std::string ExpectStartsAs(const Version& version, const std::string& input = "",
                               const std::vector<std::string>& flags = {}) const {
        // The given input comes before the wait for Main, because dialogs must be answered for
        // Main to be reached. The files are compared only after the client has ended, when nothing
        // writes to them any more.
        const std::string output = release.Run(input + kToMain, flags);
        EXPECT_THAT(output, HasSubstr(version.Greeting()));
        ExpectHolds(version);
        return output;
    }

    // SIGKILL cannot be caught, so the client gets no chance to tidy up or save. Waiting for its
    // end keeps the next steps of the test from meeting a process that still writes. If the line
    // never comes, ASSERT_TRUE leaves this function but not the calling test.
    void KillAt(const std::string& input, const std::string& line) const {
        const auto client = release.Start(input);
        ASSERT_TRUE(client->Await(line)) << client->Output();
        client->Signal(SIGKILL);
        client->Wait();
    }

    LocalRelease release{LocalRelease::Content::StartUpOnly};
};

// Base for the tests that run once per table row. A row type needs a member called name, which
// kRowName reads.
template <class Row>
class UpdateTable : public UpdateFlow, public testing::WithParamInterface<Row> {};

// The name becomes part of the test's name, so within a table it must be unique and made of
// letters, digits or underscores.
constexpr auto kRowName = [](const auto& row) { return std::string(row.param.name); };

// Matches one report in the output. The class without line breaks keeps both numbers on the same
// line, and the final line break makes the last number whole, so that 3 does not match 35. The
// offers below expect type 63 for a refusal and 62 otherwise.
auto Reported(int type, int updateType) {
    return testing::ContainsRegex(fmt::format("&type={}&device=[^\n]*&update_type={}\n", type, updateType));
}

TEST_F(UpdateFlow, AFirstStartOfflineUnpacksTheAppAndTheNextOneNothing) {
    // Offline, the files can only come out of the app. The child's bundle is not carried, so it is
    // not there afterwards. The second start may use the network, yet it must neither unpack nor
    // download anything.
    ExpectStartsAs(kInstalled, "", {"--offline"});
    EXPECT_FALSE(Files::IsFile(Data("child.bytes")));
    EXPECT_EQ(Requests("getVersionUpdateInfo"), 0u);
    EXPECT_THAT(ExpectStartsAs(kInstalled), Not(HasSubstr("移动资源位置")));
    EXPECT_EQ(Requests("/storage/"), 0u);
}

TEST_F(UpdateFlow, ANewerAppReplacesWhatTheDeviceHolds) {
    ExpectStartsAs(kInstalled);
    Offer(kNext, kIncrement);
    // Installing after the offer packs the content of 1.1.0 into the app. The device still holds
    // 1.0.0, and everything it needs for the step comes out of the app, so storage is never asked.
    release.Install();
    ExpectStartsAs(kNext);
    EXPECT_EQ(Requests("/storage/"), 0u);
}

struct OfferRow {
    // The order counts: the value picks the entry of endings in the test, and those up to
    // StaysBehind are the ones that reach Main.
    enum Outcome { Updates, StaysBehind, Quits, OpensTheStore };

    const char* name;
    Type type;
    bool force;
    std::string answer;
    Outcome outcome;
    int reportedType;
};

using UpdateOffer = UpdateTable<OfferRow>;

TEST_P(UpdateOffer, EndsAsThePlayerChose) {
    const OfferRow& row = GetParam();
    Offer(kNext, row.type, row.force);
    const std::string package = release.server.StorageUrl() + kNext.Root() + "1.apk";
    // One ending per Outcome, in its order. A client that quits by itself needs no further input.
    // When the store is opened, the test waits for the package's address in the output, then half
    // a second more, before it quits.
    const std::string endings[] = {kToMain, kToMain, "", "await " + package + "\nwait 0.5\nquit\n"};
    const std::string output = release.Run(row.answer + endings[row.outcome]);

    // Both operands are named constants of one type, so this reference is bound to one of them and
    // not to a copy. The comparison of addresses further down relies on that.
    const Version& held = row.outcome == OfferRow::Updates ? kNext : kInstalled;
    ExpectHolds(held);
    EXPECT_EQ(Text::Contains(output, held.Greeting()), row.outcome <= OfferRow::StaysBehind) << output;
    EXPECT_THAT(output, Reported(row.answer == kDecline ? 63 : 62, row.reportedType));
    // The bundle bindingscripts is the same in both versions. An update that compares lists leaves
    // it alone, and only an accepted kFirst, which fetches everything, asks for it, once.
    EXPECT_EQ(Requests(kNext.Root() + "bindingscripts.bytes"),
              row.type == kFirst && &held == &kNext ? 1u : 0u);
}

const OfferRow kOffers[] = {
    {"Silent", kSilent, false, "", OfferRow::Updates, 5},
    {"OptionalAccepted", kOptional, false, kAccept, OfferRow::Updates, 4},
    {"OptionalDeclined", kOptional, false, kDecline, OfferRow::StaysBehind, 4},
    {"IncrementAccepted", kIncrement, false, kAccept, OfferRow::Updates, 3},
    {"IncrementDeclined", kIncrement, false, kDecline, OfferRow::Quits, 3},
    {"FirstAccepted", kFirst, false, kAccept, OfferRow::Updates, 3},
    {"FirstDeclined", kFirst, false, kDecline, OfferRow::Quits, 3},
    {"ForcedPackageAccepted", kWhole, true, kAccept, OfferRow::OpensTheStore, 1},
    {"ForcedPackageDeclined", kWhole, true, kDecline, OfferRow::Quits, 1},
    {"PackageAccepted", kWhole, false, kAccept, OfferRow::OpensTheStore, 2},
    {"PackageDeclined", kWhole, false, kDecline, OfferRow::StaysBehind, 2},
};

INSTANTIATE_TEST_SUITE_P(, UpdateOffer, testing::ValuesIn(kOffers), kRowName);

TEST_F(UpdateFlow, AnOptionalUpdateThatWasBegunMustBeFinished) {
    Offer(kNext, kOptional);
    // The stalled bundle holds the update open after added.bytes has arrived, so the kill always
    // falls between a finished file and an unfinished one.
    release.web.Misbehave("duruzedeve.bytes", server::Deliver(server::Response::Delivery::Stalled));
    KillAt(kAccept, "下载完成：added.bytes");
    release.web.Behave();

    // The same offer was optional, reported as 4, before it was begun. Now it is reported as 3,
    // and declining it ends the client before Main, since the device may already hold files of
    // both versions.
    EXPECT_THAT(release.Run(kDecline), AllOf(Reported(63, 3), Not(HasSubstr("runs as version"))));
    EXPECT_THAT(ExpectStartsAs(kNext, kAccept), Reported(62, 3));
    // Counted over the three runs: the file that arrived before the kill is kept and not fetched
    // again.
    EXPECT_EQ(Requests("added.bytes"), 1u);
    EXPECT_EQ(Json::Parse(Files::Read(Data("prefs.json")))["Optional_Type_Key"], Value(0));
}

TEST_F(UpdateFlow, ADeletedFileComesFromTheHeldVersionWhileAnOfferIsPutOff) {
    Offer(kNext, kWhole);
    SetTerms({.type = kWhole, .totalPrompts = 1});
    // This refusal uses up the single prompt that the terms allow, so the next start gets no click
    // and must reach Main without a question.
    ExpectStartsAs(kInstalled, kDecline);

    // The missing bundle belongs to 1.0.0, while the offer that is still known names 1.1.0.
    // ExpectStartsAs compares digests, so a file taken from the offered version would not pass.
    fs::remove(Data("duruzedeve.bytes"));
    AfterMain(R"(print("still offered: " .. HotUpdateRessMgr.Instance.downLoadInfo.version))");
    EXPECT_THAT(ExpectStartsAs(kInstalled), HasSubstr("still offered: 1.1.0"));
    EXPECT_EQ(Requests("a=getVersionInfo"), 1u);
}

TEST_F(UpdateFlow, TheSpareServersStandIn) {
    Offer(kNext, kSilent);
    // Three things fail on the main server: the version request, the list and one bundle. Each has
    // its own way to the spare address, and the counts below tell how often the main one was tried
    // first.
    release.web.Misbehave("getVersionUpdateInfo.php", server::Status(503));
    release.web.Misbehave("/storage" + kNext.Root() + "1ver.txt", server::Status(503));
    release.web.Misbehave("/storage" + kNext.Root() + "added.bytes", server::Status(503));
    ExpectStartsAs(kNext, kRetry + kRetry + kRetry);
    EXPECT_EQ(Requests("/spare.php"), 1u);
    EXPECT_EQ(Requests("/storage" + kNext.Root() + "1ver.txt"), 2u);
    EXPECT_EQ(Requests("/storage" + kNext.Root() + "added.bytes"), 5u);
    // The list and added.bytes, once each. The version request went to "/spare.php", which does
    // not contain "/spare/" and is not counted here.
    EXPECT_EQ(Requests("/spare/"), 2u);
}

TEST_F(UpdateFlow, LostStartBundlesComeFromTheAppAndThenFromTheHeldVersion) {
    Offer(kNext, kSilent);
    ExpectStartsAs(kNext);

    fs::remove(Data("loading.bytes"));
    // Run is used here because the files are a mixture for the moment: loading.bytes is the app's
    // copy from 1.0.0 and the rest is 1.1.0, which ExpectHolds would refuse. The next start, with
    // a server, brings the right one.
    EXPECT_THAT(release.Run(kToMain, {"--offline"}), HasSubstr(kNext.Greeting()));
    EXPECT_TRUE(HasFileOf(kInstalled, "loading.bytes"));
    EXPECT_TRUE(HasFileOf(kNext, "gamecfg.bytes"));
    ExpectStartsAs(kNext);

    // This time the file exists but its content is wrong, so looking for missing files would not
    // find it.
    Files::Replace(Data("startcommon.bytes"), "no bundle");
    ExpectStartsAs(kNext);
}

TEST_F(UpdateFlow, AStartBundleThatTheAppLacksIsNamedAndASilentUpdateStillArrives) {
    Offer(kNext, kSilent);
    fs::remove(release.Path("app/packaged/loading.bytes"));
    fs::remove(release.Path("app/packaged/1ver.txt"));
    // One bundle is absent and this one is present but unreadable. Both must be named in the log,
    // and neither may keep the update from arriving.
    Files::Replace(release.Path("app/packaged/startcommon.bytes"), "no container");
    EXPECT_THAT(ExpectStartsAs(kNext), AllOf(HasSubstr("cannot unpack loading.bytes"),
                                             HasSubstr("cannot unpack startcommon.bytes")));
}

TEST_F(UpdateFlow, ALoadingScreenThatLacksAssetsStartsTheFlowOnce) {
    // This replaces the whole resource configuration. The assets a and b are named by the loading
    // screen but no bundle has them, so two loads fail during one start.
    release.Write("defaultres.json", R"({
        "groups": [{"sceneName": "GameStartComPack"}, {"sceneName": "LoadingScenePack", "keys": ["a", "b"]}],
        "resources": [{"name": "a", "isRes": true}, {"name": "b", "isRes": true}]})");
    release.Install();
    ExpectStartsAs(kInstalled);
    // Each run of the flow asks for the version, so a second request would mean that the second
    // failed asset had started it again.
    EXPECT_EQ(Requests("getVersionUpdateInfo"), 1u);
}

TEST_F(UpdateFlow, AChildGameIsFetchedOnDemandAndAgainOnlyWhenItHasChanged) {
    // The first answer is stored before the update and the second is asked for in its callback, so
    // a game that was out of date prints true and then false.
    const std::string play = R"(
        local games = ChildGameUpdateCfgMgr.Instance
        local needed = games:IsNeedUpdate(7)
        games:StartUpdate(7, function() print("child game needed", needed, games:IsNeedUpdate(7)) end))";
    const auto expectPlays = [&](const std::string& input, bool needed, const Version& version) {
        AfterMain(play);
        // Lua's print puts a tab between its values, hence the \t in the expected text.
        EXPECT_THAT(release.Run(input + "await child game needed\nquit\n"),
                    HasSubstr(fmt::format("child game needed\t{}\tfalse", needed)));
        EXPECT_TRUE(HasFileOf(version, "child.bytes"));
        // Otherwise the next ordinary start would run the probe too, and would update the child
        // game before the test means it to.
        fs::remove(Data("then.lua"));
    };
    Offer(kNext, kOptional);
    expectPlays(kDecline, true, kInstalled);
    // The update of the main game leaves the child's bundle as it was. Stamp changed that bundle
    // for 1.1.0, so the game needs an update again in the next step, and none in the one after.
    ExpectStartsAs(kNext, kAccept);
    expectPlays("", true, kNext);
    expectPlays("", false, kNext);
}

// What a running game's scripts meet when a bundle is not there to open. Each probe prints what it saw and
// calls stillPlaying, which prints "still playing" a second later: the failure prompt, had it come, would
// have been answered by then, and its button quits.
class RunningGame : public UpdateFlow {
protected:
    // With a carried bundle "extra" that the start does not need.
    RunningGame() {
        release.Write("bundles/extra/Thing.txt", "a carried asset");
        release.Append("defaultres.json", "groups",
                       R"({"sceneName": "Extra", "isCarry": true, "keys": ["Thing"]})");
        release.Append("defaultres.json", "resources",
                       R"({"name": "Thing", "type": ".txt", "ABName": "extra"})");
        // The constructor of the base class has already installed the app, without the bundle
        // "extra". Only a second Install after these entries packs it, and the start that follows
        // unpacks it onto the device.
        release.Install();
        ExpectStartsAs(kInstalled);
    }

    // Runs the Lua after Main and returns the output. The text is joined to the helper in one
    // chunk, so it can call the local function stillPlaying, and it has to do so: the test waits
    // for that line.
    std::string Play(const std::string& lua, const std::vector<std::string>& flags = {}) {
        AfterMain(R"(
            local function stillPlaying()
                Routine.Start(function() Routine.WaitSeconds(1) print("still playing") end)
            end
            )" + lua);
        // The click is there for a failure prompt that should not come. If it did, the client
        // would end and the checks below would fail.
        const auto client = release.Start(kRetry, flags);
        EXPECT_TRUE(client->Await("still playing")) << client->Output();
        EXPECT_FALSE(client->HasEnded());
        client->Signal(SIGTERM);
        EXPECT_EQ(client->Wait(), 0);
        return client->Output();
    }

    std::string State() const { return Files::Read(Data("1cver.txt")); }
};

// A carried bundle that does not open once the game runs: the scripts get nil, the group still finishes with
// an item error, and the next start at which a server answers repairs it.
TEST_F(RunningGame, ABundleThatDoesNotOpenIsNotedWithoutAPrompt) {
    const std::string bytes = Files::Read(Data("extra.bytes"));
    // The file stays in place with its first third, so it is not missing and the damage shows only
    // when the bundle is opened.
    fs::resize_file(Data("extra.bytes"), bytes.size() / 3);
    const std::string output = Play(R"(
        ABMgr.Instance:LoadAB("extra", function(ab) print("the bundle is", ab) end)
        local cache = ResMgr.Intstance
        cache:AttachListener(LoadGroupItemError.eventName, function(event) print("cannot load", event.value.itemName) end)
        cache:LoadGroup("Extra", function() print("the group finished") stillPlaying() end))");
    EXPECT_THAT(output, AllOf(HasSubstr("the bundle is\tnil"), HasSubstr("cannot load\textra"),
                              HasSubstr("the group finished"), HasSubstr("bundle extra.bytes is damaged")));
    // Without this the repairing start would run the probe again and load the bundle as soon as
    // Main is reached.
    fs::remove(Data("then.lua"));
    ExpectStartsAs(kInstalled);
    EXPECT_EQ(Files::Read(Data("extra.bytes")), bytes);
}

// A child game that has not been updated lacks its bundle by right: nil, nothing else, and its state stays;
// once updated, the bundle opens.
TEST_F(RunningGame, AChildGameThatWasNeverUpdatedLacksItsBundleByRight) {
    // The script compares the state file before and after the failed load, so a note about damage
    // would turn the printed true into false.
    const std::string output = Play(R"(
        local function state()
            local file = io.open(AppConst.AppExternalDataPath .. "/1cver.txt")
            local text = file:read("*a")
            file:close()
            return text
        end
        local before = state()
        ABMgr.Instance:LoadAB("child", function(ab) print("before its update", ab, state() == before) end)
        ChildGameUpdateCfgMgr.Instance:StartUpdate(7, function()
            ABMgr.Instance:UnLoadAB("child")
            ABMgr.Instance:LoadAB("child", function(ab) print("after its update", ab ~= nil) end)
            stillPlaying()
        end))");
    EXPECT_THAT(output, AllOf(HasSubstr("before its update\tnil\ttrue"), HasSubstr("after its update\ttrue"),
                              Not(HasSubstr("it is fetched again"))));
    EXPECT_TRUE(HasFileOf(kInstalled, "child.bytes"));
    // After the update the state names the digest of the bundle that was fetched.
    EXPECT_THAT(State(), HasSubstr(ListOf(kInstalled)->GetABDownLoadInfo("child.bytes")->sha1));
}

// Once the game has been updated, its bundle is held as present: damage to it makes the game need an update.
TEST_F(RunningGame, AnUpdatedChildGameWhoseBundleIsDamagedNeedsAnUpdateAgain) {
    Play(R"(ChildGameUpdateCfgMgr.Instance:StartUpdate(7, stillPlaying))");
    ASSERT_TRUE(HasFileOf(kInstalled, "child.bytes"));
    // The state still says that the game is up to date. IsNeedUpdate can turn true only because
    // the attempt to open these ten bytes was noted.
    fs::resize_file(Data("child.bytes"), 10);
    const std::string output = Play(R"(
        ABMgr.Instance:LoadAB("child", function(ab) print("damaged", ab, ChildGameUpdateCfgMgr.Instance:IsNeedUpdate(7)) end)
        stillPlaying())");
    EXPECT_THAT(output, AllOf(HasSubstr("damaged	nil	true"),
                              HasSubstr("bundle child.bytes is damaged; it is fetched again with its game")));
}

// A script that asks a bundle for what it never had: no damage, and nothing is fetched, at any start.
TEST_F(RunningGame, AnAssetThatABundleNeverHadBringsNoDownload) {
    // A wrong note of damage would lead to a download at the following start, so one start would
    // not be enough to show that there is none.
    for (int start = 0; start < 2; ++start) {
        EXPECT_THAT(Play(R"(
            ABMgr.Instance:LoadAB("loading", function(ab) print("never had", ab:LoadAsset("Nothing")) end)
            stillPlaying())"),
                    AllOf(HasSubstr("never had\tnil"), Not(HasSubstr("it is fetched again"))));
    }
    EXPECT_EQ(Requests("and/loading.bytes"), 0u);
}

TEST_F(UpdateFlow, AChildGameArrivesThoughAScriptHasDroppedTheCurrentList) {
    AfterMain(R"(
        ResMgr.Intstance:UnLoadAsset("Loading_Main_logo")  -- so that the screen takes a frame to come
        ChildGameUpdateCfgMgr.Instance:StartUpdate(7, function() print("child game arrived") end)
        HotUpdateRessMgr.Instance.verInfo = nil)");
    release.Run("await child game arrived\nquit\n");
    EXPECT_TRUE(HasFileOf(kInstalled, "child.bytes"));
}

TEST_F(UpdateFlow, ReentryHandsBackToTheScriptsOrAsksForARestart) {
    Offer(kNext, kOptional);
    // The script sends the client back into the update scene as soon as Main has run, so the same
    // offer is met twice in one process.
    AfterMain(R"(SceneMgr.Instance:GoToSceneByName("entrance", "INITHOTUPDATA"))");
    const std::string again = kDecline + "await runs as version\n";
    const std::string output = release.Run(again + kDecline + "await back at the login\nquit\n");
    // The first and the last occurrence are the same, so Main ran once and the second pass ended
    // in GoToSceneLoginScene instead.
    EXPECT_EQ(output.find("runs as version"), output.rfind("runs as version"));

    // Here the offer is accepted on the second pass. The scripts already running are the old ones,
    // so the client does not go back to the login. The input has no quit at its end: the last
    // click answers the prompt.
    EXPECT_THAT(release.Run(again + kAccept + kRetry), Not(HasSubstr("back at the login")));
    ExpectHolds(kNext);
}

struct KillRow {
    const char* name;
    Type type;
    const char* line;  // the client is killed as soon as it has logged this
};

using KilledUpdate = UpdateTable<KillRow>;

TEST_P(KilledUpdate, EndsWithTheOfferedFilesAtTheNextStart) {
    Offer(kNext, GetParam().type);
    KillAt(kAccept, GetParam().line);

    // Whether the dialog comes again depends on how far the killed run got.
    const auto client = release.Start(kAccept);
    // Main is awaited from the test and not in the input, so this start does not depend on the
    // click having found a dialog.
    ASSERT_TRUE(client->Await("runs as version")) << client->Output();
    client->Signal(SIGTERM);
    EXPECT_EQ(client->Wait(), 0);
    EXPECT_THAT(client->Output(), HasSubstr(kNext.Greeting()));
    ExpectHolds(kNext);
}

// The rows follow a start from unpacking through the downloads to the last save. A line beginning
// with 下载完成 tells that the named file has arrived. In the last row kFirst is used because it saves
// the server's whole list with its first file.
const KillRow kKills[] = {
    {"UnpackingTheConfiguration", kSilent, "移动资源位置"},
    {"UnpackingAStartBundle", kSilent, "data/loading.bytes"},
    {"UnpackingTheScripts", kSilent, "packaged/duruzedeve.bytes"},
    {"UnpackingTheLastFile", kSilent, "packaged/startcommon.bytes"},
    {"BeforeTheDownloads", kIncrement, "检查需要下载的文件个数"},
    {"StoringAFile", kIncrement, "and/duruzedeve.bytes"},
    {"AfterTheConfiguration", kOptional, "下载完成：gamecfg.bytes"},
    {"StoringTheLastFile", kSilent, "and/loading.bytes"},
    {"BeforeTheLastSave", kSilent, "下载完成：loading.bytes"},
    {"AfterTheWholeListWasSaved", kFirst, "下载完成：added.bytes"},
};

INSTANTIATE_TEST_SUITE_P(, KilledUpdate, testing::ValuesIn(kKills), kRowName);

// A kill at an exact file operation, which a line in the log cannot mark. The number in at counts
// operations on the same file within one run, from 1: the bundle duruzedeve.bytes is put in place
// once by unpacking and a second time by the download.
struct SaveKillRow {
    const char* name;
    const char* file;  // the client is killed at a rename or removal of this file
    int at;            // the how-manieth
    const char* when;  // "before" or "after" it
};

using KilledWhileSaving = UpdateTable<SaveKillRow>;

TEST_P(KilledWhileSaving, EndsWithTheOfferedFilesAtTheNextStart) {
    Offer(kNext, kIncrement);
    const SaveKillRow& row = GetParam();
    // Null when the variable is not set. Options that are set stay in front, and the added one
    // follows after the colon.
    const char* sanitizer = std::getenv("ASAN_OPTIONS");
    // The preloaded library comes before the sanitizer's, which it does not mind.
    const std::vector<std::string> environment = {
        "LD_PRELOAD=" + ProgramPath("felt-kill-at.so"), fmt::format("FELT_KILL_FILE={}", row.file),
        fmt::format("FELT_KILL_AT={}", row.at), fmt::format("FELT_KILL_WHEN={}", row.when),
        fmt::format("ASAN_OPTIONS={}:verify_asan_link_order=0", sanitizer ? sanitizer : "")};
    const auto killed = release.Start(kAccept, {}, environment);
    // A process that a signal ended is reported as 128 plus the signal's number, here 137. This
    // also proves that the chosen operation was reached; a client that ran through would end
    // otherwise.
    EXPECT_EQ(killed->Wait(), 128 + SIGKILL) << killed->Output();

    const auto client = release.Start(kAccept);
    ASSERT_TRUE(client->Await("runs as version")) << client->Output();
    client->Signal(SIGTERM);
    EXPECT_EQ(client->Wait(), 0);
    ExpectHolds(kNext);
}

// The first start unpacks the app and saves the list once; then each download saves it, and the end once
// more. The doubtful note is written when the downloads begin and once more when they have all arrived.
const SaveKillRow kSaveKills[] = {
    {"BeforeABundleIsInPlace", "duruzedeve.bytes", 2, "before"},
    {"OnceABundleIsInPlace", "duruzedeve.bytes", 2, "after"},
    {"BeforeTheFirstSaveAfterADownload", "1ver.txt", 2, "before"},
    {"AfterTheFirstSaveAfterADownload", "1ver.txt", 2, "after"},
    {"AfterTheThirdSaveAfterADownload", "1ver.txt", 4, "after"},
    {"BeforeTheNoteForgetsTheDownloads", "doubtful.txt", 2, "before"},
    {"OnceTheNoteHasForgottenThem", "doubtful.txt", 2, "after"},
};

INSTANTIATE_TEST_SUITE_P(, KilledWhileSaving, testing::ValuesIn(kSaveKills), kRowName);

TEST_F(UpdateFlow, AVersionWhoseFilesAreAllThereIsSavedWithoutAQuestion) {
    release.Install();
    // Published without Stamp, so the files are those of the app and only the version differs.
    // That is why the expected line names 1.0.0 for the script and 1.1.0 for the list, which no
    // Greeting() does.
    release.Publish(kNext.dotted, kNext.number);
    EXPECT_THAT(release.Run(kToMain), HasSubstr("script 1.0.0 runs as version 1.1.0"));
    ExpectHolds(kNext);
}

// The state after a kill between storing a file and recording it, met by a version that takes the change
// back.
TEST_F(UpdateFlow, AFileThatWasStoredButNotRecordedIsNotTakenForTheOldOne) {
    Offer(kNext, kSilent);
    release.web.Misbehave("and/loading.bytes", server::Deliver(server::Response::Delivery::Stalled));
    KillAt("", "下载完成：gamecfg.bytes");
    release.web.Behave();
    // Puts the bundle of 1.1.0 in place by hand, while the device's list still has the entry of
    // 1.0.0 for it.
    CompressHelper::DecompressFileLZMA(release.Path("storage" + kNext.Root() + "loading.bytes"),
                                       Data("loading.bytes"));

    Stamp(kThird);
    // In 1.2.0 this bundle is again what it was in 1.0.0. The device's list and the new one
    // therefore agree on its digest, and a comparison of the lists alone would leave the file of
    // 1.1.0 where it is.
    release.Write("bundles/loading/Stamp.txt", kInstalled.dotted);
    release.Publish(kThird.dotted, kThird.number);
    ExpectStartsAs(kThird);
}

// A download of everything saves the server's whole list with its first file, wrong digests and all.
TEST_F(UpdateFlow, AWrongListThatWasSavedWholeIsPutRight) {
    Offer(kNext, kFirst);
    const auto wrong = ListOf(kNext);
    // The digest of some other text, which the served bundle cannot match, so this file is refused
    // however often it is fetched.
    wrong->GetABDownLoadInfo("duruzedeve.bytes")->sha1 = Digest::Sha1("something else");
    release.web.Misbehave("and/1ver.txt", server::Body(CompressHelper::Encode(wrong->ToString())));
    release.Run(kAccept + kRetry + "quit\n");
    release.web.Behave();
    // No click is given: the device already has a list of 1.1.0, and its wrong entry has to be
    // replaced without a question.
    ExpectStartsAs(kNext);
}

TEST_F(UpdateFlow, AnEmptyListDoesNotPassForAnUpdate) {
    Offer(kNext, kSilent);
    // The list is readable and has the right version, but it asks for nothing. If it were
    // accepted, the device would count as 1.1.0 with the files of 1.0.0, and the later start would
    // find nothing to do.
    const std::string empty = CompressHelper::Encode(R"({"ver": "1.1.0", "verNum": 10100, "files": []})");
    release.web.Misbehave("and/1ver.txt", server::Body(empty));
    ExpectStartsAs(kInstalled);
    release.web.Behave();
    ExpectStartsAs(kNext);
}

struct BadServerRow {
    const char* name;
    const char* file;
    server::Fault fault;
};

using BadServer = UpdateTable<BadServerRow>;

// Each fault must stop the start before Main and leave list and bundle as they were in 1.0.0. Once
// the server behaves again, an ordinary start completes the update.
TEST_P(BadServer, DoesNoHarmAndTheNextStartUpdates) {
    Offer(kNext, kSilent);
    const std::string file = GetParam().file;
    release.web.Misbehave("and/" + file, GetParam().fault);
    EXPECT_THAT(release.Run(kRetry + "quit\n"), Not(HasSubstr("runs as version")));

    const auto held = VerInfo::Parse(Files::Read(Data("1ver.txt")));
    EXPECT_EQ(held->verNum, kInstalled.number);
    EXPECT_EQ(held->GetABDownLoadInfo("duruzedeve.bytes")->sha1,
              ListOf(kInstalled)->GetABDownLoadInfo("duruzedeve.bytes")->sha1);
    EXPECT_TRUE(HasFileOf(kInstalled, "duruzedeve.bytes"));
    // The place to which "../added.bytes" would lead from the data folder, one level above it.
    EXPECT_FALSE(Files::IsFile(release.Path("added.bytes")));

    release.web.Behave();
    ExpectStartsAs(kNext);
}

// Packs the text into a proper container, so decoding succeeds and the refusal has to come from a
// check of the content. The pointer itself is captured, so the text must outlive the fault, as a
// literal does.
server::Fault Container(const char* bytes) {
    return [bytes](server::Response& response) { response.body = CompressHelper::Encode(bytes); };
}

// The faults lie at different depths: a body that decodes to the wrong content, a transfer that
// breaks off, a complete transfer of a container cut to 40 bytes, a list that is no container, and
// a readable list with a forbidden name.
const BadServerRow kBadServers[] = {
    {"WrongDigest", "duruzedeve.bytes", Container("print('someone else')")},
    {"CutBody", "duruzedeve.bytes", server::Deliver(server::Response::Delivery::CutShort)},
    {"CutContainer", "duruzedeve.bytes", [](server::Response& response) { response.body.resize(40); }},
    {"GarbageList", "1ver.txt", server::Body("<html>Welcome to the hotel's network</html>")},
    {"NameThatClimbs", "1ver.txt",
     Container(R"({"ver": "1.1.0", "files": [{"fileName": "../added.bytes"}]})")},
};

INSTANTIATE_TEST_SUITE_P(, BadServer, testing::ValuesIn(kBadServers), kRowName);

// A list that the client refuses is logged as the text that it decoded to, never as its container's bytes.
TEST_F(UpdateFlow, ARefusedListIsLoggedAsItsText) {
    Offer(kNext, kSilent);
    // The numbers are lengths: "a list of nothing" has 17 characters once decoded, and the page of
    // 20 bytes decodes to nothing, so its text stays empty.
    const std::pair<server::Fault, const char*> cases[] = {
        {Container("a list of nothing"), "远程文件解析失败：text=a list of nothing (17 bytes decoded from "},
        {server::Body("<html>Welcome</html>"), "远程文件解析失败：text= (0 bytes decoded from 20)"},
    };
    for (const auto& [fault, logged] : cases) {
        // Takes back the fault of the round before, which is set on the same path.
        release.web.Behave();
        release.web.Misbehave("and/1ver.txt", fault);
        EXPECT_THAT(release.Run(kRetry + "quit\n"), HasSubstr(logged));
    }
}

}  // namespace
}  // namespace felt::test
