/*
 * Plays one rewarded video at a time and turns its callbacks into log lines and, for some of them,
 * script events. The SDK is initialised first, then a load creates a video and requests it, and a
 * show works only after OnLoaded has set `isLoaded`. A new load, a close and the destruction of
 * the node all end in DisposeVideo, which clears the flag and the pointer together.
 */
#include "platform/ads/RewardedVideoAdScene.h"

#include "base/LogStream.h"
#include "engine/system/Settings.h"
#include "platform/ToScripts.h"

namespace felt {

void RewardedVideoAdScene::OnDestroy() {
    EventDispatcherNode::OnDestroy();
    DisposeVideo();
    LogStream::Message("RewardedVideoAdTest was destroyed!");
}

void RewardedVideoAdScene::InitRewardedVideoAd() {
    LogStream::Message("RewardedVideoAdScene>>初始化");
    RewardedVideoSdk::Get().Initialize();
}

// With the arguments 7, 20, 1 and 2, the SDK gets the reward data {"7", "20"}, the impression
// event carries 1 and the completion event carries the list 20, 2. The old video goes first, so if
// CreateVideo throws, no video is left and nothing counts as loaded.
void RewardedVideoAdScene::LoadRewardedVideo(int32_t userid, int32_t rewardid, int32_t type_watch,
                                             int32_t type_watch_succ) {
    DisposeVideo();
    rewardedVideoAd =
        RewardedVideoSdk::Get().CreateVideo(engine::Settings::GetText("RewardedVideoAdScene", "placementId"),
                                            {std::to_string(userid), std::to_string(rewardid)});
    rewardedVideoAd->Register(Owner());
    // The callbacks are in place before Load, so a quick answer finds them.
    rewardedVideoAd->SetCallbacks(
        CallbacksOf(rewardedVideoAd.get(), type_watch, Value::List{rewardid, type_watch_succ}));
    rewardedVideoAd->Load();
}

void RewardedVideoAdScene::ShowRewardedVideo() {
    if (!isLoaded || !Exists(rewardedVideoAd)) {
        LogStream::Message("Ad not loaded. Click load to request an ad");
        return;
    }
    rewardedVideoAd->Show();
    // One load pays for one show; the next show needs another load.
    isLoaded = false;
}

void RewardedVideoAdScene::NextScene() {
    LogStream::Error("Cannot load the scene InterstitialAdScene: the engine has only its first scene");
}

// The handlers take the video as a raw pointer: a shared one, stored in the video's own callbacks,
// would keep it alive for ever.
RewardedVideoAd::Callbacks RewardedVideoAdScene::CallbacksOf(RewardedVideoAd* video, int32_t watchType,
                                                             Value completion) {
    const auto on = [video](auto handler) { return OnMainThread(video, std::move(handler)); };
    // Captures only the pointer, so `line` must be a literal or other text that outlives the
    // video.
    const auto logs = [on](const char* line) { return on([line] { LogStream::Message(line); }); };

    const auto failedToLoad = [](const std::string& error) {
        LogStream::Message("RewardedVideoAdScene===广告加载失败RewardedVideo ad failed to load with error: " +
                           error);
        ToScripts::Raise("FBRewardedVideoAdDidLoadError");
    };
    const auto impression = [watchType] {
        LogStream::Message("RewardedVideo ad logged impression.");
        ToScripts::Raise("FBRewardedVideoAdImpression", watchType);
    };
    const auto complete = [completion] {
        LogStream::Message("RewardedVideo ad logged Complete===============");
        ToScripts::Raise("FBRewardedVideoAdComplete", completion);
    };
    return {.didLoad = on(Bind(this, &RewardedVideoAdScene::OnLoaded)),
            .didFailToLoad = on(failedToLoad),
            .willLogImpression = on(impression),
            .complete = on(complete),
            .didClick = logs("RewardedVideo ad clicked."),
            .rewardValidated = logs("Rewarded video ad validated by server"),
            .rewardNotValidated = logs("Rewarded video ad not validated, or no response from server"),
            .didClose = on(Bind(this, &RewardedVideoAdScene::OnClosed)),
            .activityDestroyed = on(Bind(this, &RewardedVideoAdScene::OnActivityDestroyed))};
}

void RewardedVideoAdScene::OnLoaded() {
    LogStream::Message("RewardedVideoAdScene===RewardedVideo ad loaded.");
    isLoaded = true;
    didClose = false;
    ToScripts::Raise("FBRewardedVideoAdDidLoad");
}

void RewardedVideoAdScene::OnClosed() {
    LogStream::Message("Rewarded video ad did close.");
    didClose = true;
    DisposeVideo();
}

void RewardedVideoAdScene::OnActivityDestroyed() {
    // A finished load clears `didClose` and a close sets it, so the lines below are logged only
    // for a video that was not closed.
    if (didClose) return;
    LogStream::Message("Rewarded video activity destroyed without being closed first.");
    LogStream::Message("Game should resume. User should not get a reward.");
}

void RewardedVideoAdScene::DisposeVideo() {
    isLoaded = false;
    // The field is emptied before Dispose runs, so code reached from there sees no current video,
    // and a second call does nothing.
    if (const auto video = std::exchange(rewardedVideoAd, nullptr)) video->Dispose();
}

}  // namespace felt
