#include "core/SceneLoadTask.h"

#include "base/Error.h"
#include "core/SceneBase.h"

namespace felt {

SceneLoadTask::SceneLoadTask(const std::string& assetName, bool /*isKeepInMemory*/) {
    if (SceneBase::services.makeLoadItem) loadType = SceneBase::services.makeLoadItem(assetName);
    if (!loadType) throw Error("nothing can load {}", assetName);
    // A group has no file name of its own, and the failure text must say what failed.
    loadType->fileName = assetName;
}

void SceneLoadTask::OnExecute() {
    Rest();
    loadType->Load(nullptr);
}

}  // namespace felt
