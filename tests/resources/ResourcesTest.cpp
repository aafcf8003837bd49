/*
 * Drives the configuration, the bundle manager and the asset cache together against small zip
 * bundles written to a temporary folder. The configuration maps an asset name to a bundle and a
 * group name to a list of assets; the cache asks it where an asset lives, has the bundle manager
 * open that bundle, and keeps what it gets. Loads may be answered in later frames, so tests run
 * frames until a callback arrives. The managers and some hooks are shared state, and the bundles
 * must be on disk before the configuration is initialised.
 */
#include "base/Error.h"
#include "base/ScopeExit.h"
#include "core/AppConst.h"
#include "engine/assets/Zip.h"
#include "engine/audio/AudioClip.h"
#include "engine/system/Device.h"
#include "resources/ABMgr.h"
#include "resources/AutoLoadAsset.h"
#include "resources/LoadGroup.h"
#include "resources/ResMgr.h"
#include "support/EngineTest.h"
#include "support/Sound.h"
#include "ui/package/Package.h"

namespace felt::test {
namespace {

using namespace engine;

// The rows are chosen for their edge cases. "Cards" differs in case from the bundle file, ace has
// two rows and appears twice in Table, stranger has no row, lost names a bundle that the fixture
// does not write, and absent names a file that cards does not contain. A row without isKeep, such
// as king, counts as kept.
constexpr const char* kResCfg = R"({"MainGameID": 7,
  "groups": [
    {"sceneName": "Table", "isCarry": true, "keys": ["ace", "chip", "king", "rules", "ace", "stranger"]},
    {"sceneName": "Loose", "keys": ["ace", "chip"]},
    {"sceneName": "NoBundle", "isCarry": true, "keys": ["lost", "ace"]},
    {"sceneName": "NoAssets", "keys": ["lost", "absent", "ace"]},
    {"sceneName": "Gaps", "isCarry": true, "keys": ["king", "absent"]},
    {"sceneName": "Lobby", "isCarry": true, "keys": ["Lobby_ui"]}],
  "resources": [
    {"name": "ace", "type": ".txt", "ABName": "Cards", "isKeep": false},
    {"name": "ace", "type": ".txt", "ABName": "chips"},
    {"name": "king", "type": ".txt", "ABName": "cards"},
    {"name": "queen", "type": ".txt", "ABName": "cards"},
    {"name": "absent", "type": ".txt", "ABName": "cards"},
    {"name": "chip", "type": ".txt", "ABName": "chips"},
    {"name": "stack", "type": ".txt", "ABName": "chips"},
    {"name": "lost", "type": ".txt", "ABName": "nowhere"},
    {"name": "homeless"},
    {"name": "rules", "ABName": "Texts", "isRes": true},
    {"name": "Lobby_ui", "type": ".json", "ABName": "lobby", "isUiPack": true, "isKeep": false}]})";

// The cast is unchecked, so pass text assets only. Null becomes the word "null" so that
// expectation tables can hold it as text.
std::string TextOf(const std::shared_ptr<Asset>& asset) {
    return asset ? std::static_pointer_cast<TextAsset>(asset)->bytes : "null";
}

class ResourcesThreads : public EngineTest {
protected:
    ResourcesThreads() {
        AppConst::DebugMode = false;
        folder.Write("app/builtin/gamecfg.json", "{}");
        folder.Write("app/builtin/Texts/rules.txt", "R");
        WriteBundle("gamecfg", {{"defaultres.json", kResCfg}});
        // joker is in the bundle but has no row in the configuration, which matters when a bundle
        // is cached whole.
        WriteBundle("cards", {{"ace.txt", "A"}, {"king.txt", "K"}, {"queen.txt", "Q"}, {"joker.txt", "J"}});
        WriteBundle("chips", {{"chip.txt", "C"}, {"stack.txt", "S"}});
        WriteBundle("lobby", {{"Lobby_ui.json", R"({"ui": 1, "components": {"Main": {}}})"}});
        // Init reads the gamecfg bundle, so it has to follow the writing above.
        cfg.Init();
    }

    void WriteBundle(const std::string& name, const std::vector<ZipEntry>& entries) const {
        folder.Write("data/" + name + ".bytes", WriteZip(entries));
    }

    // Loads synchronously. A failed load must still leave an entry behind, since the result of
    // GetAB is dereferenced; the entry's ab is then null.
    std::shared_ptr<Bundle> Open(const std::string& name, bool keep = false) const {
        bundles->LoadAB(name, nullptr, keep);
        return bundles->GetAB(name)->ab;
    }

    std::shared_ptr<Asset> Load(const std::string& name) const {
        // The optional tells "no answer yet" from "answered with null", which a plain pointer
        // could not do.
        std::optional<std::shared_ptr<Asset>> answer;
        cache->LoadAsset(name, [&](const std::shared_ptr<Asset>& asset) { answer = asset; });
        EXPECT_TRUE(RunUntil([&] { return answer.has_value(); }));
        return *answer;
    }

    // Loads a group until it has called back `calls` times. Its events go to `trace`.
    int LoadWholeGroup(const std::string& name, int calls = 1) {
        cache->CleanAll();
        for (const char* event : {ResLoadGroupEvent::LoadGroupFinish, LoadGroupItemError::eventName}) {
            cache->AttachListener(event, [this](const std::shared_ptr<EventData>& data) {
                // Both events share this listener. The cast yields null for the finish event,
                // which is how the two are told apart.
                const auto error = std::dynamic_pointer_cast<LoadGroupItemError>(data);
                trace.push_back(error ? "failed " + error->value->itemName : "finished");
            });
        }
        const auto group = MakeLoadItem(name);
        // The counter is captured by reference and must reach exactly 0. A group that calls back
        // once per failure needs a higher starting count.
        group->Load([&calls] { --calls; });
        EXPECT_TRUE(RunUntil([&] { return calls == 0; }));
        // Extra frames let a surplus event show up in the trace before the caller checks it.
        RunFrames(3);
        return group->loaded;
    }

    GameCfgMgr& cfg = *GameCfgMgr::Instance();
    // Member initialisers run before the constructor body, so both managers exist when it calls
    // cfg.Init().
    const std::shared_ptr<ABMgr> bundles = Add<ABMgr>();
    const std::shared_ptr<ResMgr> cache = Add<ResMgr>();
    Trace trace;
};

TEST_F(ResourcesThreads, TheConfigurationAnswersForAssetsAndGroups) {
    // The local record was written as an empty object, so the 7 can only come from the resource
    // configuration.
    EXPECT_EQ(cfg.localGameCfg->MainGameID, 7);
    // The first of the two ace rows wins, and its "Cards" comes back in lower case. Asset names
    // themselves are case-sensitive, as the next line shows.
    EXPECT_EQ(cfg.GetResInfo("ace")->ABName, "cards");
    EXPECT_EQ(cfg.GetResInfo("Ace"), nullptr);
    // ace and king share cards, so it is listed once. rules is marked isRes and adds no bundle
    // here, while GetGroupAllABNames below does list its texts.bytes.
    EXPECT_THAT(cfg.GetResABs("Table"), ElementsAre("cards", "chips"));
    EXPECT_THAT(Errors(), ElementsAre("资源未配置到资源设置，请打开 Tool->资源配置 资源名称：stranger"));
    EXPECT_THAT(cfg.resCfg->GetGroupAllABNames("Table"),
                ElementsAre("cards.bytes", "chips.bytes", "texts.bytes"));
    // Loose is not marked isCarry, so it yields no bundles although its keys live in two.
    EXPECT_THAT(cfg.GetGroupABs(*cfg.GetGroupInfo("Loose")), IsEmpty());

    cfg.Clean();
    EXPECT_EQ(cfg.GetResInfo("ace"), nullptr);
    EXPECT_THAT(cfg.GetResABs("Table"), IsEmpty());
}

TEST_F(ResourcesThreads, AnUnusableConfigurationIsLoggedAndTheLastOneStays) {
    // Three failures follow in turn: groups is a number, the file is no archive, the file is gone.
    // Each logs one error, and the configuration object must stay the very same one.
    const auto before = cfg.resCfg;
    WriteBundle("gamecfg", {{"defaultres.json", R"({"groups": 5})"}});
    cfg.Init();
    folder.Write("data/gamecfg.bytes", "no archive");
    cfg.Init();
    std::remove((folder / "data/gamecfg.bytes").c_str());
    cfg.Init();
    EXPECT_EQ(cfg.resCfg, before);
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("defaultres.json: groups"), "无法加载到子游戏更新配置表",
                                      HasSubstr("不存在资源配置表/")));
}

TEST_F(ResourcesThreads, ABundleFindsAssetsByNameAndTypeAndSurvivesADamagedOne) {
    std::string archive = WriteZip({{"bell.txt", "words"},
                                    {"bell.wav", ToneWav(400, 0.1)},
                                    {"bad.txt", "intact"},
                                    {"odd.png", "no picture"}});
    // The replacement has the same length, so the archive's offsets stay right and only the
    // checksum of bad.txt fails. The search relies on the entry's text standing uncompressed in
    // the archive.
    folder.Write("data/mixed.bytes", archive.replace(archive.find("intact"), 6, "broken"));
    Bundle::suspect = [this](const std::string& name) { trace.push_back("suspect " + name); };
    // The hook is static and captures this test, so it must be cleared even when an ASSERT below
    // returns early.
    const ScopeExit forget([] { Bundle::suspect = nullptr; });
    const auto bundle = Open("mixed");
    // Without a type or extension the text entry is chosen, and both spellings give the same
    // object.
    EXPECT_EQ(bundle->LoadAsset("bell"), bundle->LoadAsset("bell.txt"));
    EXPECT_EQ(bundle->LoadAsset("bell", AssetType::AudioClip)->Type(), AssetType::AudioClip);
    // An extension is binding: bell.txt does not fall back to bell.wav. This miss causes the first
    // suspect report.
    EXPECT_EQ(bundle->LoadAsset("bell.txt", AssetType::AudioClip), nullptr);
    // Four entries give two assets: bad.txt fails its checksum and causes the second suspect
    // report, while odd.png is only logged.
    EXPECT_EQ(bundle->LoadAllAssets().size(), 2u);
    EXPECT_THAT(Errors(), ElementsAre("bundle mixed: bad.txt: damaged", HasSubstr("bundle mixed: odd.png")));
    // An asset that is not there, or whose bytes fail their checksum, may be damage to the file; bytes that
    // are no picture are the content's own fault.
    EXPECT_THAT(trace, ElementsAre("suspect mixed", "suspect mixed"));
    trace.clear();

    // The callback for the sound may come only once the clip is decoded. A missing asset reports
    // the bundle first and then answers with null.
    for (const char* name : {"bell.wav", "missing"}) {
        const auto routine = cache->StartRoutine(cache->LoadAssetAsync(
            bundle, name, AssetType::AudioClip, [this](const std::shared_ptr<Asset>& asset) {
                const auto clip = std::static_pointer_cast<AudioClip>(asset);
                trace.push_back(clip && clip->LoadState() == AudioClip::State::Loaded ? "decoded" : "null");
            }));
        ASSERT_TRUE(RunUntil([&] { return !routine->IsRunning(); }));
    }
    EXPECT_THAT(trace, ElementsAre("decoded", "suspect mixed", "null"));
}

TEST_F(ResourcesThreads, RequestsForAPendingBundleShareOneLoad) {
    const auto note = [this](const char* who) -> BundleCallback {
        return [this, who](const std::shared_ptr<Bundle>& bundle) { trace.push_back(who + bundle->name); };
    };
    // This one callback object is passed twice and must run once. The listener that throws in
    // between must not keep the last one from its turn.
    const BundleCallback first = note("first ");
    bundles->LoadAB("cards", first, false, true);
    bundles->LoadAB(
        "cards", [](const std::shared_ptr<Bundle>&) { throw Error("a listener fails"); }, true, true);
    bundles->LoadAB("cards", first, false, true);
    bundles->LoadAB("cards", note("last "), false, true);
    // An asynchronous request does not call back from within LoadAB.
    EXPECT_THAT(trace, IsEmpty());

    // A synchronous load overtakes the pending one. The waiting listeners are still answered, and
    // the late result must not replace the bundle opened here.
    const auto overtaker = Open("cards");
    ASSERT_TRUE(RunUntil([&] { return !trace.empty(); }));
    EXPECT_THAT(trace, ElementsAre("first cards", "last cards"));
    EXPECT_EQ(Logged("异步加载 AB ："), 1);
    EXPECT_EQ(bundles->GetAB("cards")->ab, overtaker);
}

TEST_F(ResourcesThreads, AFrameStartsOneLoadMoreThanThereAreProcessors) {
    // With 8 processors the limit is 9: 18 loads are requested, and at most 9 may be answered
    // after the first frame.
    const size_t limit = Device::ProcessorCount() + 1;
    for (size_t i = 0; i < 2 * limit; ++i) {
        bundles->LoadAB(
            std::to_string(i), [this](auto&) { trace.push_back("done"); }, false, true);
    }
    RunFrames();
    EXPECT_LE(trace.size(), limit);
    // None of these bundles exists, so this also shows that a failed load calls back.
    EXPECT_TRUE(RunUntil([&] { return trace.size() == 2 * limit; }));
}

TEST_F(ResourcesThreads, AFailedBundleStaysFailedUntilItIsReleasedAndIsToldOnceALoad) {
    Trace unopened;
    ABMgr::unopened = [&](const std::string& name) { unopened.push_back(name); };
    EXPECT_EQ(Open("late"), nullptr);
    WriteBundle("late", {{"a.txt", ""}});
    // The file exists by now, but the failure is remembered until UnLoadAB drops the entry.
    EXPECT_EQ(Open("late"), nullptr);
    bundles->UnLoadAB("late");
    EXPECT_NE(Open("late"), nullptr);
    // The path leads back to the bundle just written, yet a name of this form counts as a failed
    // load.
    EXPECT_EQ(Open("../data/late"), nullptr);
    // The second attempt at "late" was answered from the remembered failure, so it is not reported
    // again.
    EXPECT_THAT(unopened, ElementsAre("late", "../data/late"));
    ABMgr::unopened = nullptr;
}

TEST_F(ResourcesThreads, UnloadingSparesKeptBundlesAndSounds) {
    WriteBundle("tablesound", {});
    // Both pointers are held on purpose: Exists must tell whether the bundle was destroyed, not
    // whether someone still refers to it.
    const auto sound = Open("tablesound"), kept = Open("chips", true);
    int collections = 0;
    ResMgr::collectScripts = [&] { ++collections; };
    // Unloading a sound bundle by name leaves it alive. UnLoadAll(false) does destroy it but
    // spares the kept one, and UnLoadAll(true) takes that as well.
    bundles->UnLoadAB("tablesound", true);
    EXPECT_TRUE(Exists(sound));
    EXPECT_EQ(collections, 0);
    // The script collection is put off to a later frame and happens once.
    RunFrames(2);
    EXPECT_EQ(collections, 1);
    bundles->UnLoadAll(false);
    EXPECT_FALSE(Exists(sound));
    EXPECT_TRUE(Exists(kept));
    bundles->UnLoadAll(true);
    EXPECT_EQ(bundles->GetAB("chips"), nullptr);
}

TEST_F(ResourcesThreads, EveryLoadGetsAnAnswer) {
    // Each row gives the asset name, the text expected from it and the error expected in the log,
    // where an empty error means none.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"ace", "A", ""},
        {"rules", "R", ""},
        {"stranger", "null", "要加载的资源未配置：stranger"},
        {"homeless", "null", "想要加载的AB名字为空：homeless"},
        {"lost", "null", "LoadAsset:加载ab失败：nowhere assetName=lost"},
        {"absent", "null", "bundle cards cannot supply absent.txt"},
    };
    Trace errors;
    for (const auto& [name, text, error] : cases) {
        EXPECT_EQ(TextOf(Load(name)), text);
        // After a failure the cache holds nothing for the name. Asking again must not log a second
        // error, or the comparison with errors below fails.
        EXPECT_EQ(TextOf(cache->GetAsset(name)), text);
        if (*error) errors.push_back(error);
    }
    EXPECT_EQ(Errors(), errors);
    cache->LoadAsset<TextAsset>("ace", [this](const auto& text) { trace.push_back(text->bytes); });
    // No frame has run since the request, so an asset already in the cache is answered within the
    // call.
    EXPECT_THAT(trace, ElementsAre("A"));
}

TEST_F(ResourcesThreads, ASceneChangeFreesWhatIsNotKept) {
    // Only a weak reference to ace is held, so that its release can be seen. Its row has isKeep
    // false, while king is kept.
    const std::weak_ptr<Asset> ace = Load("ace");
    const auto king = Load("king");
    // Each of the two loaded assets counts as one reference to their bundle.
    EXPECT_EQ(cache->GetABRefCount("cards"), 2);
    int collections = 0;
    ResMgr::collectScripts = [&] { ++collections; };

    cache->PushRes();
    cache->PushRes();
    cache->UnLoadAll();
    // The bundle goes although king came from it; a cached asset must stay readable without its
    // bundle.
    EXPECT_EQ(bundles->GetAB("cards"), nullptr);
    EXPECT_EQ(cache->GetAsset("king"), king);
    EXPECT_EQ(TextOf(king), "K");
    // ace is checked only after a frame has run, together with the script collection.
    RunFrames();
    EXPECT_TRUE(ace.expired());
    EXPECT_EQ(collections, 1);

    cache->UnLoadAll(true);
    EXPECT_EQ(cache->GetAsset("king"), nullptr);
}

TEST_F(ResourcesThreads, ACarriedGroupCachesABundleWholeOnlyForSeveralAssets) {
    EXPECT_EQ(LoadWholeGroup("Table"), ISceneLoad::kLoaded);
    EXPECT_THAT(trace, ElementsAre("finished"));
    // queen is not in the group. Table takes two assets from cards, ace and king, so that bundle
    // is cached whole; it takes only chip from chips, so stack stays out.
    for (const char* name : {"ace", "king", "queen", "chip", "rules"}) {
        EXPECT_NE(cache->GetAsset(name), nullptr);
    }
    EXPECT_EQ(cache->GetAsset("stack"), nullptr);
    // Caching cards whole also meets joker, which has no row and is logged instead of kept.
    EXPECT_EQ(Logged("加载了无效的资源 assetName =joker"), 1);
    EXPECT_EQ(Logged("重复的添加资源 -----assetNane：ace"), 1);

    // Loading Table has already cached everything in Loose, so the callback runs before LoadGroup
    // returns.
    cache->LoadGroup("Loose", [this] { trace.push_back("at once"); });
    EXPECT_EQ(trace.back(), "at once");
}

TEST_F(ResourcesThreads, AGroupFinishesWithoutABundleButNotWithoutALooseAsset) {
    // In a carried group a bundle that cannot be opened is reported under the bundle's name, and
    // the group still finishes.
    EXPECT_EQ(LoadWholeGroup("NoBundle"), ISceneLoad::kLoaded);
    EXPECT_THAT(std::exchange(trace, {}), ElementsAre("failed nowhere", "finished"));
    // Here the bundle opens but lacks one asset: that is logged, raises no failure event, and the
    // group finishes.
    EXPECT_EQ(LoadWholeGroup("Gaps"), ISceneLoad::kLoaded);
    EXPECT_THAT(std::exchange(trace, {}), ElementsAre("finished"));
    EXPECT_EQ(Logged("bundle cards cannot supply absent.txt"), 1);
    // This group is not carried, so its assets load one by one. Both failures call back, hence the
    // 2, and the group ends as failed without a finish event.
    EXPECT_EQ(LoadWholeGroup("NoAssets", 2), ISceneLoad::kFailed);
    EXPECT_THAT(trace, ElementsAre("failed absent", "failed lost"));
    EXPECT_EQ(LoadWholeGroup("neither a group nor an asset"), ISceneLoad::kFailed);
}

TEST_F(ResourcesThreads, AGroupLoadedTwiceAtOnceFinishesOnce) {
    for (const char* name : {"Loose", "Table"}) {
        const auto group = MakeLoadItem(name);
        // The second call replaces the first one's callback while the load is under way, for loose
        // and carried groups alike.
        for (const char* call : {"first", "second"}) group->Load([this, call] { trace.push_back(call); });
        ASSERT_TRUE(RunUntil([&] { return group->loaded != 0; }));
        EXPECT_THAT(std::exchange(trace, {}), ElementsAre("second"));
        // Both groups contain ace and chip, so the cache is emptied to make the second one load
        // again.
        cache->UnLoadAll(true);
    }
}

TEST_F(ResourcesThreads, AnUnknownGroupRaisesItsEventAndNeverCallsBack) {
    cache->AttachListener(ResGroupLoadError::eventName, [this](const std::shared_ptr<EventData>& data) {
        trace.push_back(std::static_pointer_cast<ResGroupLoadError>(data)->value);
    });
    // Unlike an item from MakeLoadItem, which calls back even for an unknown name, this path only
    // raises the event. A caller that waits for the callback alone would wait for good.
    cache->LoadGroup("Nothing", [this] { trace.push_back("called"); });
    RunFrames(3);
    EXPECT_THAT(trace, ElementsAre("Nothing"));
}

TEST_F(ResourcesThreads, AUiPackageComesWithItsGroupAndGoesWithItsDescription) {
    LoadWholeGroup("Lobby");
    EXPECT_NE(ui::Package::CreateObject("Lobby", "Main"), nullptr);
    EXPECT_TRUE(ResMgr::ResIsUiPack(TextOf(cache->GetAsset("Lobby_ui"))));
    // Text cut off in the middle of its JSON gives false and does not throw.
    EXPECT_FALSE(ResMgr::ResIsUiPack("{\"u"));
    cache->PushRes();
    // Lobby_ui has isKeep false, so it leaves the cache here, and the package built from it must
    // go too.
    cache->UnLoadAll();
    EXPECT_EQ(ui::Package::Find("Lobby"), nullptr);
}

TEST(GroupProgress, IsCurrentOverAll) {
    EXPECT_FLOAT_EQ(LoadGroupProgress("g", 10, 4).value->Progress(), 0.4f);
    // A total of 0 gives 0 instead of a division by zero.
    EXPECT_EQ(LoadGroupProgress("g", 0, 0).value->Progress(), 0);
}

}  // namespace
}  // namespace felt::test
