/*
 * Makes, enters and ends the Lua VM. Work on the scripts goes through Protected, which checks for
 * a VM and for the thread, and then Run, which picks the Lua thread of the current depth and calls
 * the action under lua_pcall through Trampoline. A C++ exception crosses that call in
 * ProtectedCall::failure, while a Lua error comes out as a ScriptError. Start has to come before
 * Publish, which needs the class builder that Start keeps.
 */
#include "script/binding/ScriptState.h"

#include <lua.hpp>
#include <utility>

#include "base/LogStream.h"
#include "base/ScopeExit.h"
#include "script/binding/ScriptFileLoader.h"
#include "script/binding/ScriptSandbox.h"
#include "script/binding/ScriptTable.h"

namespace felt::script {
namespace {

// The VM does not bound calls that nest through C++, and the C stack is finite.
constexpr size_t kMaxDepth = 100;

// An object that goes may free a table that held the next one.
constexpr int kMaxCollections = 16;

thread_local bool sIsOwnThread = false;
// Raised before use, so the first VM gets era 1, the next one 2, and 0 stays free for kNoEra. A
// reference of era 1 is then stale under the second VM.
unsigned sErasBegun = 0;

struct ProtectedCall {
    StackAction action;
    std::exception_ptr failure;
};

// Set just before the call and taken first thing in Trampoline, so a nested Run can set its own.
ProtectedCall* sEntering = nullptr;

// A script can find this function on its stack, and call it when no call is entering.
int Trampoline(lua_State* L) {
    ProtectedCall* const call = std::exchange(sEntering, nullptr);
    if (!call) return 0;
    try {
        call->action(L);
    } catch (const std::exception&) {
        // Held until lua_pcall has returned, so the exception keeps its type and does not unwind
        // through Lua's frames.
        call->failure = std::current_exception();
    }
    return 0;
}

int AddTraceback(lua_State* L) {
    if (!lua_isstring(L, 1) && luaL_callmeta(L, 1, "__tostring")) lua_replace(L, 1);
    Stack::PushText(L, Stack::WithTraceback(L, L, Stack::ErrorText(L, 1), 1));
    return 1;
}

enum class Loading { Done, Missing, Malformed };

// Pushes the file's chunk, or else the reason.
Loading LoadFile(lua_State* L, const std::string& fileName) {
    ScriptFileLoader* const loader = ScriptFileLoader::Instance();
    const std::optional<std::string> bytes = loader ? loader->ReadFile(fileName) : std::nullopt;
    if (!bytes) {
        Stack::PushText(L, fmt::format("no script '{}'", fileName));
        return Loading::Missing;
    }
    const int status = luaL_loadbuffer(L, bytes->data(), bytes->size(), ("@" + fileName).c_str());
    return status == 0 ? Loading::Done : Loading::Malformed;
}

void PushFile(lua_State* L, const std::string& fileName) {
    if (LoadFile(L, fileName) != Loading::Done) throw ScriptError(Stack::ErrorText(L, -1));
}

// The two things that the bootstrap script cannot do by itself.

// Returns the chunk, or else nil, the reason and whether the file exists.
int NativeLoadFile(lua_State* L) {
    const Loading outcome = LoadFile(L, luaL_checkstring(L, 1));
    if (outcome == Loading::Done) return 1;
    // The reason is on top; nil goes below it and the flag above, which gives the order of the
    // results.
    lua_pushnil(L);
    lua_insert(L, -2);
    lua_pushboolean(L, outcome == Loading::Malformed);
    return 3;
}

int NativeLog(lua_State* L) {
    if (ScriptState::logsPrints) LogStream::Message(std::string(Stack::ReadText(L, 1)));
    return 0;
}

int KeepFunction(lua_State* L, lua_CFunction function) {
    lua_pushcfunction(L, function);
    return luaL_ref(L, LUA_REGISTRYINDEX);
}

}  // namespace

ScriptState::ScriptState() {
    if (sCurrent) throw Error("there is a script VM already");
    lua_State* const L = luaL_newstate();
    if (!L) throw Error("no memory for the script VM");
    sCurrent = this;
    sIsOwnThread = true;
    sEra = ++sErasBegun;

    luaL_openlibs(L);
    ScriptSandbox::Apply(L);
    mThreads.push_back(L);
    // Stops at 101 threads with the main one: Run uses indexes 0 to 99, and at full depth
    // IdleThread still finds index 100.
    while (mThreads.size() <= kMaxDepth) {
        mThreads.push_back(lua_newthread(L));
        luaL_ref(L, LUA_REGISTRYINDEX);
    }
    mErrorHandler = KeepFunction(L, AddTraceback);
    mTrampoline = KeepFunction(L, Trampoline);
    mObjects.Open(L);
    mClasses.Open("Object").Describe(sKey<Object>, {});
}

ScriptState::~ScriptState() {
    MarkDead();
    Close();
}

bool ScriptState::IsOwnThread() {
    return sIsOwnThread;
}

void ScriptState::Start() {
    Protected([this](lua_State* L) {
        PushFile(L, kBootstrapFile);
        lua_pushcfunction(L, NativeLoadFile);
        lua_pushcfunction(L, NativeLog);
        // The chunk gets both native functions and leaves two results, for SetCallbackMetatable
        // and for mClassBuilder.
        lua_call(L, 2, 2);
        Stack::SetCallbackMetatable(L);
        mClassBuilder = luaL_ref(L, LUA_REGISTRYINDEX);
    });
}

void ScriptState::OpenModule(const char* name, ModuleOpener open) {
    Protected([=](lua_State* L) {
        // `require` looks in this table first, so it finds the module without searching for a
        // file.
        lua_getfield(L, LUA_REGISTRYINDEX, "_LOADED");
        lua_pushcfunction(L, open);
        lua_pushstring(L, name);
        lua_call(L, 1, 1);
        lua_setfield(L, -2, name);
    });
}

void ScriptState::Publish() {
    Protected([this](lua_State* L) {
        lua_rawgeti(L, LUA_REGISTRYINDEX, mClassBuilder);
        mClasses.Publish(L);
    });
}

void ScriptState::DoFile(const std::string& fileName) {
    Protected([&](lua_State* L) {
        PushFile(L, fileName);
        lua_call(L, 0, 0);
    });
}

Value ScriptState::DoString(const std::string& source, const std::string& chunkName) {
    Value result;
    Protected([&](lua_State* L) {
        if (luaL_loadbuffer(L, source.data(), source.size(), ("=" + chunkName).c_str()) != 0) {
            throw ScriptError(Stack::ErrorText(L, -1));
        }
        lua_call(L, 0, 1);
        result = Stack::ReadValue(L, -1);
    });
    return result;
}

ScriptTable ScriptState::Require(const std::string& moduleName) {
    // Comes back as it is made here when there is no VM, as Protected then does nothing.
    ScriptTable module;
    Protected([&](lua_State* L) {
        lua_getglobal(L, "require");
        Stack::PushText(L, moduleName);
        lua_call(L, 1, 1);
        if (!lua_istable(L, -1)) throw ScriptError("the module {} does not return a table", moduleName);
        module = Read<ScriptTable>(L, -1);
    });
    return module;
}

ScriptTable ScriptState::Globals() {
    ScriptTable globals;
    Protected([&](lua_State* L) {
        lua_pushvalue(L, LUA_GLOBALSINDEX);
        globals = Read<ScriptTable>(L, -1);
    });
    return globals;
}

void ScriptState::Collect() {
    Protected([this](lua_State* L) {
        // A chain of three objects, each held only through the one before, takes four rounds: the
        // last releases nothing and ends the loop.
        for (int round = 0; round < kMaxCollections; ++round) {
            lua_gc(L, LUA_GCCOLLECT, 0);
            if (!mObjects.Release(L)) break;
        }
    });
}

void ScriptState::ReleaseCollected() {
    Protected([this](lua_State* L) { mObjects.Release(L); });
}

void ScriptState::Dispose() {
    if (!IsAlive()) return;
    MarkDead();
    if (mDepth == 0) {
        Close();
    } else {
        // Closing now would free the VM under its running calls. Run closes it once the depth is
        // back at 0, and this reference keeps the object until then.
        mHeldUntilClosed = Shared(this);
    }
}

bool ScriptState::Protected(StackAction action) {
    // The era is atomic, so any thread may test it; sCurrent is read only after the thread check.
    if (sEra == kNoEra) return false;
    if (!sIsOwnThread) throw Error("scripts can be called on the main thread only");
    if (!sCurrent->IsAlive()) return false;
    sCurrent->Run(action);
    return true;
}

void ScriptState::Run(StackAction action) {
    // Checked before the depth is raised, so a refused call leaves nothing to undo.
    if (mDepth == kMaxDepth) throw Error("stack overflow: calls between scripts and C++ nest too deeply");
    lua_State* const L = mThreads[mDepth++];
    const ScopeExit leave([this, L] {
        lua_settop(L, 0);
        if (--mDepth > 0 || !mHeldUntilClosed) return;
        // Keeps this object through Close. If it is the last reference, the destructor calls Close
        // again, which returns because sCurrent has changed.
        const auto self = std::move(mHeldUntilClosed);
        Close();
    });

    ProtectedCall call{action};
    sEntering = &call;
    lua_rawgeti(L, LUA_REGISTRYINDEX, mErrorHandler);
    lua_rawgeti(L, LUA_REGISTRYINDEX, mTrampoline);
    if (lua_pcall(L, 0, 0, 1) != 0) throw ScriptError(Stack::ErrorText(L, -1));
    if (call.failure) std::rethrow_exception(call.failure);
}

void ScriptState::Close() {
    if (sCurrent != this) return;
    // Comes first, so that references dropped during lua_close leave the registry alone and
    // Protected no longer enters the VM.
    sEra = kNoEra;
    // A script's finalizers still run here, and may use the bindings.
    lua_close(mThreads.front());
    // Not before lua_close, as Stack::ToObject reaches the objects through Current().
    sCurrent = nullptr;
    mRefs = {};
    mObjects.Clear();
    mClasses.Clear();
}

}  // namespace felt::script
