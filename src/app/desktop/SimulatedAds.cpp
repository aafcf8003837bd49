/*
 * Replaces both ad SDKs with versions that show nothing and only send the events of an ad. Load
 * and Show return at once; the events follow later, off the main thread, and the closing ones
 * after kAdLength. Callbacks are copied when an event is scheduled, so they must be set before
 * Load or Show.
 */
#include "app/desktop/Services.h"
#include "app/desktop/Simulation.h"
#include "platform/ads/RewardedAdSdk.h"
#include "platform/ads/RewardedVideoSdk.h"

// Every ad loads while the device is online, plays once, and is watched to its end.
namespace felt::desktop {
namespace {

constexpr const char* kAds = "rewarded ad";
constexpr const char* kVideos = "rewarded video";

class SimulatedAd : public RewardedAd {
public:
    void SetVerificationOptions(const VerificationOptions&) override {}
    void Subscribe(Events events) override { mEvents = std::move(events); }
    bool IsLoaded() const override { return mLoaded; }

    void Load() override {
        Note(kAds, "loading");
        if (IsOnline()) {
            // The flag takes a different route from the event, Later in place of
            // LaterOffMainThread, because no lock guards the ad's own state. WhileAlive covers an
            // ad destroyed in the meantime.
            Later(WhileAlive(this, [this] { mLoaded = true; }));
            LaterOffMainThread(mEvents.loaded);
        } else {
            LaterOffMainThread([failed = mEvents.failedToLoad] { failed(kNoNetwork); });
        }
    }

    void Show() override {
        Note(kAds, "showing");
        // Reads and clears the flag in one step, so a second Show without a new Load fails.
        if (!std::exchange(mLoaded, false)) {
            LaterOffMainThread([failed = mEvents.failedToShow] { failed("not loaded"); });
            return;
        }
        // Holds its own copy of the events, since the ad may be gone when it runs. The reward
        // comes before the close.
        const auto finish = [events = mEvents] {
            events.earnedReward(10, "chips");
            events.closed();
        };
        LaterOffMainThread(mEvents.opening);
        LaterOffMainThread(finish, kAdLength);
    }

private:
    Events mEvents;
    bool mLoaded = false;
};

class SimulatedAdNetwork : public RewardedAdSdk {
public:
    void SetPauseOnBackground(bool) override {}
    void Initialize(const std::string&) override { Note(kAds, "set up"); }
    std::shared_ptr<RewardedAd> CreateAd(const std::string&) override {
        return std::make_shared<SimulatedAd>();
    }
};

class SimulatedVideo : public RewardedVideoAd {
public:
    void Register(engine::SceneObject&) override {}
    void SetCallbacks(Callbacks callbacks) override { mCallbacks = std::move(callbacks); }

    void Load() override {
        Note(kVideos, "loading");
        // The network is checked when the answer is given, not when Load is called as in
        // SimulatedAd.
        LaterOffMainThread([on = mCallbacks] { IsOnline() ? on.didLoad() : on.didFailToLoad(kNoNetwork); });
    }

    void Show() override {
        Note(kVideos, "showing");
        // Copied, so a video disposed of while playing still sends its last four callbacks.
        const auto finish = [on = mCallbacks] {
            on.complete();
            on.rewardValidated();
            on.didClose();
            on.activityDestroyed();
        };
        LaterOffMainThread(mCallbacks.willLogImpression);
        LaterOffMainThread(finish, kAdLength);
    }

private:
    void OnDispose() override { mCallbacks = {}; }

    Callbacks mCallbacks;
};

class SimulatedVideoNetwork : public RewardedVideoSdk {
public:
    void Initialize() override { Note(kVideos, "set up"); }

    std::shared_ptr<RewardedVideoAd> CreateVideo(const std::string&, const RewardData&) override {
        return std::make_shared<SimulatedVideo>();
    }
};

}  // namespace

void InstallAds() {
    RewardedAdSdk::Install(std::make_shared<SimulatedAdNetwork>());
    RewardedVideoSdk::Install(std::make_shared<SimulatedVideoNetwork>());
}

}  // namespace felt::desktop
