#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/Object.h"

namespace felt {

// Something that a logical scene loads before it is entered: a resource group or one asset.
class ISceneLoad : public Object {
public:
    static constexpr int kFailed = -1;
    static constexpr int kNotLoaded = 0;
    static constexpr int kLoaded = 1;

    // Unset for a group, which has no file name of its own; a script sees nil.
    std::optional<std::string> fileName;
    int loaded = kNotLoaded;

    virtual bool IsKeepInMemory() const = 0;
    virtual void SetKeepInMemory(bool keep) = 0;

    // Sets `loaded` when it is done, and then calls `callback`, which may be empty.
    virtual void Load(std::function<void()> callback) = 0;
};

}  // namespace felt
