#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/ISceneLoad.h"

namespace felt {

// The load item of one asset. A load under way holds it. Main thread only.
class AutoLoadAsset : public ISceneLoad {
public:
    static std::shared_ptr<AutoLoadAsset> Create(std::string assetName, bool startLoad = false,
                                                 std::function<void()> callBack = nullptr);

    bool IsKeepInMemory() const override { return isKeepInMemory; }
    void SetKeepInMemory(bool keep) override { isKeepInMemory = keep; }
    void Load(std::function<void()> callback) override;

private:
    bool isKeepInMemory = false;
};

}  // namespace felt
