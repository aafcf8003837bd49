#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "base/Object.h"

namespace felt {

// The configuration that ships inside the installed app. The update flow replaces the version and the
// addresses at run time. Main thread only.
class LocalGameCfgData : public Object {
public:
    // Preferences that override `IP`, `port` and `openLog`.
    static constexpr const char* CfgIPKey = "CfgIP";
    static constexpr const char* CfgPortKey = "CfgPort";
    static constexpr const char* openLogKEY = "openLog";

    // The start-up object, and the log viewer among its children.
    static constexpr const char* kCoreObjectName = "GameCore";
    static constexpr const char* kLogViewerName = "LogViewer";

    // The language of the update texts, and the level from which the crash-report SDK reports by itself.
    static inline std::function<std::string()> languageId;
    static inline std::function<void(int level)> setCrashReportLevel;

    // The built-in resource "gamecfg": one record, shared by every caller, that keeps its changes.
    // Null when the app has none; throws when it does not read.
    static std::shared_ptr<LocalGameCfgData> LoadPackaged();

    std::string version = "1.0.0";
    std::string packageName = "com.quorvane.texas";
    int32_t varNum = 10000;    // the number of the installed resources' version
    int32_t collectionID = 1;  // the package id
    int32_t platformID = 10003;
    std::string LanguageID = "language_EN";
    int32_t MainGameID = 0;
    int32_t BrGameID = 0;
    int32_t MttGameID = 0;
    int32_t SngGameID = 0;
    std::string Url = "http://127.0.0.1/";  // the web API
    std::string IP = "127.0.0.1";           // the game server
    int32_t port = 5522;
    std::string BackThemeID = "Main";
    bool openLog = true;
    bool IsHotUpdate = true;
    bool IsAnalytics = true;
    std::string SpareOSSRoot;
    std::string OSSROOT = "https://127.0.0.1/storage";
    std::string HotterPath = "http://127.0.0.1/poker/gameconf/application/getVersionUpdateInfo.php";
    std::string SpareHotterPath = HotterPath;
    std::string FullPackUrl;
    std::string Domain = "127.0.0.1";  // tells the main version server's address from the spare one's

    void Fields(auto&& field) {
        field("version", version);
        field("packageName", packageName);
        field("varNum", varNum);
        field("collectionID", collectionID);
        field("platformID", platformID);
        field("LanguageID", LanguageID);
        field("MainGameID", MainGameID);
        field("BrGameID", BrGameID);
        field("MttGameID", MttGameID);
        field("SngGameID", SngGameID);
        field("Url", Url);
        field("IP", IP);
        field("port", port);
        field("BackThemeID", BackThemeID);
        field("openLog", openLog);
        field("IsHotUpdate", IsHotUpdate);
        field("IsAnalytics", IsAnalytics);
        field("SpareOSSRoot", SpareOSSRoot);
        field("OSSROOT", OSSROOT);
        field("HotterPath", HotterPath);
        field("SpareHotterPath", SpareHotterPath);
        field("FullPackUrl", FullPackUrl);
        field("Domain", Domain);
    }

    std::string OSSCollectionPath() const;
    std::string CollectionIDVerFileName() const;
    std::string CollectionIDChildVerFileName() const;

    // The storage root of one version number, on the main storage or on the spare one.
    std::string OSSResRootPath(int32_t _chanelType, bool isOss) const;

    // The addresses of the version request and of one version's update texts.
    std::string RemotelyResUrl(bool isSpare) const;
    std::string RemotelyVerUrl(int32_t rlyVarNum) const;

    // The address of a path of the web API, such as AppConst::DickDataUrl.
    std::string WebApiUrl(const std::string& path) const;

    // Applies the preferences.
    void Init();

    // Stores the log switch, and sets the crash reports and the log viewer to match.
    void SetLog(bool isopen);

private:
    void StoreLogSwitch() const;
};

}  // namespace felt
