/*
 * Opens the native Lua modules (pb, lpeg, bit and the two cjson forms) in the script state, and
 * puts a guard on lpeg's match.
 */
#include "script/modules/NativeModules.h"

#include <lua.hpp>

#include "script/binding/ScriptSandbox.h"
#include "script/modules/ProtobufModule.h"

extern "C" {
int luaopen_lpeg(lua_State* L);
int luaopen_cjson(lua_State* L);
int luaopen_cjson_safe(lua_State* L);
}

namespace felt::script {

void NativeModules::Open(ScriptState& vm) {
    vm.OpenModule("pb", OpenProtobufModule);
    vm.OpenModule("lpeg", luaopen_lpeg);
    // A match-time capture may match again.
    ScriptState::Protected([](lua_State* L) {
        // Lua keeps loaded modules in this registry table, so lpeg must be opened before this step
        // looks it up.
        lua_getfield(L, LUA_REGISTRYINDEX, "_LOADED");
        lua_getfield(L, -1, "lpeg");
        ScriptSandbox::GuardReentry(L, -1, "match");
    });
    vm.OpenModule("bit", luaopen_bit);
    vm.OpenModule("cjson", luaopen_cjson);
    vm.OpenModule("cjson.safe", luaopen_cjson_safe);
}

}  // namespace felt::script
