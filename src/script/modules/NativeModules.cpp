#include "script/modules/NativeModules.h"

#include <lua.hpp>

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
    vm.OpenModule("bit", luaopen_bit);
    vm.OpenModule("cjson", luaopen_cjson);
    vm.OpenModule("cjson.safe", luaopen_cjson_safe);
}

}  // namespace felt::script
