/*
 * Asks the bundle loader for a script bundle, hands it to LuaMgr's store when it arrives, and only
 * then reports the task as finished.
 */
#include "script/LoadLuaABTask.h"

#include "core/log/Log.h"
#include "resources/ABMgr.h"
#include "script/LuaMgr.h"

namespace felt {

void LoadLuaABTask::OnExecute() {
    ABMgr::Require().LoadAB(LuaMgr::BundleKey(abName), Bind(this, &LoadLuaABTask::OnLoaded), false, true);
}

std::string LoadLuaABTask::FailureInfo() {
    Log::Error("加载资源失败 abName=" + abName);
    return "加载资源失败:" + abName;
}

void LoadLuaABTask::OnLoaded(const std::shared_ptr<engine::Bundle>& bundle) {
    if (!bundle) {
        mIsFailure = true;
        return Log::Error("加载资源失败 无法加载AB abName=" + abName);
    }
    Log::Warning("加载到 资源  " + abName);
    ab = bundle;
    // The scripts are stored before the flag is set, so whoever sees the task finished can already
    // load them.
    LuaMgr::Instance()->AddFile(abName, bundle.get());
    mIsFinished = true;
}

}  // namespace felt
