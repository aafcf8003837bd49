/*
 * Drives the two rewarded-ad helpers against fake SDKs that never load or show anything
 * themselves. Each fake keeps the callbacks it was given in a member called on, so the test plays
 * the SDK and decides when an ad loads, fails or closes. Some tests call them from a second
 * thread, as an SDK may, and then check that the game's events still come out in the order of the
 * calls. The fake SDK has to be installed before the helper or scene that uses it is set up, and
 * the order of the fixture members sees to that.
 */
#include <thread>

#include "platform/PlatformTest.h"
#include "platform/ads/GoogleMobAdsHelper.h"
#include "platform/ads/RewardedVideoAdScene.h"

namespace felt::test {
namespace {

// Load only counts, so an ad becomes loaded when a test sets the flag. Show clears the flag, which
// means an ad can be shown once per load.
struct FakeAd : RewardedAd {
    void SetVerificationOptions(const VerificationOptions& options) override { user = options.userId; }
    void Subscribe(Events events) override { on = std::move(events); }
    void Load() override { ++loads; }
    bool IsLoaded() const override { return loaded; }
    void Show() override { loaded = false; }

    Events on;
    std::string user;
    int loads = 0;
    bool loaded = false;
};

struct FakeAds : RewardedAdSdk {
    void SetPauseOnBackground(bool) override {}
    void Initialize(const std::string&) override {}
    std::shared_ptr<RewardedAd> CreateAd(const std::string&) override {
        // The exchange resets the flag, so exactly one creation fails and the next one works
        // again.
        if (std::exchange(failNext, false)) throw Error("no ad");
        return ads.emplace_back(std::make_shared<FakeAd>());
    }

    // Keeps each ad ever created, in order, even after the helper has let go of it. Index 0 is
    // therefore the oldest.
    std::vector<std::shared_ptr<FakeAd>> ads;
    bool failNext = false;
};

class AdsThreads : public PlatformTest {
protected:
    AdsThreads() {
        Listen({"CSRewardedAdLoaded", "CSRewardedAdFailedToLoad", "CSRewardedAdOpening",
                "CSRewardedAdFailedToShow", "CSRewardedAdClosed", "CSUserEarnedReward"});
        // Members are initialised before this body runs, so the fake SDK is already in place here.
        helper.InitMobAds("7", "unit", nullptr);
    }

    const std::shared_ptr<FakeAds> sdk = InstallFake<FakeAds>();
    std::vector<std::shared_ptr<FakeAd>>& ads = sdk->ads;
    GoogleMobAdsHelper& helper = *GoogleMobAdsHelper::Instance();
};

TEST_F(AdsThreads, TheCacheFillsAnAdAFrameAndNeverBeyondThree) {
    // Setting up creates no ad by itself; that waits for the frames.
    EXPECT_THAT(ads, IsEmpty());
    RunFrames(2);
    ASSERT_EQ(ads.size(), 1u);
    EXPECT_EQ(ads[0]->user, "7");

    sdk->failNext = true;
    // One ad is held and the limit is three, so even this huge request is worth two places. The
    // throwing creation uses up one of them, and the three frames after it add just one ad.
    helper.CreateRewardedAd(INT32_MAX);
    RunFrames();
    EXPECT_EQ(ads.size(), 1u);
    RunFrames(3);
    EXPECT_EQ(ads.size(), 2u);

    // One place is left. The first request fills it, the second finds no room, and -1 adds
    // nothing.
    for (const int32_t count : {1, 1, -1}) helper.CreateRewardedAd(count);
    RunFrames(3);
    EXPECT_EQ(ads.size(), 3u);
    EXPECT_THAT(Errors(), ElementsAre("no ad"));
}

TEST_F(AdsThreads, AnAdIsReloadedThreeTimesAndThenOnlyOnRequest) {
    // The answer is also true while there is no ad at all, so true alone does not prove that a
    // load failed.
    EXPECT_TRUE(helper.IsLoadedAdAllFailed());
    RunFrames();
    // The first load and three reloads make four. After the fourth failure there is no further
    // reload, and only then does the helper report that all have failed.
    for (int failure = 1; failure <= 4; ++failure) {
        EXPECT_FALSE(helper.IsLoadedAdAllFailed());
        ads[0]->on.failedToLoad("no fill");
        EXPECT_THAT(Events(), ElementsAre(R"(CSRewardedAdFailedToLoad "no fill")"));
    }
    EXPECT_TRUE(helper.IsLoadedAdAllFailed());
    EXPECT_FALSE(helper.UserChoseToWatchAd());
    EXPECT_EQ(ads[0]->loads, 4);

    // The request brings the fifth load. The failure after it is again followed by an automatic
    // one, the sixth, so asking also renews the retries.
    helper.ReloadFailedRewardedAd();
    ads[0]->on.failedToLoad("no fill");
    RunFrames();
    EXPECT_EQ(ads[0]->loads, 6);
}

TEST_F(AdsThreads, TheNewestLoadedAdIsShownAndReplacedWhileItsEventsComeFromAnotherThread) {
    // Together with the ad from the set-up this would make four, so it stops at three. Only the
    // first two are marked as loaded, and the second is the newer of them.
    helper.CreateRewardedAd(3);
    RunFrames(4);
    ads[0]->loaded = ads[1]->loaded = true;
    EXPECT_TRUE(helper.UserChoseToWatchAd());
    EXPECT_FALSE(ads[1]->loaded);

    // The thread works on its own copy of the callbacks. The jthread joins when the test ends, so
    // it cannot outlive the objects they refer to.
    const std::jthread worker([on = ads[1]->on] {
        on.loaded();
        on.failedToShow("busy");
        on.opening();
        on.earnedReward(2.5, "chips");
        on.closed();
    });
    // ads[0] is still loaded, and the fourth ad is the replacement for the one just shown.
    ASSERT_TRUE(RunUntil([&] { return helper.IsExistLoadedAd() && ads.size() == 4; }));
    EXPECT_THAT(Events(),
                ElementsAre("CSRewardedAdLoaded", R"(CSRewardedAdFailedToShow "busy")", "CSRewardedAdOpening",
                            R"(CSUserEarnedReward [2.5,"chips"])", "CSRewardedAdClosed"));
    // This shows ads[0]. The replacement was never marked as loaded, so the next call has nothing
    // to show.
    EXPECT_TRUE(helper.UserChoseToWatchAd());
    EXPECT_FALSE(helper.UserChoseToWatchAd());
}

struct FakeVideo : RewardedVideoAd {
    void Register(engine::SceneObject&) override {}
    void SetCallbacks(Callbacks callbacks) override { on = std::move(callbacks); }
    void Load() override {}
    void Show() override { ++shows; }
    void OnDispose() override {}

    Callbacks on;
    int shows = 0;
};

struct FakeVideos : RewardedVideoSdk {
    void Initialize() override {}
    std::shared_ptr<RewardedVideoAd> CreateVideo(const std::string& placement,
                                                 const RewardData& reward) override {
        request = placement + " " + reward.userId + " " + reward.currency;
        return std::make_shared<FakeVideo>();
    }

    std::string request;
};

class VideoThreads : public PlatformTest {
protected:
    VideoThreads() {
        Listen({"FBRewardedVideoAdDidLoad", "FBRewardedVideoAdDidLoadError", "FBRewardedVideoAdImpression",
                "FBRewardedVideoAdComplete"});
    }

    // The cast holds because FakeVideos creates nothing but FakeVideo. Of the four numbers, 7 and
    // 20 reach the SDK, 1 comes back with the impression, and 20 and 2 with the completion.
    std::shared_ptr<FakeVideo> Load() {
        scene->LoadRewardedVideo(7, 20, 1, 2);
        return std::static_pointer_cast<FakeVideo>(scene->rewardedVideoAd);
    }

    const std::shared_ptr<FakeVideos> sdk = InstallFake<FakeVideos>();
    const std::shared_ptr<RewardedVideoAdScene> scene = Add<RewardedVideoAdScene>();
};

TEST_F(VideoThreads, AVideoIsShownOnceAndItsEventsCarryTheNumbersOfItsLoad) {
    Configure(R"({"RewardedVideoAdScene": {"placementId": "spot"}})");
    const auto video = Load();
    EXPECT_EQ(sdk->request, "spot 7 20");
    // Shown too early, before didLoad, this call does nothing. Of the two calls after loading only
    // the first shows the video.
    scene->ShowRewardedVideo();
    video->on.didLoad();
    RunFrames();
    scene->ShowRewardedVideo();
    scene->ShowRewardedVideo();
    EXPECT_EQ(video->shows, 1);

    const std::jthread worker([on = video->on] {
        on.willLogImpression();
        on.complete();
        on.didClose();
        on.activityDestroyed();
    });
    ASSERT_TRUE(RunUntil([&] { return scene->didClose; }));
    EXPECT_THAT(Events(), ElementsAre("FBRewardedVideoAdDidLoad", "FBRewardedVideoAdImpression 1",
                                      "FBRewardedVideoAdComplete [20,2]"));
    EXPECT_FALSE(video->IsAlive());
    // The close came before the activity was destroyed, so there is nothing to warn about.
    EXPECT_EQ(Logged("without being closed"), 0);
}

TEST_F(VideoThreads, AReplacedVideoIsSilentAndLeavesNothingToShow) {
    const auto first = Load();
    first->on.didLoad();
    EXPECT_THAT(Events(), ElementsAre("FBRewardedVideoAdDidLoad"));

    first->on.complete();  // already on its way when the video is disposed
    const auto second = Load();
    // Late callbacks of the replaced video must not touch its successor: they raise no event and
    // do not mark anything as loaded or closed.
    first->on.didLoad();
    first->on.didClose();
    second->on.didFailToLoad("no fill");
    // This video never reported a close, which is what the one log line below is about.
    second->on.activityDestroyed();
    EXPECT_THAT(Events(), ElementsAre("FBRewardedVideoAdDidLoadError"));
    EXPECT_EQ(Logged("without being closed"), 1);
    scene->ShowRewardedVideo();
    EXPECT_EQ(second->shows, 0);

    // Destroying the scene also disposes the video it still holds.
    scene->Destroy();
    EXPECT_FALSE(second->IsAlive());
}

}  // namespace
}  // namespace felt::test
