/*
 * Loads one named asset through `ResMgr` and records only whether it arrived, not the asset
 * itself.
 */
#include "resources/AutoLoadAsset.h"

#include "resources/ResMgr.h"

namespace felt {

using engine::Asset;

std::shared_ptr<AutoLoadAsset> AutoLoadAsset::Create(std::string assetName, bool startLoad,
                                                     std::function<void()> callBack) {
    auto item = std::make_shared<AutoLoadAsset>();
    item->fileName = std::move(assetName);
    // Without `startLoad` the callback is dropped; it has to be given to `Load` instead.
    if (startLoad) item->Load(std::move(callBack));
    return item;
}

void AutoLoadAsset::Load(std::function<void()> callback) {
    ResMgr::Require().LoadAsset(fileName.value_or(""),
                                [self = Shared(this), callback](const std::shared_ptr<Asset>& asset) {
                                    // Set before the callback, which can thus read the outcome;
                                    // the callback runs after a failure as well.
                                    self->loaded = asset ? kLoaded : kFailed;
                                    if (callback) callback();
                                });
}

}  // namespace felt
