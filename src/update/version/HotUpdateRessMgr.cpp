// The version request and the device's file list. The offers are in HotUpdateOffers.cpp.

#include "update/version/HotUpdateRessMgr.h"

#include <algorithm>
#include <limits>

#include "base/Files.h"
#include "base/Text.h"
#include "core/AppConst.h"
#include "core/SystemUtil.h"
#include "core/log/Log.h"
#include "engine/system/Application.h"
#include "engine/system/Device.h"
#include "engine/system/Prefs.h"
#include "engine/system/Settings.h"
#include "net/DickDataMgr.h"
#include "net/WebUtil.h"
#include "update/LocalConfig.h"
#include "update/screens/LoadingUI.h"

namespace felt {
namespace {

using namespace engine;

constexpr int kVersionTimeout = 8;
constexpr int kServerNodeTimeout = 15;

// A version reply lists the offered versions and a few address sets: some hundred bytes each, and rarely
// more than a few dozen of them.
constexpr ComUtil::ReplyLimit kVersionReply{4 << 20};

enum Report : int32_t {
    kRequestBegins = 300,
    kMainServerAnswered = 329,
    kMainServerFailed = 330,
    kOtherServerAnswered = 331,
    kOtherServerFailed = 332,
};

constexpr int32_t kUnusable = -1;
constexpr int32_t kNothingToApply = 0;

void Send(Report report) {
    DickDataMgr::Instance()->SendDickData(report);
}

std::string PersistentPath(const std::string& fileName) {
    return Files::PathInside(Application::PersistentDataPath(), fileName);
}

}  // namespace

HotUpdateRessMgr::HotUpdateRessMgr() : Domain(Settings::GetText("HotUpdateRessMgr", "Domain")) {}

HotUpdateRessMgr* HotUpdateRessMgr::Instance() {
    static const auto mIns = std::make_shared<HotUpdateRessMgr>();
    return mIns.get();
}

void HotUpdateRessMgr::Init(Action callBack, bool isRetry) {
    LocalGameCfgData& config = LocalConfig();
    Domain = config.Domain;
    if (!isRetry) Send(kRequestBegins);
    if (!AppConst::IsHotUpdate || Device::NetworkReachability() == Device::Reachability::NotReachable) {
        return RefreshLocalVerInfo(callBack);
    }
    if (++LoadNum > Max_Request_Count) {
        LoadNum = 0;
        return RefreshLocalVerInfo(callBack);
    }

    RefreshLocalVerInfo();
    varNum = config.varNum = std::max(verInfo->verNum, config.varNum);
    const std::string url = config.RemotelyResUrl(LoadNum == Max_Request_Count);
    const auto onReply = [this, url, callBack](const std::string& text, const std::string& error) {
        OnVersionReply(url, text, error, callBack);
    };
    ComUtil::RequestText(url, nullptr, onReply, kVersionTimeout, kVersionReply);
}

void HotUpdateRessMgr::OnVersionReply(const std::string& url, const std::string& text,
                                      const std::string& error, const Action& callBack) {
    const bool isMainServer = Text::Contains(url, Domain);
    if (!error.empty()) Send(isMainServer ? kMainServerFailed : kOtherServerFailed);
    if (ParseVersionInfo(text) < 0) return Init(callBack, true);

    IsUpdateServerNode = true;
    RefreshLocalVerInfo(callBack);
    Send(isMainServer ? kMainServerAnswered : kOtherServerAnswered);
}

int32_t HotUpdateRessMgr::ParseVersionInfo(const std::string& verText) {
    if (verText.empty()) {
        LogStream::Message("返回错误！！！verText==null or verText = 空");
        return kUnusable;
    }
    if (!ReadReply(verText) || !ApplyAddresses()) return kUnusable;

    const auto choice = allinfo->Choose(LocalConfig().varNum);
    if (!choice.version) return kNothingToApply;
    downLoadInfo = choice.version;
    updateGameType = choice.type;
    return static_cast<int32_t>(updateGameType);
}

bool HotUpdateRessMgr::ReadReply(const std::string& text) {
    try {
        allinfo = RemotelyVersionInfo::Parse(text);
        return true;
    } catch (const Error& error) {
        Log::Error("解析异常：更新失败！！！");
        Log::Warning(error.what());
        return false;
    }
}

bool HotUpdateRessMgr::ApplyAddresses() {
    if (!allinfo->address_list) {
        Log::Error("获取网络配置表失败！！！");
        return false;
    }
    allinfo->address_list->InitData(LocalConfig());
    return true;
}

void HotUpdateRessMgr::LoginUpdate(const std::function<void(int32_t)>& callback, const std::string& message) {
    int32_t result = kUnusable;
    if (!message.empty()) {
        const std::string text = Text::Decode(message);
        result = text.empty() ? kNothingToApply : ParseVersionInfo(text);
    }
    if (callback) callback(result);
}

void HotUpdateRessMgr::UpdateServerNodes(std::function<void(bool)> callback, bool isShowLoad) {
    if (!AppConst::IsHotUpdate) return;
    if (isShowLoad) LoadingUI::Instance()->ShowCheckingStep("CheckServerNode");
    const auto onReply = [this, callback, isShowLoad](const std::string& text) {
        if (isShowLoad) LoadingUI::Instance()->HideChecking();
        if (text.empty()) return;
        const bool applied = ReadReply(text) && ApplyAddresses();
        if (applied) IsUpdateServerNode = true;
        if (callback) callback(applied);
    };
    ComUtil::RequestText(LocalConfig().RemotelyResUrl(false), nullptr, ComUtil::WithoutError(onReply),
                         kServerNodeTimeout, kVersionReply);
}

std::shared_ptr<VerInfo> HotUpdateRessMgr::GetLocalVerInfo() const {
    const std::string path = PersistentPath(LocalConfig().CollectionIDVerFileName());
    auto list = std::make_shared<VerInfo>();
    list->ver = VerInfo::kNoVersion;
    try {
        if (Files::IsFile(path)) list = VerInfo::Parse(Files::Read(path));
    } catch (const Error& error) {
        Log::Error(fmt::format("{} does not read: {}", path, error.what()));
    }
    list->verName = Files::Stem(path);
    return list;
}

void HotUpdateRessMgr::RefreshLocalVerInfo(const Action& callBack) {
    verInfo = GetLocalVerInfo();
    if (callBack) callBack();
}

std::shared_ptr<HotUpdateRessMgr::RemotelyInfo> HotUpdateRessMgr::HeldVersion() const {
    // The numbers inside a remote list need not be those of its offer, which name the root.
    const auto saved = GetLocalVerInfo();
    if (downLoadInfo && updateGameType != UpdateGameType::WholePackage &&
        downLoadInfo->version_num == saved->verNum) {
        return downLoadInfo;
    }
    const VerInfo& list = verInfo ? *verInfo : *saved;
    auto held = std::make_shared<RemotelyInfo>();
    held->version_num = list.verNum;
    held->version = list.ver;
    return held;
}

void HotUpdateRessMgr::Save(DecompressionOrDownInfo& info, bool saveVer, bool bIsDownFile) {
    Write(info, saveVer, bIsDownFile, Files::FolderSync::Now);
}

void HotUpdateRessMgr::SaveAfterFile(DecompressionOrDownInfo& info) {
    Write(info, false, false, Files::FolderSync::Later);
}

void HotUpdateRessMgr::Write(DecompressionOrDownInfo& info, bool saveVer, bool bIsDownFile,
                             Files::FolderSync folderSync) {
    const bool isFirst = info.comparisonInfo && info.comparisonInfo->flag == HotUpdateType::First;
    const auto local = info.localVer;
    const auto other = info.remoteVer;
    if (!local || (!other && (saveVer || isFirst))) throw Error("there is no file list to save");

    if (saveVer || isFirst) {
        other->verName = local->verName;
        local->verNum = other->verNum;
        local->ver = other->ver;
    }
    if (saveVer) {
        if (downLoadInfo && bIsDownFile) local->verNum = downLoadInfo->version_num;
        local->baleGameID = other->baleGameID;
        local->TakeChildGameFilesOf(*other);
        verInfo = other;
        Prefs::SetInt(CHANEL_TYPE_KEY, other->verNum);
    } else if (isFirst) {
        info.localVer = other;
    }
    Files::Replace(PersistentPath(local->FileName()), info.localVer->ToString(), folderSync);
}

void HotUpdateRessMgr::HotUpdateDick(int32_t type, PhpUpdateGameType updateType, int64_t uid) {
    std::string url;
    Guarded([&] {
        const LocalGameCfgData& config = LocalConfig();
        url = fmt::format("{}&type={}&device={}&version={}&uid={}", config.WebApiUrl(AppConst::DickDataUrl),
                          type, AppConst::GetDeviceUniqueIdentifier(), config.version, uid);
        if (updateType != PhpUpdateGameType::None) {
            url += fmt::format("&update_type={}", static_cast<int32_t>(updateType));
        }
    });
    ComUtil::RequestText(url, nullptr, nullptr, ComUtil::kWebTimeout, ComUtil::kTrackingReply);
    Log::LogFormat("--->>>HotUpdateDick|dickUrl={0}", url);
}

PhpUpdateGameType HotUpdateRessMgr::GetPhpUpdateGameType(UpdateGameType gameType, bool isForce) const {
    switch (gameType) {
        case UpdateGameType::Optional:
            return PhpUpdateGameType::Optional;
        case UpdateGameType::Silent:
            return PhpUpdateGameType::Silent;
        case UpdateGameType::Increment:
            return PhpUpdateGameType::Increment;
        case UpdateGameType::WholePackage:
            return isForce ? PhpUpdateGameType::WholeForce : PhpUpdateGameType::WholeNoForce;
        default:
            return PhpUpdateGameType::None;
    }
}

PhpUpdateGameType HotUpdateRessMgr::GetCurPhpUpdateGameType() const {
    return GetPhpUpdateGameType(updateGameType, mIsWholeForce);
}

void HotUpdateRessMgr::AddPlayerPrefsCount(const std::string& key) {
    const int32_t count = Prefs::GetInt(key);
    if (count < std::numeric_limits<int32_t>::max()) Prefs::SetInt(key, count + 1);
}

int64_t HotUpdateRessMgr::GetTimeStamp() {
    return ComUtil::GetTimeStamp();
}

}  // namespace felt
