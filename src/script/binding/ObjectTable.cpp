#include "script/binding/ObjectTable.h"

#include <lua.hpp>
#include <utility>

#include "base/Error.h"
#include "script/binding/ScriptState.h"

namespace felt::script {
namespace {

// This slot has a value that nothing holds, so it is empty once the collector has run.
constexpr int kCanarySlot = 0;

// The collector sees only the small userdata of an object, so a flood of large messages that the scripts
// drop would stay in memory until some unrelated allocation finished a cycle. Once the objects that have
// gone to scripts since the last collection hold this much, the collector runs.
constexpr size_t kCollectedFrom = 8 * 1024 * 1024;

bool IsEmpty(lua_State* L, int values, ObjectTable::Handle slot) {
    lua_rawgeti(L, values, static_cast<int>(slot));
    const bool empty = lua_isnil(L, -1);
    lua_pop(L, 1);
    return empty;
}

std::shared_ptr<Object> Hold(Object& object) {
    try {
        return object.shared_from_this();
    } catch (const std::bad_weak_ptr&) {
        throw Error("an object that is not shared, or is being made or deleted, cannot go to a script");
    }
}

}  // namespace

void ObjectTable::Open(lua_State* L) {
    lua_newtable(L);
    lua_newtable(L);
    lua_pushliteral(L, "v");
    lua_setfield(L, -2, "__mode");
    lua_setmetatable(L, -2);
    mValues = luaL_ref(L, LUA_REGISTRYINDEX);
    mSlots.resize(kCanarySlot + 1);
}

bool ObjectTable::Holds(const Object& object) const {
    return object.scriptSlot < mSlots.size() && mSlots[object.scriptSlot].object.get() == &object;
}

void ObjectTable::Push(lua_State* L, Object& object) {
    lua_rawgeti(L, LUA_REGISTRYINDEX, mValues);
    if (Holds(object)) {
        lua_rawgeti(L, -1, static_cast<int>(object.scriptSlot));
        if (!lua_isnil(L, -1)) return lua_replace(L, -2);
        lua_pop(L, 1);
    }

    std::shared_ptr<Object> held = Hold(object);
    auto* handle = static_cast<Handle*>(lua_newuserdata(L, sizeof(Handle)));
    *handle = object.scriptSlot = Holds(object) ? object.scriptSlot : TakeSlot(L, -2);
    mSlots[*handle] = {std::move(held), handle};
    lua_rawgeti(L, LUA_REGISTRYINDEX, ScriptState::Current()->Classes().Of(object).metatableIndex);
    lua_setmetatable(L, -2);
    lua_pushvalue(L, -1);
    lua_rawseti(L, -3, static_cast<int>(*handle));
    lua_replace(L, -2);
    mUncollectedBytes += object.HeldBytes();
    if (mUncollectedBytes >= kCollectedFrom) {
        mUncollectedBytes = 0;
        lua_gc(L, LUA_GCCOLLECT, 0);
    }
}

ObjectTable::Handle ObjectTable::TakeSlot(lua_State* L, int values) {
    if (mFreeSlots.empty()) {
        sReleaseDue = IsEmpty(L, values, kCanarySlot);
        mSlots.emplace_back();
        return static_cast<Handle>(mSlots.size() - 1);
    }
    const Handle slot = mFreeSlots.back();
    mFreeSlots.pop_back();
    return slot;
}

bool ObjectTable::Release(lua_State* L) {
    sReleaseDue = false;
    // The destructors run last, when the table is in order again.
    std::vector<std::shared_ptr<Object>> released;
    lua_rawgeti(L, LUA_REGISTRYINDEX, mValues);
    if (IsEmpty(L, -1, kCanarySlot)) {
        lua_newuserdata(L, 0);
        lua_rawseti(L, -2, kCanarySlot);
        for (auto slot = static_cast<Handle>(mSlots.size() - 1); slot > kCanarySlot; --slot) {
            if (!mSlots[slot].object || !IsEmpty(L, -1, slot)) continue;
            released.push_back(std::exchange(mSlots[slot], {}).object);
            mFreeSlots.push_back(slot);
        }
    }
    lua_pop(L, 1);
    return !released.empty();
}

void ObjectTable::Clear() {
    mFreeSlots.clear();
    std::exchange(mSlots, {});
}

}  // namespace felt::script
