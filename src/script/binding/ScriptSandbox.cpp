#include "script/binding/ScriptSandbox.h"

#include <pthread.h>

#include <climits>
#include <cstdlib>
#include <string_view>

#include <cstdint>
#include <initializer_list>
#include <lua.hpp>

namespace felt::script::ScriptSandbox {
namespace {

// What a built-in that calls back into Lua, the calls between two checks and an error's traceback may take
// of the C stack at most.
constexpr uintptr_t kStackReserve = 256 * 1024;

uintptr_t sStackFloor = 0;

bool HasStackRoom() {
    return reinterpret_cast<uintptr_t>(__builtin_frame_address(0)) > sStackFloor;
}

uintptr_t StackFloorOfThisThread() {
    pthread_attr_t attributes;
    if (pthread_getattr_np(pthread_self(), &attributes) != 0) return 0;
    void* lowest = nullptr;
    size_t size = 0;
    pthread_attr_getstack(&attributes, &lowest, &size);
    pthread_attr_destroy(&attributes);
    return reinterpret_cast<uintptr_t>(lowest) + kStackReserve;
}

// Calls the function in upvalue 1 with the arguments.
int CallOriginal(lua_State* L) {
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_insert(L, 1);
    lua_call(L, lua_gettop(L) - 1, LUA_MULTRET);
    return lua_gettop(L);
}

int CallOnStackRoom(lua_State* L) {
    if (!HasStackRoom()) return luaL_error(L, "stack overflow");
    return CallOriginal(L);
}

// coroutine.wrap's function resumes as coroutine.resume does.
int WrapGuarded(lua_State* L) {
    CallOriginal(L);
    lua_settop(L, 1);
    lua_pushcclosure(L, CallOnStackRoom, 1);
    return 1;
}

// A chunk of bytecode is trusted by the VM, so a damaged one can do anything; source text is checked.
int LoadTextOnly(lua_State* L) {
    if (lua_gettop(L) < 3) lua_settop(L, 3);
    lua_pushliteral(L, "t");
    lua_replace(L, 3);
    return CallOriginal(L);
}

// The upvalues of a C function are its own state, which it does not check: Lua 5.1 keeps them from scripts,
// and so do these.
int LuaUpvaluesOnly(lua_State* L) {
    if (lua_iscfunction(L, 1)) return 0;
    return CallOriginal(L);
}

bool IsUserdata(lua_State* L, int index) {
    return lua_type(L, index) == LUA_TUSERDATA || lua_type(L, index) == LUA_TLIGHTUSERDATA;
}

// A native module tells its userdata by their metatable, and keeps state in their environment.
int NoUserdataMetatable(lua_State* L) {
    if (IsUserdata(L, 1))
        return luaL_argerror(L, 1, "the metatable of a userdata is not the scripts' to set");
    return CallOriginal(L);
}

int NoNativeEnvironment(lua_State* L) {
    if (IsUserdata(L, 1) || lua_iscfunction(L, 1)) {
        return luaL_argerror(L, 1, "the environment of a userdata or a C function is not the scripts'");
    }
    return CallOriginal(L);
}

// Only a local that the script names, or a vararg: the VM keeps the function of each call, and its own
// state, in the other slots of a frame.
int SetNamedLocal(lua_State* L) {
    int first = 1;
    lua_State* thread = L;
    if (lua_type(L, 1) == LUA_TTHREAD) {
        thread = lua_tothread(L, 1);
        first = 2;
    }
    lua_Debug frame;
    if (!lua_getstack(thread, luaL_checkint(L, first), &frame))
        return luaL_argerror(L, first, "level out of range");
    const int slot = luaL_checkint(L, first + 1);
    luaL_checkany(L, first + 2);
    const char* const name = lua_getlocal(thread, &frame, slot);
    if (!name) return 0;
    lua_pop(thread, 1);
    if (slot > 0 && name[0] == '(') return luaL_argerror(L, first + 1, "not a local that the script names");
    lua_settop(L, first + 2);
    lua_xmove(L, thread, 1);
    lua_pushstring(L, lua_setlocal(thread, &frame, slot));
    return 1;
}

// Whatever name leads there.
bool IsProcessMemory(const char* path) {
    char resolved[PATH_MAX];
    if (!realpath(path, resolved)) return false;
    const std::string_view file = resolved;
    return file.starts_with("/proc/") && file.ends_with("/mem");
}

int OrdinaryFilesOnly(lua_State* L) {
    if (lua_type(L, 1) == LUA_TSTRING && IsProcessMemory(lua_tostring(L, 1))) {
        return luaL_argerror(L, 1, "the memory of a process is not a file for scripts");
    }
    return CallOriginal(L);
}

void Replace(lua_State* L, const char* name, lua_CFunction guard) {
    lua_getfield(L, -1, name);
    lua_pushcclosure(L, guard, 1);
    lua_setfield(L, -2, name);
}

void Remove(lua_State* L, const char* name) {
    lua_pushnil(L);
    lua_setfield(L, -2, name);
}

template <class Action>
void InLibrary(lua_State* L, const char* library, Action action) {
    lua_getglobal(L, library);
    action();
    lua_pop(L, 1);
}

// The foreign function interface, a buffer that hands out its pointer, and the compiler's introspection,
// which gives native addresses, are not for scripts; nor are loading native code and the file of the
// process's memory.
void KeepNativeCodeAway(lua_State* L) {
    for (const char* table : {"_PRELOAD", "_LOADED"}) {
        lua_getfield(L, LUA_REGISTRYINDEX, table);
        for (const char* module : {"ffi", "string.buffer", "jit.util"}) Remove(L, module);
        lua_pop(L, 1);
    }
    InLibrary(L, LUA_LOADLIBNAME, [L] { Remove(L, "loadlib"); });
    // Its handlers get the machine's registers when compiled code exits.
    InLibrary(L, LUA_JITLIBNAME, [L] { Remove(L, "attach"); });
    InLibrary(L, LUA_IOLIBNAME, [L] {
        for (const char* name : {"open", "lines", "input", "output"}) Replace(L, name, OrdinaryFilesOnly);
    });
}

// The registry holds the binding's threads and references, and an upvalue's id is its address.
void GuardDebugLibrary(lua_State* L) {
    InLibrary(L, LUA_DBLIBNAME, [L] {
        Remove(L, "getregistry");
        Remove(L, "upvalueid");
        Replace(L, "getupvalue", LuaUpvaluesOnly);
        Replace(L, "setupvalue", LuaUpvaluesOnly);
        Replace(L, "setmetatable", NoUserdataMetatable);
        Replace(L, "getfenv", NoNativeEnvironment);
        Replace(L, "setfenv", NoNativeEnvironment);
        lua_pushcfunction(L, SetNamedLocal);
        lua_setfield(L, -2, "setlocal");
    });
}

void LoadSourceTextOnly(lua_State* L) {
    lua_pushvalue(L, LUA_GLOBALSINDEX);
    Replace(L, "load", LoadTextOnly);
    Replace(L, "loadstring", LoadTextOnly);
    lua_pop(L, 1);
}

// The VM bounds the Lua stack of each coroutine, but not the C stack under these built-ins, which call Lua
// from C and may be called again from there.
void BoundReentry(lua_State* L) {
    InLibrary(L, LUA_COLIBNAME, [L] {
        GuardReentry(L, -1, "resume");
        Replace(L, "wrap", WrapGuarded);
    });
    InLibrary(L, LUA_STRLIBNAME, [L] { GuardReentry(L, -1, "gsub"); });
    InLibrary(L, LUA_TABLIBNAME, [L] {
        for (const char* name : {"sort", "foreach", "foreachi"}) GuardReentry(L, -1, name);
    });
    lua_pushvalue(L, LUA_GLOBALSINDEX);
    GuardReentry(L, -1, "require");
    lua_pop(L, 1);
}

}  // namespace

void Apply(lua_State* L) {
    sStackFloor = StackFloorOfThisThread();
    KeepNativeCodeAway(L);
    GuardDebugLibrary(L);
    LoadSourceTextOnly(L);
    BoundReentry(L);
}

void GuardReentry(lua_State* L, int index, const char* name) {
    lua_pushvalue(L, index);
    Replace(L, name, CallOnStackRoom);
    lua_pop(L, 1);
}

}  // namespace felt::script::ScriptSandbox
