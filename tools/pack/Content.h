#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Zip.h"
#include "resources/LocalGameCfgData.h"
#include "resources/ResCfg.h"

namespace felt::pack {

// A content folder, read whole and checked.
struct Content {
    // Throws an error that names the file at fault.
    static Content Read(const std::string& folder);

    std::shared_ptr<LocalGameCfgData> gameCfg;
    std::shared_ptr<ResCfg> resCfg;                                // with its bundle names in lower case
    std::map<std::string, std::vector<engine::ZipEntry>> bundles;  // by name, in lower case
    std::map<std::string, std::string> builtIn;                    // bytes by path
};

// The bundles without which no script runs, whatever the resource configuration says.
constexpr const char* kConfigBundle = "gamecfg";
constexpr const char* kBindingBundle = "bindingscripts";
constexpr const char* kScriptBundle = "duruzedeve";

}  // namespace felt::pack
