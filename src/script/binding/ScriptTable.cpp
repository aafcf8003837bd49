/*
 * Reaches into a script's table through the reference that the handle holds. Both calls first
 * check that the reference exists and is valid, then work on the stack inside
 * ScriptState::Protected. Reading follows metatables and so may run script code; writing is raw.
 */
#include "script/binding/ScriptTable.h"

#include <lua.hpp>

namespace felt::script {

ScriptFunction ScriptTable::GetFunction(const std::string& name) const {
    ScriptFunction function;
    if (!mRef || !mRef->IsValid()) return function;
    ScriptState::Protected([&](lua_State* L) {
        mRef->Push(L);
        lua_getfield(L, -1, name.c_str());
        // Nil fits as Accepted, so asking for Exact leaves a missing entry as the empty function.
        if (Stack::FitCallback(L, -1) == Fit::Exact) function = Read<ScriptFunction>(L, -1);
    });
    return function;
}

void ScriptTable::RawSet(const std::string& name, StackAction pushValue) const {
    if (!mRef || !mRef->IsValid()) return;
    ScriptState::Protected([&](lua_State* L) {
        mRef->Push(L);
        Stack::PushText(L, name);
        // SetEntry needs table, key and value in that order, so this must push exactly one value.
        pushValue(L);
        Stack::SetEntry(L);
    });
}

ScriptTable Converter<ScriptTable>::Read(lua_State* L, int index) {
    if (Stack::IsNil(L, index)) return {};
    if (!Stack::IsTable(L, index)) Stack::Refuse(L, index, "a table");
    return ScriptTable(Stack::ReadRef(L, index));
}

void Converter<ScriptTable>::Push(lua_State* L, const ScriptTable& table) {
    table.mRef ? table.mRef->Push(L) : Stack::PushNil(L);
}

}  // namespace felt::script
