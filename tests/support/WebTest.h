#pragma once

#include <filesystem>

#include "base/Json.h"
#include "core/AppConst.h"
#include "resources/ABMgr.h"
#include "resources/GameCfgMgr.h"
#include "resources/ResMgr.h"
#include "server/Server.h"
#include "support/EngineTest.h"

namespace felt::test {

// An engine whose settings and local configuration point at a back end of its own, with the bundle loader
// and the asset cache. The back end serves "storage/" of `folder`. For the floors from net/ up.
class WebTest : public EngineTest {
public:
    static constexpr const char* kSigningKey = "0123456789abcdefghij";

    WebTest() {
        Configure(Json::Write(Settings()));
        AppConst::DebugMode = false;
        const auto cfg = GameCfgMgr::Instance()->localGameCfg = std::make_shared<LocalGameCfgData>();
        cfg->Url = server.ApiUrl();
        cfg->OSSROOT = server.StorageUrl();
        Add<ABMgr>();
        Add<ResMgr>();
    }

    // What it was configured with; a start for a test that needs more.
    Value Settings() const {
        return Value::Map{
            {"AppConst", Value::Map{{"wwwScretkey", kSigningKey}, {"IpInfoUrl", server.IpInfoUrl()}}}};
    }

    // Runs frames until the back end has got `count` requests whose target contains `part`, and returns the
    // last of those.
    server::Request AwaitRequest(std::string_view part, size_t count = 1) {
        if (!RunUntil([&] { return web.Requests(part).size() >= count; })) {
            throw Error("no request for {}", part);
        }
        return web.Requests(part)[count - 1];
    }

    // The bytes written so far beside `file` in its folder: what a transfer to it has on disk meanwhile.
    static uintmax_t BytesBeside(const std::string& file) {
        namespace fs = std::filesystem;
        uintmax_t bytes = 0;
        std::error_code ignored;
        for (const auto& entry : fs::directory_iterator(fs::path(file).parent_path(), ignored)) {
            if (entry.path() != fs::path(file) && entry.is_regular_file()) bytes += entry.file_size();
        }
        return bytes;
    }

    server::Server server{{.signingKey = kSigningKey, .storageFolder = folder / "storage"}};
    server::WebServer& web = server.Web();
};

}  // namespace felt::test
