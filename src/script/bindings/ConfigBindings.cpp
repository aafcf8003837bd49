#include "core/AppConst.h"
#include "core/log/LoggerManager.h"
#include "net/ReportSwitches.h"
#include "resources/LocalGameCfgData.h"
#include "script/binding/Class.h"

namespace felt::script {
namespace {

void BindAppConst(ScriptState& vm) {
    Table(vm, "AppConst")
        .Constant("GameStartCommon", AppConst::GameStartCommon)
        .Constant("EntrancePackName", AppConst::EntrancePackName)
        .Constant("StartUpSceneName", AppConst::StartUpSceneName)
        .Constant("EntranceName", AppConst::EntranceName)
        .Constant("CutscenesName", AppConst::CutscenesName)
        .Constant("ExtName", AppConst::ExtName)
        .Constant("TestAccount", AppConst::TestAccount)
        .Constant("path", AppConst::path)
        .Variable("GamePackList", &AppConst::GamePackList)
        .Variable("DebugMode", &AppConst::DebugMode)
        .Variable("IsHotUpdate", &AppConst::IsHotUpdate)
        .Variable("IsAnalytics", &AppConst::IsAnalytics)
        .Variable("serverIP", &AppConst::serverIP)
        .Variable("IsPingApp", &AppConst::IsPingApp)
        .Variable("LuaExtNames", &AppConst::LuaExtNames)
        .Variable("DickDataUrl", &AppConst::DickDataUrl)
        .Variable("PingOpenUrl", &AppConst::PingOpenUrl)
        .Variable("PublicIP", &AppConst::PublicIP)
        .Variable("UploadLogUrl", &AppConst::UploadLogUrl)
        .StaticProperty("IpInfoUrl", &AppConst::IpInfoUrl,
                        [](std::string url) { AppConst::IpInfoUrl() = std::move(url); })
        .StaticProperty("WxAppId", &AppConst::WxAppId)
        .StaticProperty("wwwScretkey", &AppConst::wwwScretkey)
        .StaticProperty("GameCfgPath", &AppConst::GameCfgPath)
        .StaticProperty("AppExternalDataPath", &AppConst::AppExternalDataPath)
        .StaticProperty("AppExternalDataPathUrl", &AppConst::AppExternalDataPathUrl)
        .StaticProperty("SourceResPathUrl", &AppConst::SourceResPathUrl)
        .StaticProperty("LuaPath", &AppConst::LuaPath)
        .StaticProperty("ABPath", &AppConst::ABPath)
        .StaticProperty("GetNetworkReachability", &AppConst::GetNetworkReachability)
        .Function("ToValidFileName", &AppConst::ToValidFileName)
        .Function("GetMAC", &AppConst::GetMAC)
        .Function("GetDeviceUniqueIdentifier", &AppConst::GetDeviceUniqueIdentifier)
        .Function("GetIP", &AppConst::GetIP)
        .Function("GetIPAddress", &AppConst::GetIPAddress)
        .Function("SetIsPing", &AppConst::SetIsPing);

    namespace CoreDef = AppConst::CoreDef;
    Table(vm, "AppConst.CoreDef")
        .Constant("READINFOED", CoreDef::READINFOED)
        .Constant("INITHOTUPDATA", CoreDef::INITHOTUPDATA)
        .Constant("INSTALLATIONED", CoreDef::INSTALLATIONED)
        .Constant("DOWNED", CoreDef::DOWNED)
        .Constant("RES_DETECT", CoreDef::RES_DETECT)
        .Constant("LoadLuaFinished", CoreDef::LoadLuaFinished)
        .Constant("StartGame", CoreDef::StartGame)
        .Constant("CfgABName", CoreDef::CfgABName)
        .Constant("CfgAssetName", CoreDef::CfgAssetName)
        .Variable("EditorResCfgPath", &CoreDef::EditorResCfgPath)
        .StaticProperty("CfgExternalFileName", &CoreDef::CfgExternalFileName);
}

void BindLocalGameCfg(ScriptState& vm) {
    using Cfg = LocalGameCfgData;
    Class<Cfg>(vm, "LocalGameCfgData")
        .Constructors<Cfg()>()
        .Constant("CfgIPKey", Cfg::CfgIPKey)
        .Constant("CfgPortKey", Cfg::CfgPortKey)
        .Constant("openLogKEY", Cfg::openLogKEY)
        .Field("version", &Cfg::version)
        .Field("packageName", &Cfg::packageName)
        .Field("varNum", &Cfg::varNum)
        .Field("collectionID", &Cfg::collectionID)
        .Field("platformID", &Cfg::platformID)
        .Field("LanguageID", &Cfg::LanguageID)
        .Field("MainGameID", &Cfg::MainGameID)
        .Field("BrGameID", &Cfg::BrGameID)
        .Field("MttGameID", &Cfg::MttGameID)
        .Field("SngGameID", &Cfg::SngGameID)
        .Field("Url", &Cfg::Url)
        .Field("IP", &Cfg::IP)
        .Field("port", &Cfg::port)
        .Field("BackThemeID", &Cfg::BackThemeID)
        .Field("openLog", &Cfg::openLog)
        .Field("IsHotUpdate", &Cfg::IsHotUpdate)
        .Field("IsAnalytics", &Cfg::IsAnalytics)
        .Field("SpareOSSRoot", &Cfg::SpareOSSRoot)
        .Field("OSSROOT", &Cfg::OSSROOT)
        .Field("HotterPath", &Cfg::HotterPath)
        .Field("SpareHotterPath", &Cfg::SpareHotterPath)
        .Field("FullPackUrl", &Cfg::FullPackUrl)
        .Field("Domain", &Cfg::Domain)
        .Property("OSSCollectionPath", &Cfg::OSSCollectionPath)
        .Property("CollectionIDVerFileName", &Cfg::CollectionIDVerFileName)
        .Property("CollectionIDChildVerFileName", &Cfg::CollectionIDChildVerFileName)
        .Method("OSSResRootPath", &Cfg::OSSResRootPath)
        .Method("RemotelyResUrl", &Cfg::RemotelyResUrl)
        .Method("RemotelyVerUrl", &Cfg::RemotelyVerUrl)
        .Method("Init", &Cfg::Init)
        .Method("SetLog", &Cfg::SetLog);
}

void BindLogger(ScriptState& vm) {
    using LogFrame::LoggerManager;
    Class<LoggerManager, engine::Component>(vm, "LogFrame.LoggerManager")
        .StaticProperty("Instance", &LoggerManager::Instance)
        .Constant("USER_ID_KEY", LoggerManager::USER_ID_KEY)
        .Constant("USER_URL_KEY", LoggerManager::USER_URL_KEY)
        .Constant("USER_VER_KEY", LoggerManager::USER_VER_KEY)
        .Field("isDebug", &LoggerManager::isDebug)
        .Field("isWriteLog", &LoggerManager::isWriteLog)
        .Method("Init", &LoggerManager::Init)
        .Method("PutFileToSever", &LoggerManager::PutFileToSever)
        .Method("SetUserID", &LoggerManager::SetUserID)
        .Method("SetUploadUrl", &LoggerManager::SetUploadUrl)
        .Method("SetUploadVer", &LoggerManager::SetUploadVer)
        .Method("GetUserID", &LoggerManager::GetUserID)
        .Method("GetUploadUrl", &LoggerManager::GetUploadUrl)
        .Method("GetUploadVer", &LoggerManager::GetUploadVer)
        // The stack trace is not written.
        .Method("OnLogCallBack", [](LoggerManager& logger, const std::string& condition, const std::string&,
                                    LogKind type) { logger.OnLogCallBack(condition, type); });
}

}  // namespace

void BindConfig(ScriptState& vm) {
    BindAppConst(vm);
    BindLocalGameCfg(vm);
    BindLogger(vm);
}

}  // namespace felt::script
