#pragma once

#include <optional>
#include <string>

namespace felt::script {

// Where the VM gets every file that it runs and every module that it requires. Main thread only.
class ScriptFileLoader {
public:
    ScriptFileLoader() = default;
    ScriptFileLoader(const ScriptFileLoader&) = delete;
    ScriptFileLoader& operator=(const ScriptFileLoader&) = delete;
    virtual ~ScriptFileLoader();

    // The one that is installed, or null.
    static ScriptFileLoader* Instance() { return sInstance; }

    // The source or precompiled chunk of a name such as "game/rule.lua"; nothing when there is none.
    virtual std::optional<std::string> ReadFile(const std::string& fileName) = 0;

protected:
    // Until its end, or until another one is installed.
    void Install() { sInstance = this; }

private:
    static inline ScriptFileLoader* sInstance = nullptr;
};

inline ScriptFileLoader::~ScriptFileLoader() {
    if (sInstance == this) sInstance = nullptr;
}

}  // namespace felt::script
