/*
 * Gives scripts one object through which they reach the host activity, the device and the crash
 * reports. Calls go out through Activity and its services, and host messages come back through
 * OnMessage, which picks a handler by name. The first frame sets up the SDKs and then a hidden
 * text component, which the two measuring methods share. Failures are handled method by method:
 * some become a fallback value, some are only logged, and some reach the caller.
 */
#include "platform/bridge/MorskLib.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/Text.h"
#include "core/AppConst.h"
#include "core/SystemUtil.h"
#include "engine/assets/BuiltIn.h"
#include "engine/prefab/Prefab.h"
#include "engine/system/Device.h"
#include "net/DickDataMgr.h"
#include "platform/ToScripts.h"
#include "platform/attribution/AdjustSDK.h"
#include "platform/bridge/CrashReportSdk.h"
#include "platform/bridge/VoiceSdk.h"
#include "platform/host/Activity.h"
#include "presentation/text/QDTextExtension.h"
#include "resources/GameCfgMgr.h"

namespace felt {
namespace {

constexpr int32_t kStayTimeReport = 601;
constexpr int32_t kPauseReport = 663;
constexpr float kStayTimePeriod = 5;

// Lets a host failure through as an exception, so each caller decides what becomes of it:
// CheckServices answers 1, GetUseMemory answers -1, and CopyToClipboard passes it on.
Value CallUtilities(const std::string& method, const Value::List& arguments = {}) {
    return Activity::Service("GetSDKUtilsInstance")->Call(method, arguments);
}

int32_t CheckServices(const std::string& method, const Value::List& arguments = {}) {
    return Activity::OrElse<int32_t>(1, [&] { return CallUtilities(method, arguments).AsInteger(); });
}

// A build chooses the font to measure in with a resource; without one it is the default font.
std::shared_ptr<engine::SceneObject> InstantiateCommonText() {
    using namespace engine;
    if (const auto resource = BuiltIn::Load("CommonText", AssetType::Prefab)) {
        return static_cast<const Prefab&>(*resource).Instantiate();
    }
    // Builds the same shape that CreateCommonText expects of the resource: a root with a child
    // named "Text" that holds the text component.
    const auto object = SceneObject::Create("CommonText");
    SceneObject::Create("Text", &object->GetTransform())->AddComponent<TextGraphic>();
    return object;
}

void ReportNoPayObject() {
    LogStream::Error("_payObject=null");
}

void ReportNoMessagingObject() {
    LogStream::Error("_wcObject=null");
}

}  // namespace

void MorskLib::OnFirstFrame() {
    // Guarded, so that a failed SDK set-up does not keep the text component from being created.
    Guarded([this] { SDKInit(); });
    CreateCommonText();
}

void MorskLib::OnFrame() {
    if (mVoice) mVoice->Poll();
}

void MorskLib::OnApplicationFocus(bool focused) {
    ToScripts::Raise("OnApplicationFocus", focused);
}

void MorskLib::OnApplicationPause(bool pauseStatus) {
    // The social network is initialised again on each resume, besides the first time in SDKInit.
    if (!pauseStatus) FBInit();
    // Set before the base class and the scripts are told, so a handler that reads `isPause` sees
    // the new state.
    isPause = pauseStatus;
    LogicNode::OnApplicationPause(pauseStatus);
    LogStream::Message(fmt::format("OnApplicationPause  {}", Text::FromBool(isPause)));
    ToScripts::Raise(isPause ? "OnApplicationPause" : "OnApplicationResume");
    DickDataMgr::Instance()->SendDickData(kPauseReport, 0,
                                          fmt::format("&isPause={}", Text::FromBool(isPause)));
}

void MorskLib::OnDestroy() {
    LogicNode::OnDestroy();
    // AdjustSDK has no OnDestroy of its own, so its listeners are detached here. It may be gone
    // already or not have had its first frame, hence the null check.
    if (AdjustSDK* attribution = AdjustSDK::Instance()) attribution->Clear();
}

bool MorskLib::OnMessage(std::string_view method, const std::string& text) {
    // The names on the left are what the host sends, so they must stay as they are even if a
    // method is renamed.
    return Activity::Route<MorskLib>(this, method, text,
                                     {{"GalleryImageReceiver", &MorskLib::GalleryImageReceiver},
                                      {"SendShareResult", &MorskLib::SendShareResult},
                                      {"CallMethod", &MorskLib::CallMethod},
                                      {"OnWcNotInstalled", &MorskLib::OnWcNotInstalled},
                                      {"OnWcRespAuth", &MorskLib::OnWcRespAuth},
                                      {"OnWcShareResp", &MorskLib::OnWcShareResp}});
}

void MorskLib::SDKInit() {
    LogStream::Message("Start Init All SDK");
    FBInit();
    InitBuglySDK();
}

void MorskLib::InitBuglySDK() {
    CrashReportSdk& sdk = CrashReportSdk::Get();
    // Without a game configuration the channel is left unset, but the exception handler is still
    // enabled.
    if (const auto& config = GameCfgMgr::Instance()->localGameCfg) {
        sdk.Configure(std::to_string(config->collectionID), "", "", 0);
    }
    sdk.EnableExceptionHandler();
    sdk.LogInfo("Init the bugly sdk");
    SetBuglyUserId(AppConst::GetDeviceUniqueIdentifier(), "");
}

void MorskLib::SetBuglyUserId(const std::optional<std::string>& userInfo,
                              const std::optional<std::string>& ip) {
    // "u1" and "x" give "u1#x". If either is absent, the id set earlier stays in force.
    if (userInfo && ip) CrashReportSdk::Get().SetUserId(*userInfo + "#" + *ip);
}

float MorskLib::GetPowerValue() {
    return engine::Device::Battery().level;
}

int32_t MorskLib::GetNetworkType() {
    using enum engine::Device::Reachability;
    const auto reachability = engine::Device::NetworkReachability();
    // Mapped by name and not by a cast, so the numbers that scripts rely on do not depend on the
    // order of the enum.
    if (reachability == CarrierNetwork) return 2;
    if (reachability == LocalNetwork) return 1;
    return reachability == NotReachable ? 0 : 3;
}

std::string MorskLib::ObtainWifiInfo() {
    return "1|127.0.0.1|123456|00000";
}

float MorskLib::GetUseMemory() {
    // The conversion to a number is inside the try as well, so a bad answer also ends as -1.
    try {
        return static_cast<float>(CallUtilities("GetResidentMegabytes").AsNumber());
    } catch (const std::exception&) {
        return -1;
    }
}

void MorskLib::Vibrate() {
    engine::Device::Vibrate();
}

bool MorskLib::JudgeHaveApp(const std::string& packageName) {
    return Activity::OrElse(false, [&] {
        const Value packages = Activity::Service("getPackageManager")->Call("getInstalledPackages", {0});
        return std::ranges::any_of(packages.AsList(), [&](const Value& package) {
            // The whole name must match: "com.a" is not found by way of "com.a.b".
            return package["packageName"] == Value(packageName);
        });
    });
}

void MorskLib::OpenMarketInApp(const std::string& appid) {
    LogStream::Message("OpenMarketInApp " + appid);
    const Value::Map intent = {{"action", "view"}, {"data", "market://details?id=" + appid}};
    Guarded([&] { Activity::Call("startActivity", {intent}); });
}

int32_t MorskLib::IsGoogleServicesAvailableWithDialog() {
    return CheckServices("IsGoogleServicesAvailableWithDialog");
}

int32_t MorskLib::IsGoogleServicesAvailable() {
    return CheckServices("IsGoogleServicesAvailable");
}

int32_t MorskLib::IsUserResolvableError(int32_t resultCode) {
    return CheckServices("IsUserResolvableError", {resultCode});
}

void MorskLib::CopyToClipboard(const std::string& input) {
    CallUtilities("CopyTextToClipboard", {input});
}

std::string MorskLib::GetCountryCode() {
    return Activity::TextOf(CallUtilities("GetCountryCode_Android"));
}

// Each report covers the time since the one before it, not since the page was opened. With reports
// at 1000, 1005 and 1010 seconds, the stays sent are 0, 5 and 5. The timer first fires after a
// full period, because the first report is made right here.
void MorskLib::StartInvokeLoadedpage() {
    stateTime = 0;
    const auto report = [this] { ReportStayTime(); };
    // A second start adds another timer that shares `stateTime`, so all of them are kept for the
    // stop to end.
    mStayTimers.push_back(InvokeRepeating(report, kStayTimePeriod, kStayTimePeriod));
    Guarded(report);
}

void MorskLib::StopInvokeLoadedpage() {
    stateTime = 0;
    // The list is emptied in the same step, so another stop finds nothing to do.
    for (const auto& timer : std::exchange(mStayTimers, {})) timer->Stop();
}

void MorskLib::ReportStayTime() {
    const int64_t stay = stateTime == 0 ? 0 : ComUtil::GetTimeStamp() - stateTime;
    DickDataMgr::Instance()->SendDickData(kStayTimeReport, 0, fmt::format("&staytime={}", stay));
    // Moved on only after the report is sent. If sending throws, the next report also covers this
    // stretch.
    stateTime = ComUtil::GetTimeStamp();
}

int32_t MorskLib::GetTextLeng(const std::string& str, int32_t fontSize, int32_t fontType) {
    return PrepareCommonText(str, fontSize, fontType) ? QDTextExtension::GetTextLeng(*commonText, str) : 0;
}

std::string MorskLib::StripLength(const std::string& str, int32_t width, int32_t fontSize, int32_t fontType) {
    // Takes no text because PrepareCommonText has just put `str` into the component.
    return PrepareCommonText(str, fontSize, fontType) ? QDTextExtension::StripLength(*commonText, width) : "";
}

void MorskLib::CreateCommonText() {
    const auto object = InstantiateCommonText();
    engine::Transform& node = object->GetTransform();
    node.SetParent(&GetTransform());
    // Set after the parent, so the text is measured at a local scale of one whatever scale the
    // resource came with.
    node.localScale = Vec3(1);
    // Without a child of this name `commonText` stays null, and the measuring methods answer 0 and
    // an empty text.
    if (engine::Transform* child = node.Find("Text")) {
        commonText = child->Owner().GetComponent<engine::TextGraphic>();
    }
    // The object serves only for measuring, so it is kept inactive and does not appear on screen.
    object->SetActive(false);
}

// Overwrites the one shared component, so the caller must measure before the next call. The text
// and size are replaced each time, but the style can carry over: after a call with 1, a call with
// 9 still measures in bold.
bool MorskLib::PrepareCommonText(const std::string& str, int32_t fontSize, int32_t fontType) {
    using FontStyle = engine::TextGraphic::FontStyle;
    if (!Exists(commonText)) return false;
    commonText->text = str;
    commonText->fontSize = fontSize;
    const auto style = static_cast<FontStyle>(fontType);
    if (style >= FontStyle::Normal && style <= FontStyle::BoldAndItalic) commonText->fontStyle = style;
    return true;
}

void MorskLib::CallMethod(const std::string& msg) {
    ToScripts::CallBridge("CallMethod", {msg});
}

// The host's text is dropped; the parameter is there because the handlers in OnMessage share one
// signature.
void MorskLib::OnWcNotInstalled(const std::string&) {
    ToScripts::CallBridge("OnWcNotInstalled");
}

void MorskLib::OnWcRespAuth(const std::string& msg) {
    ToScripts::CallBridge("OnWcRespAuth", {msg});
}

void MorskLib::OnWcShareResp(const std::string& msg) {
    ToScripts::CallBridge("OnWcShareResp", {msg});
}

void MorskLib::DoAlipay(const std::string&) {
    ReportNoPayObject();
}

void MorskLib::DoWcPay(const std::string&) {
    ReportNoPayObject();
}

void MorskLib::WcLogin(const std::string&) {
    ReportNoMessagingObject();
}

void MorskLib::WcShare(const std::string&, const std::string&, const std::string&, int32_t) {
    ReportNoMessagingObject();
}

// Answers false besides logging, so a script that asks first learns that the app cannot be used.
bool MorskLib::IsWcAppInstalled() {
    ReportNoMessagingObject();
    return false;
}

}  // namespace felt
