#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "base/Error.h"
#include "script/binding/ClassRegistry.h"
#include "script/binding/ObjectTable.h"
#include "script/binding/ScriptRef.h"
#include "script/binding/Stack.h"

namespace felt::script {

class ScriptTable;

// An error of a script, with its file, line and traceback in the text.
class ScriptError : public Error {
public:
    using Error::Error;
};

// The Lua VM. There is at most one at a time, and it belongs to the thread that made it.
//
// A Lua error never unwinds the framework's frames: it arrives in C++ as a ScriptError.
class ScriptState : public Object {
public:
    using ModuleOpener = int (*)(lua_State*);

    static constexpr const char* kBootstrapFile = "BindingBootstrap.lua";

    // Whether `print` reaches the log.
    static inline bool logsPrints = true;

    // Throws while there is another.
    ScriptState();
    ~ScriptState() override;

    // Runs the bootstrap script, which the file loader must have.
    void Start();

    // Opens a native module, so that `require(name)` gives it.
    void OpenModule(const char* name, ModuleOpener open);

    // Makes what has been bound visible to the scripts.
    void Publish();

    // Each throws a ScriptError when the file is missing or the script fails.
    void DoFile(const std::string& fileName);
    Value DoString(const std::string& source, const std::string& chunkName);
    ScriptTable Require(const std::string& moduleName);

    ScriptTable Globals();

    // A full collection, which also lets go of the objects that only garbage held.
    void Collect();

    // Lets go of the objects whose script values the collector has freed by itself.
    void ReleaseCollected();

    // From here on nothing calls the scripts. A script that is running runs to its end first.
    void Dispose();

    // Runs `action` on an empty Lua stack, where it may do anything. False, and nothing done, without a VM.
    static bool Protected(StackAction action);

    // For the rest of the binding layer.
    static constexpr unsigned kNoEra = 0;
    static ScriptState* Current() { return sCurrent; }
    static unsigned Era() { return sEra; }  // each VM has its own
    static bool IsOwnThread();
    ClassRegistry& Classes() { return mClasses; }
    ObjectTable& Objects() { return mObjects; }
    ScriptRef::Pool& Refs() { return mRefs; }
    lua_State* IdleThread() const { return mThreads[mDepth]; }

private:
    void Run(StackAction action);
    void Close();

    static inline ScriptState* sCurrent = nullptr;
    static inline std::atomic<unsigned> sEra = kNoEra;

    ObjectTable mObjects;
    ClassRegistry mClasses;
    ScriptRef::Pool mRefs;
    // A call from C++ gets a Lua thread by its depth, so it never meets a stack that a script has filled.
    std::vector<lua_State*> mThreads;
    size_t mDepth = 0;
    // Indexes into the registry.
    int mErrorHandler = 0;
    int mTrampoline = 0;
    int mClassBuilder = 0;
    std::shared_ptr<ScriptState> mHeldUntilClosed;
};

namespace Stack {

inline Object* ToObject(lua_State* L, int index) {
    const void* const userdata = lua_touserdata(L, index);
    if (!userdata || lua_objlen(L, index) != sizeof(ObjectTable::Handle)) return nullptr;
    return ScriptState::Current()->Objects().At(userdata);
}

inline void* ReadObject(lua_State* L, int index, ClassKey& key) {
    Object* const object = ToObject(L, index);
    void* const cast = object ? key.Cast(*object) : nullptr;
    if (!cast || !object->IsAlive()) RefuseObject(L, index, key, cast != nullptr);
    return cast;
}

}  // namespace Stack

}  // namespace felt::script
