#pragma once

#include <memory>

#include "core/EventDispatcherNode.h"
#include "platform/ads/RewardedVideoSdk.h"

namespace felt {

// One rewarded video of the second network, whose events are raised on the window manager. Those of a
// disposed video are dropped. Its `Instance` is null until its first frame. Main thread only.
class RewardedVideoAdScene : public EventDispatcherNode, public SingleInstance<RewardedVideoAdScene> {
public:
    std::shared_ptr<RewardedVideoAd> rewardedVideoAd;
    bool isLoaded = false;  // a loaded video waits to be shown
    bool didClose = false;

    void OnFirstFrame() override { SetInstance(); }
    void OnDestroy() override;

    void InitRewardedVideoAd();

    // Replaces the current video. The last three numbers come back with its events.
    void LoadRewardedVideo(int32_t userid, int32_t rewardid, int32_t type_watch, int32_t type_watch_succ);
    void ShowRewardedVideo();

    void NextScene();

private:
    RewardedVideoAd::Callbacks CallbacksOf(RewardedVideoAd* video, int32_t watchType, Value completion);
    void OnLoaded();
    void OnClosed();
    void OnActivityDestroyed();
    void DisposeVideo();
};

}  // namespace felt
