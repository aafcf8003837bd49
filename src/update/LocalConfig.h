#pragma once

#include "base/Error.h"
#include "resources/GameCfgMgr.h"
#include "resources/LocalGameCfgData.h"

namespace felt {

// The local game configuration. Throws when it is not loaded, as after a script's `GameCfgMgr::Clean`.
inline LocalGameCfgData& LocalConfig() {
    const auto& config = GameCfgMgr::Instance()->localGameCfg;
    if (!config) throw Error("the local game configuration is not loaded");
    return *config;
}

}  // namespace felt
