#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Bundle.h"
#include "script/TzLoadLua.h"
#include "script/binding/ScriptLooper.h"
#include "script/binding/ScriptTable.h"

namespace felt {

// The script host: it keeps the scripts' bytes, owns the VM and is the one caller of the entry script, Main.
// A call to the scripts does nothing while there is no VM or Main lacks the function, and throws a
// ScriptError when the script fails. Main thread only.
class LuaMgr : public Object {
public:
    using ScriptMap = std::map<std::string, std::string>;  // from a script's key to its bytes

    // The start-up object, which carries the looper, and the bindings of its floor.
    static inline std::function<engine::Component*()> startUpObject;
    static inline std::function<void(script::ScriptState&)> bindApp;

    // Made on first use.
    static LuaMgr* Instance();

    std::shared_ptr<script::ScriptState> mLua;  // null before StartGame and after OnDestroy

    // Makes the store the VM's source of files.
    void Init();

    // Starts the VM and calls Main.Main. The store must have the binding's bundle and the game's.
    void StartGame();

    void CallMethod(const std::string& module, const std::string& func, const Value::List& args = {});
    void ShowExit();
    void GoToSceneLoginScene();
    void GC();

    // Calls Main.OnDestroy and ends the VM.
    void OnDestroy();

    // What the store and the bundle loader call the bundle at `path`.
    static std::string BundleKey(const std::string& path);

    // Takes a bundle's text assets into the store, in place of those that it gave before, and unloads it.
    // Of two assets with one lower-case name the first stays.
    void AddFile(const std::string& path, engine::Bundle* bundle);

    // From the first bundle that has this key. Nothing, with a warning, when none has; the bundles that gave
    // scripts are then looked at for damage.
    std::optional<std::string> GetLuaFileByte(const std::string& fileName) const;

    // Whether the loaded scripts hold the entry script.
    bool HasEntry() const;

    // For development: adds the script files in and below the folder `luaPath` to `dic`, keyed by their
    // path from `root`.
    void EeditorLoadLuaFile(const std::string& root, const std::string& luaPath, ScriptMap& dic) const;

    // Does nothing; scripts may still call it.
    void ReloadLuaFileToMemory(const std::string& /*dir*/, const std::string& /*filePath*/) {}

private:
    void BindFramework();
    void DisposeVm();

    std::vector<std::pair<std::string, ScriptMap>> mLuaFiles;  // by bundle, in the order of their arrival
    std::unique_ptr<TzLoadLua> mLoader;
    script::ScriptTable mMainLua;
    script::ScriptFunction mCallMethod;
    std::shared_ptr<script::ScriptLooper> mLooper;
};

}  // namespace felt
