/*
 * Shares one registry slot among all holders of a Lua value and frees it with the last of them.
 * Pool::Of hands out the living reference or makes one. The destructor leads to Release, at once
 * on the VM's thread and otherwise through a posted call, which checks the era again because the
 * VM may have ended meanwhile.
 */
#include "script/binding/ScriptRef.h"

#include <lua.hpp>

#include "engine/frame/FrameLoop.h"
#include "script/binding/ScriptState.h"

namespace felt::script {

std::shared_ptr<ScriptRef> ScriptRef::Pool::Of(lua_State* L, int index) {
    const void* const identity = lua_topointer(L, index);
    Entry& entry = mEntries[identity];
    if (auto known = entry.ref.lock()) return known;

    lua_pushvalue(L, index);
    entry.registryIndex = luaL_ref(L, LUA_REGISTRYINDEX);
    auto ref = std::make_shared<ScriptRef>(identity, entry.registryIndex);
    entry.ref = ref;
    return ref;
}

ScriptRef::ScriptRef(const void* identity, int registryIndex)
    : mIdentity(identity), mRegistryIndex(registryIndex), mEra(ScriptState::Era()) {}

ScriptRef::~ScriptRef() {
    if (!IsValid()) return;
    if (ScriptState::IsOwnThread()) {
        Release(mIdentity, mRegistryIndex, mEra);
    } else {
        engine::FrameLoop::Post(std::bind(Release, mIdentity, mRegistryIndex, mEra));
    }
}

bool ScriptRef::IsValid() const {
    return mEra != ScriptState::kNoEra && mEra == ScriptState::Era();
}

void ScriptRef::Push(lua_State* L) const {
    if (IsValid()) {
        lua_rawgeti(L, LUA_REGISTRYINDEX, mRegistryIndex);
    } else {
        lua_pushnil(L);
    }
}

void ScriptRef::Release(const void* identity, int registryIndex, unsigned era) {
    if (era != ScriptState::Era()) return;
    ScriptState& vm = *ScriptState::Current();
    auto& entries = vm.Refs().mEntries;
    // While a release from another thread was on its way, the value may have got a new reference.
    const auto entry = entries.find(identity);
    if (entry != entries.end() && entry->second.registryIndex == registryIndex) entries.erase(entry);
    // The slot goes in either case: when 7 is released late and the entry already names 9, the
    // entry stays and 7 is freed.
    luaL_unref(vm.IdleThread(), LUA_REGISTRYINDEX, registryIndex);
}

}  // namespace felt::script
