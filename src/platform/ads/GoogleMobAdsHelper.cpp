/*
 * Fills a small cache of ads and follows each one from loading to closing. FillCache makes the
 * ads, and the SDK's events come back through EventsOf to the handlers, which raise events for the
 * scripts. A handler finds its cache entry by comparing ad pointers. A failed load is tried again
 * by ReloadRewardedAd, and a closed ad is replaced by a new one. InitMobAds must come first,
 * because it sets the unit id that new ads are made with.
 */
#include "platform/ads/GoogleMobAdsHelper.h"

#include <algorithm>

#include "base/Text.h"
#include "core/log/Log.h"
#include "platform/FirstUse.h"
#include "platform/ToScripts.h"

namespace felt {

GoogleMobAdsHelper* GoogleMobAdsHelper::Instance() {
    return ComponentOnFirstUse<GoogleMobAdsHelper>("GoogleMobAdsHelper");
}

void GoogleMobAdsHelper::InitMobAds(const std::string& uid, const std::string& unitId,
                                    std::shared_ptr<GoogleMobAdsHandle> handle) {
    adsHandle = std::move(handle);
    adUnitId = unitId;
    verificationOptions = {.userId = uid};
    RewardedAdSdk::Get().SetPauseOnBackground(true);
    RewardedAdSdk::Get().Initialize(unitId);
    CreateRewardedAd(1);
}

void GoogleMobAdsHelper::CreateRewardedAd(int32_t count) {
    // A count beyond the room is cut: with one ad cached, a request for 5 starts min(5, 2) = 2.
    StartRoutine(FillCache(std::min(count, Room())));
}

engine::Routine GoogleMobAdsHelper::FillCache(int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
        co_await engine::WaitEndOfFrame();
        // Another of these routines may have taken the room meanwhile.
        if (Room() == 0) break;
        // An ad that cannot be made still uses up its turn, so fewer than `count` may be added.
        if (Ad ad = CreateAndLoadRewardedAd()) {
            // The entry is in the list before any event of the ad is handled, since OnMainThread
            // puts events off to the next frame.
            rewardedAdDataList.push_back(std::make_shared<RewardedAdData>(RewardedAdData{std::move(ad)}));
        }
    }
}

int32_t GoogleMobAdsHelper::Room() const {
    return MaxCacheCount - static_cast<int32_t>(rewardedAdDataList.size());
}

GoogleMobAdsHelper::Ad GoogleMobAdsHelper::CreateAndLoadRewardedAd() {
    Ad ad;
    const bool made = Guarded([&] {
        ad = RewardedAdSdk::Get().CreateAd(adUnitId);
        if (verificationOptions) ad->SetVerificationOptions(*verificationOptions);
        // Subscribed before Load, so that no result can come before there is a handler. If a step
        // here throws, the ad is given up even though it was created.
        ad->Subscribe(EventsOf(ad));
        ad->Load();
    });
    return made ? ad : nullptr;
}

RewardedAd::Events GoogleMobAdsHelper::EventsOf(const Ad& ad) {
    // The ad holds its events, so they hold it weakly.
    const auto to = [this, sender = std::weak_ptr(ad)](auto handler) {
        return OnMainThread(
            this, [this, sender, handler](const auto&... args) { (this->*handler)(sender.lock(), args...); });
    };
    return {.loaded = to(&GoogleMobAdsHelper::HandleRewardedAdLoaded),
            .failedToLoad = to(&GoogleMobAdsHelper::HandleRewardedAdFailedToLoad),
            .opening = to(&GoogleMobAdsHelper::HandleRewardedAdOpening),
            .failedToShow = to(&GoogleMobAdsHelper::HandleRewardedAdFailedToShow),
            .earnedReward = to(&GoogleMobAdsHelper::HandleUserEarnedReward),
            .closed = to(&GoogleMobAdsHelper::HandleRewardedAdClosed)};
}

void GoogleMobAdsHelper::ReloadFailedRewardedAd() {
    for (const auto& entry : rewardedAdDataList) {
        if (entry->adLoadState != AdLoadState::Failed) continue;
        // Back at 0, the ad has its full number of reloads again after this load.
        entry->loadCount = 0;
        entry->adLoadState = AdLoadState::Loading;
        entry->rewardedAd->Load();
    }
}

void GoogleMobAdsHelper::ReloadRewardedAd(const Ad& sender) {
    for (const auto& entry : rewardedAdDataList) {
        const bool isSender = entry->rewardedAd == sender;
        Log::LogFormat("ReloadRewardedAd|bIsEquals={}", Text::FromBool(isSender));
        if (!isSender) continue;

        Log::LogFormat("ReloadRewardedAd= adData.loadCount={} MaxLoadCount={}", entry->loadCount,
                       MaxLoadCount);
        // The first load is not counted: with MaxLoadCount at 3, failures one to three each start
        // a reload, and the fourth marks the ad as failed.
        if (entry->loadCount < MaxLoadCount) {
            ++entry->loadCount;
            entry->adLoadState = AdLoadState::Loading;
            entry->rewardedAd->Load();
        } else {
            entry->adLoadState = AdLoadState::Failed;
        }
    }
}

bool GoogleMobAdsHelper::IsExistLoadedAd() const {
    return std::ranges::any_of(rewardedAdDataList,
                               [](const auto& entry) { return entry->rewardedAd->IsLoaded(); });
}

bool GoogleMobAdsHelper::IsLoadedAdAllFailed() const {
    return std::ranges::all_of(rewardedAdDataList,
                               [](const auto& entry) { return entry->adLoadState == AdLoadState::Failed; });
}

bool GoogleMobAdsHelper::UserChoseToWatchAd() {
    for (const auto& entry : rewardedAdDataList) {
        // There is no break, so the last loaded entry wins, and new ads are added at the end.
        if (entry->rewardedAd->IsLoaded()) rewardedAdData = entry;
    }
    if (!rewardedAdData) return false;

    // When no ad is loaded, rewardedAdData may still hold an earlier choice, so it is asked again
    // before it is shown.
    const bool isLoaded = rewardedAdData->rewardedAd->IsLoaded();
    Log::LogFormat("IsLoaded={}", Text::FromBool(isLoaded));
    if (isLoaded) rewardedAdData->rewardedAd->Show();
    return isLoaded;
}

void GoogleMobAdsHelper::HandleRewardedAdLoaded(const Ad& sender) {
    Log::Debug("HandleRewardedAdLoaded event received");
    for (const auto& entry : rewardedAdDataList) {
        const bool isSender = entry->rewardedAd == sender;
        Log::LogFormat("HandleRewardedAdLoaded|bIsEquals={}", Text::FromBool(isSender));
        if (isSender) entry->adLoadState = AdLoadState::Successed;
    }
    ToScripts::Raise("CSRewardedAdLoaded");
}

void GoogleMobAdsHelper::HandleRewardedAdFailedToLoad(const Ad& sender, const std::string& message) {
    Log::Debug("HandleRewardedAdFailedToLoad event received with message: " + message);
    // Guarded, so that the scripts hear of the failure even when the reload throws.
    Guarded([&] { ReloadRewardedAd(sender); });
    ToScripts::Raise("CSRewardedAdFailedToLoad", message);
}

void GoogleMobAdsHelper::HandleRewardedAdOpening(const Ad&) {
    Log::Debug("HandleRewardedAdOpening event received");
    ToScripts::Raise("CSRewardedAdOpening");
}

void GoogleMobAdsHelper::HandleRewardedAdFailedToShow(const Ad&, const std::string& message) {
    Log::Debug("HandleRewardedAdFailedToShow event received with message: " + message);
    ToScripts::Raise("CSRewardedAdFailedToShow", message);
}

void GoogleMobAdsHelper::HandleRewardedAdClosed(const Ad&) {
    Guarded([this] {
        Log::Debug("HandleRewardedAdClosed event received");
        // Must come before CreateRewardedAd, which counts the room at once: with three ads still
        // in the list it would be 0, and no new ad would load.
        std::erase(rewardedAdDataList, rewardedAdData);
        ToScripts::Raise("CSRewardedAdClosed");
        CreateRewardedAd(1);
    });
}

void GoogleMobAdsHelper::HandleUserEarnedReward(const Ad&, double amount, const std::string& type) {
    Log::LogFormat("HandleRewardedAdRewarded event received for {} {}", amount, type);
    // The scripts get one list as the payload, with the amount first and the type second.
    ToScripts::Raise("CSUserEarnedReward", Value::List{amount, type});
}

}  // namespace felt
