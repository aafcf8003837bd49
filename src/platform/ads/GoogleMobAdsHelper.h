#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "platform/ads/GoogleMobAdsHandle.h"
#include "platform/ads/RewardedAdSdk.h"

namespace felt {

// Keeps a few rewarded ads of the first network loaded, and raises their events on the window manager.
// Main thread only: the SDK's events are brought there before they are handled.
class GoogleMobAdsHelper : public engine::Component {
public:
    using Ad = std::shared_ptr<RewardedAd>;

    static constexpr int32_t MaxCacheCount = 3;
    static constexpr int32_t MaxLoadCount = 3;

    static GoogleMobAdsHelper* Instance();

    // Also starts loading the first ad.
    void InitMobAds(const std::string& uid, const std::string& unitId,
                    std::shared_ptr<GoogleMobAdsHandle> handle);

    // Adds ads to the cache, one a frame, as far as it has room.
    void CreateRewardedAd(int32_t count);

    // An ad outside the cache; null, with a log line, when it cannot be made.
    Ad CreateAndLoadRewardedAd();

    // Gives the ads that have used up their reloads a fresh start.
    void ReloadFailedRewardedAd();

    // Loads a cached ad again, or marks it failed when it has used up its reloads.
    void ReloadRewardedAd(const Ad& sender);

    bool IsExistLoadedAd() const;
    // True for an empty cache too.
    bool IsLoadedAdAllFailed() const;

    // Shows the newest loaded ad; false when there is none.
    bool UserChoseToWatchAd();

    void HandleRewardedAdLoaded(const Ad& sender);
    void HandleRewardedAdFailedToLoad(const Ad& sender, const std::string& message);
    void HandleRewardedAdOpening(const Ad& sender);
    void HandleRewardedAdFailedToShow(const Ad& sender, const std::string& message);
    void HandleRewardedAdClosed(const Ad& sender);
    void HandleUserEarnedReward(const Ad& sender, double amount, const std::string& type);

    enum class AdLoadState { Loading = 0, Successed = 1, Failed = 2 };

private:
    struct RewardedAdData {
        Ad rewardedAd;
        int32_t loadCount = 0;  // reloads so far
        AdLoadState adLoadState = AdLoadState::Loading;
    };

    engine::Routine FillCache(int32_t count);
    RewardedAd::Events EventsOf(const Ad& ad);
    int32_t Room() const;

    std::shared_ptr<GoogleMobAdsHandle> adsHandle;
    std::string adUnitId;
    std::optional<RewardedAd::VerificationOptions> verificationOptions;
    std::shared_ptr<RewardedAdData> rewardedAdData;  // the one last chosen for showing
    std::vector<std::shared_ptr<RewardedAdData>> rewardedAdDataList;
};

}  // namespace felt
