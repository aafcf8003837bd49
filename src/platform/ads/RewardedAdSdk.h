#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/Sdk.h"

namespace felt {

// One ad of the first network. Main thread only, but its events may come on any thread.
class RewardedAd : public Object {
public:
    struct Events {
        std::function<void()> loaded;
        std::function<void(std::string message)> failedToLoad;
        std::function<void()> opening;
        std::function<void(std::string message)> failedToShow;
        std::function<void(double amount, std::string type)> earnedReward;
        std::function<void()> closed;
    };

    // What the network tells the game's server when it confirms a reward.
    struct VerificationOptions {
        std::string userId;
    };

    virtual void SetVerificationOptions(const VerificationOptions& options) = 0;
    virtual void Subscribe(Events events) = 0;
    virtual void Load() = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
};

// The first ad network. Main thread only.
class RewardedAdSdk : public Sdk<RewardedAdSdk> {
public:
    static constexpr const char* kName = "rewarded-ad SDK";

    virtual void SetPauseOnBackground(bool pause) = 0;
    virtual void Initialize(const std::string& id) = 0;

    // Never null; throws when the ad cannot be made.
    virtual std::shared_ptr<RewardedAd> CreateAd(const std::string& adUnitId) = 0;
};

}  // namespace felt
