#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/SceneObject.h"
#include "platform/Sdk.h"

namespace felt {

// One video of the second network. Main thread only, but its callbacks may come on any thread.
class RewardedVideoAd : public Object {
public:
    struct Callbacks {
        std::function<void()> didLoad;
        std::function<void(std::string error)> didFailToLoad;
        std::function<void()> willLogImpression;
        std::function<void()> complete;
        std::function<void()> didClick;
        std::function<void()> rewardValidated;
        std::function<void()> rewardNotValidated;
        std::function<void()> didClose;
        std::function<void()> activityDestroyed;
    };

    virtual void Register(engine::SceneObject& callbackTarget) = 0;
    virtual void SetCallbacks(Callbacks callbacks) = 0;
    virtual void Load() = 0;
    virtual void Show() = 0;

    // Marks the video dead. Callbacks that are already on their way may still come.
    void Dispose() {
        if (!IsAlive()) return;
        MarkDead();
        OnDispose();
    }

protected:
    virtual void OnDispose() = 0;
};

// The second ad network. Main thread only.
class RewardedVideoSdk : public Sdk<RewardedVideoSdk> {
public:
    static constexpr const char* kName = "rewarded-video SDK";

    struct RewardData {
        std::string userId;
        std::string currency;
    };

    virtual void Initialize() = 0;

    // Never null; throws when the video cannot be made.
    virtual std::shared_ptr<RewardedVideoAd> CreateVideo(const std::string& placementId,
                                                         const RewardData& reward) = 0;
};

}  // namespace felt
