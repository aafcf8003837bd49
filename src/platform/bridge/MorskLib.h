#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/EventDispatcherNode.h"
#include "engine/graphics/Texture.h"
#include "platform/TextPairs.h"
#include "platform/social/FBResult.h"

namespace felt {

class VoiceSdk;

namespace engine {
class TextGraphic;
}

// The scripts' bridge to the host activity and the device. What arrives later reaches them through a
// callback, as an event on the window manager, or as a call into their table "MorskLib"; the bridge's own
// bus is never updated. Any callback may be null. Main thread only.
//
// Photos, voice messages and the social network each have a source file of their own.
class MorskLib : public EventDispatcherNode, public SingleInstance<MorskLib> {
public:
    // Whether voice calls that succeed, and those that fail, are logged. Nothing reads `ShowWarning`.
    static inline bool ShowLog = true;
    static inline bool ShowWarning = true;
    static inline bool ShowError = true;

    void OnCreate() override { SetInstance(); }
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool pauseStatus) override;
    void OnDestroy() override;
    bool OnMessage(std::string_view method, const std::string& text) override;

    // Set-up and crash reports.

    void SDKInit();
    void InitBuglySDK();
    // Changes nothing unless both are there.
    void SetBuglyUserId(const std::optional<std::string>& userInfo, const std::optional<std::string>& ip);

    // The device.

    float GetPowerValue();
    // 0 for none, 1 for a local network, 2 for the carrier's, 3 for any other.
    int32_t GetNetworkType();
    // A fixed text, which scripts split at its bars.
    std::string ObtainWifiInfo();
    // The resident size in MiB; -1 when the host fails.
    float GetUseMemory();
    void Vibrate();
    void Restart(int32_t /*delay*/) {}

    // A host failure is logged, and the answer is false or 1.
    bool JudgeHaveApp(const std::string& packageName);
    void OpenMarketInApp(const std::string& appid);
    int32_t IsGoogleServicesAvailableWithDialog();
    int32_t IsGoogleServicesAvailable();
    int32_t IsUserResolvableError(int32_t resultCode);

    // These two throw when the host fails.
    void CopyToClipboard(const std::string& input);
    std::string GetCountryCode();

    // Reports the time spent on a page, at once and every five seconds. One stop ends every start.
    void StartInvokeLoadedpage();
    void StopInvokeLoadedpage();

    // The width of a text, and its longest start that fits a width; 0 and empty before the first frame.
    // `fontType` is 0 for normal, 1 bold, 2 italic and 3 both; any other keeps the last.
    int32_t GetTextLeng(const std::string& str, int32_t fontSize, int32_t fontType);
    std::string StripLength(const std::string& str, int32_t width, int32_t fontSize, int32_t fontType);

    // Host messages that go on to the scripts.
    void CallMethod(const std::string& msg);
    void OnWcNotInstalled(const std::string& msg);
    void OnWcRespAuth(const std::string& msg);
    void OnWcShareResp(const std::string& msg);

    // No host has a pay object or a messaging-app object, so each of these only logs that.
    void DoAlipay(const std::string& param);
    void DoWcPay(const std::string& param);
    void WcLogin(const std::string& param);
    void WcShare(const std::string& title, const std::string& desc, const std::string& url, int32_t type);
    bool IsWcAppInstalled();

    // Photos.

    using TextureCallback = std::function<void(const std::shared_ptr<engine::Texture>&)>;

    // Only the latest pick is answered, with null when it fails. Without the permission none is.
    void GetGalleryImage(TextureCallback callback, bool bIsCrop);
    // The picker's answer: "failure", or the name of a file in the persistent folder.
    void GalleryImageReceiver(const std::string& result);
    // Picks a file with the desktop's dialog; only success is answered.
    static void GetTexrture2DFromPath(TextureCallback callback);

    // Shares a local file, or a web address after downloading it.
    void SendSharePhotoByAndroid(const std::string& packageName, const std::string& imageUrl,
                                 const std::string& text, const std::string& deepLink, int32_t requestCode);
    // The host's answer. "success$CODE" raises "CSSendShareResultReceived" with the code.
    void SendShareResult(const std::string& result);

    // Voice messages. Each answers the SDK's error code, 0 for success. Before `InitGVoice` they do
    // nothing and answer 0, except that `TestMic` answers 100.

    struct VoiceFileParam {
        int32_t code = 0;
        int32_t size = 0;
        float sec = 0;
    };

    void InitGVoice(const std::string& appID, const std::string& appKey, const std::string& openID,
                    int32_t mode);
    void SetGVoiceMode(int32_t mode);
    int32_t StartRecording();
    int32_t StopRecordingAndUpload(int32_t msTimeout, bool autoUpload);
    // An empty id stands for the last upload. Only the latest `autoPlay` download is played.
    int32_t DownloadRecordedFile(std::string fileId, int32_t msTimeout, bool autoPlay);
    int32_t PlayRecordedFile(const std::string& downloadFilePath);
    int32_t StopPlayFile();
    // Leaves the SDK in its translation mode.
    int32_t SpeechToText(const std::string& fileId, int32_t language, int32_t msTimeout);
    VoiceFileParam GetGVoiceFileParam(const std::string& filePath);
    int32_t SetSpeakerVolume(int32_t vol);
    int32_t SetMicVolume(int32_t vol);
    int32_t GetMicLevel(bool bFadeOut);
    int32_t TestMic();

    // The social network. Of several logins, shares or requests that wait, only the latest is answered.

    using OnFBLoginSucced = std::function<void(const std::shared_ptr<FBPlugin::AccessToken>& token)>;
    using OnFBLoginFaild = std::function<void(bool isCancel, const std::string& errorInfo)>;
    using OnFBShareLinkSucced = std::function<void(const std::string& postId)>;
    using OnFBShareLinkFaild = std::function<void(bool isCancel, const std::string& errorInfo)>;
    using OnGotFBMyInfo = std::function<void(const std::string& resultJsonStr)>;
    using OnGotFBFriendInGame = std::function<void(const std::string& resultJsonStr)>;
    using OnFBInvitedSucceed = std::function<void(const std::string& resultJsonStr)>;
    using OnFBAppRequestCallback = std::function<void(int32_t retCode, const std::string& retStr)>;

    void FBInit();
    void FBLogin(OnFBLoginSucced onFBLoginSucced, OnFBLoginFaild onFBLoginFaild);
    void FBLoginOut();
    bool FBIsLoggedIn();
    // Throws for an address that is neither empty nor absolute.
    void FBShareLink(const std::string& url, const std::string& contentTitle, const std::string& contentDesc,
                     const std::string& picUrl, OnFBShareLinkSucced succeed, OnFBShareLinkFaild faild);
    // Gets no answer while logged out.
    void GetMyInfo(OnGotFBMyInfo onGotFBMyInfo);
    // The code is 0 for success, 1 for an error and 2 for a cancellation.
    void AppRequest(const std::string& message, const std::string& title, OnFBAppRequestCallback reqCallback);

    // These send nothing while `AppConst::IsAnalytics` is off; nor is the script's table `perms` read then.
    void FBLogEventParams(const std::string& eventName, const Value& perms);
    void FBLogEventSum(const std::string& eventName, float value);
    void FBLogEvent(const std::string& eventName);

    // The host offers no friend lists or invitations; scripts still call these, and get no answer.
    void GetFBFriendInGame(OnGotFBFriendInGame) {}
    void GetFBFriendInvitable() {}
    void FBGetAPPLinkUrl() {}
    void FBInvite(const std::string& assignedLink, const std::string& previewImageUrl, OnFBInvitedSucceed);
    // The invitation's link when it is given none. Nothing of ours sets it.
    static inline std::string appLinkUrl;

private:
    struct PhotoShare {
        std::string packageName;
        std::string text;
        std::string deepLink;
        int32_t requestCode = 0;
    };

    void ReportStayTime();
    void CreateCommonText();
    bool PrepareCommonText(const std::string& str, int32_t fontSize, int32_t fontType);

    void DownloadAndShare(const std::string& imageUrl, const PhotoShare& share);
    void ShareFile(const std::string& path, const PhotoShare& share);

    void OnVoiceKeyApplied(int32_t code);
    void OnVoiceUploaded(int32_t code, const std::string& filePath, const std::string& fileId);
    void OnVoiceDownloaded(int32_t code, const std::string& filePath, const std::string& fileId);

    VoiceSdk* mVoice = nullptr;
    std::string mRecordPath;
    std::string mDownloadPath;
    bool mHasMessageKey = false;
    std::string mIdToPlay;
    std::string mLastUploadedId;

    std::shared_ptr<engine::TextGraphic> commonText;
    int64_t stateTime = 0;  // of the last stay-time report, in Unix seconds; 0 for none
    std::vector<std::shared_ptr<engine::RunningRoutine>> mStayTimers;
    TextureCallback mGalleryCallback;
    bool isPause = false;
};

}  // namespace felt
