#include "core/AppConst.h"

#include "base/LogStream.h"
#include "base/Text.h"
#include "core/IOSIDFV.h"
#include "engine/system/Application.h"
#include "engine/system/Host.h"
#include "engine/system/Settings.h"
#include "engine/web/Dns.h"

namespace felt::AppConst {

using namespace engine;

std::string WxAppId() {
    return Settings::GetText("AppConst", "WxAppId");
}

std::string wwwScretkey() {
    return Settings::GetText("AppConst", "wwwScretkey");
}

std::string& IpInfoUrl() {
    static std::string url = Settings::GetText("AppConst", "IpInfoUrl");
    return url;
}

const std::string& AppExternalDataPath() {
    return Application::PersistentDataPath();
}

std::string AppExternalDataPathUrl() {
    return "file://" + AppExternalDataPath();
}

const std::string& SourceResPathUrl() {
    return Application::PackagedDataPath();
}

std::string GameCfgPath() {
    return std::string(path) + "GameScenePack/gamecfg/defaultres.json";
}

std::string LuaPath() {
    return Application::AppPath() + "/../Lua";
}

std::string ABPath() {
    return Application::AppPath() + "/AB";
}

std::string ToValidFileName(const std::string& rootPath, const std::string& fileName) {
    std::string key = Text::ToLower(Text::ReplaceAll(fileName, "\\", "/"));
    key = Text::ReplaceAll(key, Text::ToLower(rootPath) + "/", "");
    key = Text::ReplaceAll(key, "/", "_");
    return key.substr(0, key.rfind('.'));
}

std::string GetMAC() {
    std::string mac;
    Guarded([&] {
        const auto utils = Host::CurrentActivity()->Call("GetSDKUtilsInstance").AsObject<HostObject>();
        if (utils) mac = utils->Call("getMac").AsText();
    });
    return mac;
}

std::string GetDeviceUniqueIdentifier() {
    if (IOSIDFV::kIsIPhoneBuild) return IOSIDFV::GetiosIDFV();
    const std::string id = Device::UniqueIdentifier();
    return id == Device::kNoIdentifier ? GetMAC() : id;
}

std::string GetIP() {
    try {
        for (const std::string& address : Dns::Resolve(Dns::HostName())) {
            if (Dns::IsIPv4(address)) return address;
        }
    } catch (const std::exception&) {
        // A device whose own name does not resolve has no address to tell.
    }
    return "0.0.0.0";
}

std::string GetIPAddress() {
    return GetIP();  // which is never empty, so there is nothing to fall back from
}

std::string CoreDef::CfgExternalFileName() {
    return AppExternalDataPath() + "/" + CfgABName;
}

}  // namespace felt::AppConst
