#pragma once

#include <optional>
#include <string>
#include <vector>

namespace felt::script {

// Where the VM gets every file that it runs and every module that it requires. The loader that was made
// last is the one that is asked, until its end. Main thread only.
class ScriptFileLoader {
public:
    explicit ScriptFileLoader(std::vector<std::string> folders = {});
    ScriptFileLoader(const ScriptFileLoader&) = delete;
    ScriptFileLoader& operator=(const ScriptFileLoader&) = delete;
    virtual ~ScriptFileLoader();

    // Null when there is none.
    static ScriptFileLoader* Instance() { return sInstance; }

    // The source or precompiled chunk of a name such as "game/rule.lua"; nothing when there is none.
    // This one takes it from the first folder that has it.
    virtual std::optional<std::string> ReadFile(const std::string& fileName);

private:
    static inline ScriptFileLoader* sInstance = nullptr;

    std::vector<std::string> mFolders;
};

}  // namespace felt::script
