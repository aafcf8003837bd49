#include "platform/WXConstant.h"
#include "platform/bridge/MorskLib.h"
#include "platform/device/PhoneStateMgr.h"
#include "script/binding/Class.h"

namespace felt::script {
namespace {

using Bridge = Class<MorskLib, EventDispatcherNode>;

void AddDevice(Bridge& bridge) {
    bridge.Method("SDKInit", &MorskLib::SDKInit)
        .Method("InitBuglySDK", &MorskLib::InitBuglySDK)
        .Method("SetBuglyUserId", &MorskLib::SetBuglyUserId)
        .Method("JudgeHaveApp", &MorskLib::JudgeHaveApp)
        .Method("OpenMarketInApp", &MorskLib::OpenMarketInApp)
        .Method("GetPowerValue", &MorskLib::GetPowerValue)
        .Method("GetNetworkType", &MorskLib::GetNetworkType)
        .Method("ObtainWifiInfo", &MorskLib::ObtainWifiInfo)
        .Method("GetUseMemory", &MorskLib::GetUseMemory)
        .Method("Vibrate", &MorskLib::Vibrate)
        .Method("IsGoogleServicesAvailableWithDialog", &MorskLib::IsGoogleServicesAvailableWithDialog)
        .Method("IsGoogleServicesAvailable", &MorskLib::IsGoogleServicesAvailable)
        .Method("IsUserResolvableError", &MorskLib::IsUserResolvableError)
        .Method("CopyToClipboard", &MorskLib::CopyToClipboard)
        .Method("GetCountryCode", &MorskLib::GetCountryCode)
        .Method("Restart", &MorskLib::Restart)
        .Method("StartInvokeLoadedpage", &MorskLib::StartInvokeLoadedpage)
        .Method("StopInvokeLoadedpage", &MorskLib::StopInvokeLoadedpage)
        .Method("GetTextLeng", &MorskLib::GetTextLeng)
        .Method("StripLength", &MorskLib::StripLength)
        .Method("CallMethod", &MorskLib::CallMethod)
        .Method("OnWcNotInstalled", &MorskLib::OnWcNotInstalled)
        .Method("OnWcRespAuth", &MorskLib::OnWcRespAuth)
        .Method("OnWcShareResp", &MorskLib::OnWcShareResp)
        .Method("DoAlipay", &MorskLib::DoAlipay)
        .Method("DoWcPay", &MorskLib::DoWcPay)
        .Method("WcLogin", &MorskLib::WcLogin)
        .Method("WcShare", &MorskLib::WcShare)
        .Method("IsWcAppInstalled", &MorskLib::IsWcAppInstalled);
}

void AddPhotos(Bridge& bridge) {
    bridge.Method("GetGalleryImage", &MorskLib::GetGalleryImage)
        .Method("GalleryImageReceiver", &MorskLib::GalleryImageReceiver)
        .Function("GetTexrture2DFromPath", &MorskLib::GetTexrture2DFromPath)
        .Method("SendSharePhotoByAndroid", &MorskLib::SendSharePhotoByAndroid)
        .Method("SendShareResult", &MorskLib::SendShareResult);
}

void AddVoice(Bridge& bridge) {
    // Scripts may pass placeholders for the two further results.
    const auto fileParam = [](MorskLib& self, const std::string& filePath, Value, Value) {
        const auto [code, size, sec] = self.GetGVoiceFileParam(filePath);
        return std::tuple(code, size, sec);
    };
    bridge.Method("InitGVoice", &MorskLib::InitGVoice)
        .Method("SetGVoiceMode", &MorskLib::SetGVoiceMode)
        .Method("StartRecording", &MorskLib::StartRecording)
        .Method("StopRecordingAndUpload", &MorskLib::StopRecordingAndUpload)
        .Method("DownloadRecordedFile", &MorskLib::DownloadRecordedFile)
        .Method("PlayRecordedFile", &MorskLib::PlayRecordedFile)
        .Method("StopPlayFile", &MorskLib::StopPlayFile)
        .Method("SpeechToText", &MorskLib::SpeechToText)
        .Method("GetGVoiceFileParam", fileParam)
        .Method("SetSpeakerVolume", &MorskLib::SetSpeakerVolume)
        .Method("SetMicVolume", &MorskLib::SetMicVolume)
        .Method("GetMicLevel", &MorskLib::GetMicLevel)
        .Method("TestMic", &MorskLib::TestMic);
}

void AddSocial(Bridge& bridge) {
    bridge.Method("FBInit", &MorskLib::FBInit)
        .Method("FBLogin", &MorskLib::FBLogin)
        .Method("FBLoginOut", &MorskLib::FBLoginOut)
        .Method("FBIsLoggedIn", &MorskLib::FBIsLoggedIn)
        .Method("FBShareLink", &MorskLib::FBShareLink)
        .Method("GetMyInfo", &MorskLib::GetMyInfo)
        .Method("GetFBFriendInGame", &MorskLib::GetFBFriendInGame)
        .Method("GetFBFriendInvitable", &MorskLib::GetFBFriendInvitable)
        .Method("FBGetAPPLinkUrl", &MorskLib::FBGetAPPLinkUrl)
        .Method("FBInvite", &MorskLib::FBInvite)
        .Method("AppRequest", &MorskLib::AppRequest)
        .Method("FBLogEventParams",
                [](MorskLib& self, const std::string& eventName, const PlainValue& perms) {
                    self.FBLogEventParams(eventName, perms.value);
                })
        .Method("FBLogEventSum", &MorskLib::FBLogEventSum)
        .Method("FBLogEvent", &MorskLib::FBLogEvent);
}

void BindAppIds(ScriptState& vm) {
    Table ids(vm, "WXConstant");
    const auto add = [&ids](const char* name, WXConstant::Table& (*table)()) {
        ids.StaticProperty(
            name, [table] { return table(); },
            [table](WXConstant::Table value) { table() = std::move(value); });
    };
    add("WXAPPIDS", &WXConstant::WXAPPIDS);
    add("TransferWXAPPIDS", &WXConstant::TransferWXAPPIDS);
    add("XLAppID", &WXConstant::XLAppID);
    add("UMengAppID", &WXConstant::UMengAppID);
    add("UMengPushSecret", &WXConstant::UMengPushSecret);
}

}  // namespace

void BindBridge(ScriptState& vm) {
    Bridge bridge(vm, "ScriptFramework.MorskLib");
    bridge.StaticProperty("Instance", &MorskLib::Instance)
        .Variable("ShowLog", &MorskLib::ShowLog)
        .Variable("ShowWarning", &MorskLib::ShowWarning)
        .Variable("ShowError", &MorskLib::ShowError)
        .Variable("appLinkUrl", &MorskLib::appLinkUrl);
    AddDevice(bridge);
    AddPhotos(bridge);
    AddVoice(bridge);
    AddSocial(bridge);

    using FBPlugin::AccessToken;
    Class<AccessToken>(vm, "FBPlugin.AccessToken")
        .Field("TokenString", &AccessToken::TokenString)
        .Field("UserId", &AccessToken::UserId)
        .Field("GraphDomain", &AccessToken::GraphDomain);

    Class<PhoneStateMgr, engine::Component>(vm, "PhoneStateMgr")
        .StaticProperty("Instance", &PhoneStateMgr::Instance)
        .Property("GetmBatteryLevel", &PhoneStateMgr::GetmBatteryLevel)
        .Property("GetBatteryStatus", &PhoneStateMgr::GetBatteryStatus)
        .Property("GetPingBackTime", &PhoneStateMgr::GetPingBackTime)
        .Property("internetReachability", &PhoneStateMgr::internetReachability)
        .Method("StartPingServer", &PhoneStateMgr::StartPingServer);

    BindAppIds(vm);
}

}  // namespace felt::script
