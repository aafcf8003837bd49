#include "resources/LocalGameCfgData.h"

#include "base/Json.h"
#include "core/AppConst.h"
#include "core/log/Log.h"
#include "engine/assets/BuiltIn.h"
#include "engine/scene/Scene.h"
#include "engine/system/Application.h"
#include "engine/system/Prefs.h"

namespace felt {
namespace {

namespace Prefs = engine::Prefs;

constexpr int kReportFromWarnings = 3;
constexpr int kReportFromErrors = 5;

std::string DevicePairs() {
    return "&ip=" + AppConst::GetIPAddress() + "&device=" + AppConst::GetDeviceUniqueIdentifier();
}

}  // namespace

std::shared_ptr<LocalGameCfgData> LocalGameCfgData::LoadPackaged() {
    static std::shared_ptr<LocalGameCfgData> packaged;
    if (packaged) return packaged;
    try {
        const auto asset = engine::BuiltIn::LoadText("gamecfg");
        if (asset) packaged = Json::ReadRecord<std::shared_ptr<LocalGameCfgData>>(asset->bytes);
        return packaged;
    } catch (const Error& error) {
        throw Error("{}/gamecfg.json: {}", engine::Application::BuiltInPath(), error.what());
    }
}

std::string LocalGameCfgData::OSSCollectionPath() const {
    return fmt::format("{}/{}", OSSROOT, collectionID);
}

std::string LocalGameCfgData::CollectionIDVerFileName() const {
    return fmt::format("{}ver.txt", collectionID);
}

std::string LocalGameCfgData::CollectionIDChildVerFileName() const {
    return fmt::format("{}cver.txt", collectionID);
}

std::string LocalGameCfgData::OSSResRootPath(int32_t _chanelType, bool isOss) const {
    return fmt::format("{}/{}/{}", isOss ? OSSROOT : SpareOSSRoot, collectionID, _chanelType);
}

std::string LocalGameCfgData::RemotelyResUrl(bool isSpare) const {
    return fmt::format("{}?m=Client&a=getVersionUpdateInfo&platform_id={}&package_id={}&version_num={}{}",
                       isSpare ? SpareHotterPath : HotterPath, platformID, collectionID, varNum,
                       DevicePairs());
}

std::string LocalGameCfgData::RemotelyVerUrl(int32_t rlyVarNum) const {
    return fmt::format(
        "{}?m=Client&a=getVersionInfo&f=up_config&platform_id={}&package_id={}&version_num={}&language={}{}",
        HotterPath, platformID, collectionID, rlyVarNum, languageId ? languageId() : "", DevicePairs());
}

std::string LocalGameCfgData::WebApiUrl(const std::string& path) const {
    const bool cutSlash = Url.size() > 1 && Url.ends_with('/');
    return Url.substr(0, Url.size() - cutSlash) + path;
}

void LocalGameCfgData::Init() {
    if (Prefs::HasKey(openLogKEY)) {
        openLog = Prefs::GetInt(openLogKEY) == 1;
    } else {
        StoreLogSwitch();
    }
    IP = Prefs::GetString(CfgIPKey, IP);
    port = Prefs::GetInt(CfgPortKey, port);
}

void LocalGameCfgData::SetLog(bool isopen) {
    Log::Debug("--->>>LocalGameCfgData:SetLog");
    openLog = isopen;
    StoreLogSwitch();
    if (!engine::Application::kIsEditor && setCrashReportLevel) {
        setCrashReportLevel(openLog ? kReportFromErrors : kReportFromWarnings);
    }
    const auto core = engine::Scene::Find(kCoreObjectName);
    if (auto* viewer = core ? core->GetTransform().Find(kLogViewerName) : nullptr) {
        viewer->Owner().SetActive(openLog);
    }
}

void LocalGameCfgData::StoreLogSwitch() const {
    Prefs::SetInt(openLogKEY, openLog ? 1 : 0);
    Prefs::Save();
}

}  // namespace felt
