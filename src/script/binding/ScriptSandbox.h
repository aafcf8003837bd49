#pragma once

struct lua_State;

// What the scripts get of the VM's own libraries: those of Lua 5.1 and LuaJIT's additions, without any way
// to native memory or native addresses, and with a bound on the C stack wherever a built-in calls back into
// Lua. Whatever a script does with them ends in a Lua error at worst. Main thread only.
namespace felt::script::ScriptSandbox {

// Takes out and guards what luaL_openlibs has opened, on the thread that owns the VM. Before any script runs.
void Apply(lua_State* L);

// Makes the function `name` of the table at `index`, which calls Lua from C, refuse to start when the C stack
// is nearly full.
void GuardReentry(lua_State* L, int index, const char* name);

}  // namespace felt::script::ScriptSandbox
