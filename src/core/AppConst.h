#pragma once

#include <string>
#include <vector>

#include "engine/system/Device.h"

// Names, paths and switches that every floor reads. The variables belong to the main thread.
namespace felt::AppConst {

inline std::vector<std::string> GamePackList = {"GamePack", "GamePublicPack", "GameScenePack"};
constexpr const char* GameStartCommon = "GameStartComPack";
constexpr const char* EntrancePackName = "LoadingScenePack";
constexpr const char* StartUpSceneName = "StartUp";
constexpr const char* EntranceName = "entrance";
constexpr const char* CutscenesName = "cutscenes";
constexpr const char* ExtName = ".bytes";
constexpr const char* TestAccount = "Uv491";
inline std::vector<std::string> LuaExtNames = {".lua", ".spb"};

// Settled by the start-up object before any manager reads them.
inline bool DebugMode = true;
inline bool IsHotUpdate = true;
inline bool IsAnalytics = true;

inline bool IsPingApp = false;
inline std::string serverIP;
inline std::string PublicIP;  // empty until the look-up has answered

// Paths below the root of the web API.
inline std::string DickDataUrl = "/quorvane/Application/api.qo.php?m=Client&a=clickdata";
inline std::string PingOpenUrl =
    "/quorvane/Application/api.qo.php?m=Client&a=commonFunc&f=switch_fpsrate_ping";
inline std::string UploadLogUrl = "/quorvane/Application/api.qo.php?m=Client&a=uploadPlayLogs&f=upload";

// Settings of the build. Any thread.
std::string WxAppId();
std::string wwwScretkey();

// Starts as the setting of that name.
std::string& IpInfoUrl();

// The persistent data folder, the same as a "file://" address, and the packaged data folder. Any thread.
const std::string& AppExternalDataPath();
std::string AppExternalDataPathUrl();
const std::string& SourceResPathUrl();

// The layout of a development checkout.
constexpr const char* path = "";
std::string GameCfgPath();
std::string LuaPath();
std::string ABPath();

inline int GetNetworkReachability() {
    return static_cast<int>(engine::Device::NetworkReachability());
}

// The key of a script file in the script store: "Net\Login.LUA" below `rootPath` becomes "net_login".
std::string ToValidFileName(const std::string& rootPath, const std::string& fileName);

// None of these fails: the hardware address and the id fall back to "", the IP address to "0.0.0.0".
std::string GetMAC();
std::string GetDeviceUniqueIdentifier();
std::string GetIP();
std::string GetIPAddress();

// The steps of the entrance flow, which are events on SceneMgr, and the configuration's files.
namespace CoreDef {

constexpr const char* READINFOED = "READINFOED";
constexpr const char* INITHOTUPDATA = "INITHOTUPDATA";
constexpr const char* INSTALLATIONED = "CHECHINSTALLATION";
constexpr const char* DOWNED = "CHECKDOWN";
constexpr const char* RES_DETECT = "RES_DETECT";
constexpr const char* LoadLuaFinished = "LOADLUAFINISHED";
constexpr const char* StartGame = "StartGame";
constexpr const char* CfgABName = "gamecfg.bytes";
constexpr const char* CfgAssetName = "defaultres.json";
inline std::string EditorResCfgPath = "Assets/AB/GameScenePack/gamecfg/defaultres.json";

std::string CfgExternalFileName();

}  // namespace CoreDef

}  // namespace felt::AppConst
