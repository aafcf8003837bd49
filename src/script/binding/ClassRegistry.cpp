/*
 * Holds the classes bound in one VM and turns them into Lua tables. Binding code opens names and
 * fills them first; Publish then passes each class to the bootstrap function, with inherited
 * members already merged in. After that, Of picks the class under which an object is shown. The
 * Lua functions and tables are kept in Lua's registry.
 */
#include "script/binding/ClassRegistry.h"

#include <lua.hpp>

#include "script/binding/Stack.h"

namespace felt::script {
namespace {

// StaticSet has to stay the last slot for this count to hold.
constexpr int kSlotCount = static_cast<int>(Slot::StaticSet) + 1;

// "A.B.C" is the table "C" inside "A.B".
std::pair<std::string, std::string> SplitName(const std::string& name) {
    const size_t dot = name.rfind('.');
    if (dot == std::string::npos) return {"", name};
    return {name.substr(0, dot), name.substr(dot + 1)};
}

void PushFieldNames(lua_State* L, const ClassInfo& info) {
    lua_newtable(L);
    int position = 0;
    for (const RecordField& field : info.fields) {
        Stack::PushText(L, field.name);
        lua_rawseti(L, -2, ++position);
    }
}

}  // namespace

// Opening "A.B.C" also opens "A.B" and "A". The reference stays valid as names are added, because
// a std::map does not move its entries; Class keeps one.
ClassInfo& ClassRegistry::Open(const std::string& name) {
    if (const std::string outer = SplitName(name).first; !outer.empty()) Open(outer);
    ClassInfo& info = mClasses[name];
    info.name = name;
    return info;
}

const ClassInfo* ClassRegistry::Find(const std::string& name) const {
    if (const auto found = mClasses.find(name); found != mClasses.end()) return &found->second;
    // If several names end in the same part, the first in alphabetical order of full names wins.
    for (const auto& [fullName, info] : mClasses) {
        if (SplitName(fullName).second == name) return &info;
    }
    return nullptr;
}

// The answer is cached for each exact type. An exact match ends the search; otherwise the longest
// lineage wins, since a derived class counts itself on top of its bases. The object must belong to
// some bound class.
const ClassInfo& ClassRegistry::Of(Object& object) {
    const ClassInfo*& best = mByType[&typeid(object)];
    if (best) return *best;
    for (const auto& [name, info] : mClasses) {
        if (!info.Includes(object)) continue;
        if (*info.key->type == typeid(object)) return *(best = &info);
        if (!best || info.Lineage().size() > best->Lineage().size()) best = &info;
    }
    return *best;
}

void ClassRegistry::Publish(lua_State* L) {
    const int builder = lua_gettop(L);
    // Classes bound since the last call could change the cached answers.
    mByType.clear();
    // An outer table's name sorts before those inside it.
    for (auto& [name, info] : mClasses) PublishClass(L, builder, info);
}

void ClassRegistry::PublishClass(lua_State* L, int builder, ClassInfo& info) {
    lua_pushvalue(L, builder);
    Stack::PushText(L, info.name);
    PushMembers(L, info);
    PushFieldNames(L, info);
    // The arguments are the name, one table a slot and the field names. The metatable is the
    // second result, so it is on top and is taken first.
    lua_call(L, kSlotCount + 2, 2);

    info.metatable = lua_topointer(L, -1);
    info.metatableIndex = luaL_ref(L, LUA_REGISTRYINDEX);
    info.table = lua_topointer(L, -1);
    // The reference keeps the table from being collected, so its address remains a unique
    // identity.
    luaL_ref(L, LUA_REGISTRYINDEX);
}

// One table a slot, each with the inherited members too.
void ClassRegistry::PushMembers(lua_State* L, const ClassInfo& info) {
    std::map<std::pair<std::string, Slot>, const Member*> visible;
    for (const ClassInfo* level : info.Lineage()) {
        for (const auto& [key, member] : level->members) {
            // An inherited `New` would make an object of the base class.
            if (level != &info && key.first == "New") continue;
            const auto [entry, isNew] = visible.emplace(key, &member);
            // The nearest class comes first, so its property hides a base's; only callable members
            // join their overloads.
            if (isNew || key.second != Slot::Call) continue;
            // A copy leaves the base's own member untouched, and a deque keeps addresses steady as
            // it grows, which `visible` and `mFunctions` rely on.
            Member& merged = mMerged.emplace_back(*entry->second);
            merged.overloads.insert(merged.overloads.end(), member.overloads.begin(), member.overloads.end());
            entry->second = &merged;
        }
    }

    const int firstTable = lua_gettop(L) + 1;
    for (int slot = 0; slot < kSlotCount; ++slot) lua_newtable(L);
    for (const auto& [key, member] : visible) {
        int& function = mFunctions[member];
        // Zero means not made yet, as luaL_ref does not return it here. An inherited member that
        // was not merged shares one Lua function among the classes.
        if (!function) {
            member->Push(L);
            function = luaL_ref(L, LUA_REGISTRYINDEX);
        }
        lua_rawgeti(L, LUA_REGISTRYINDEX, function);
        lua_setfield(L, firstTable + static_cast<int>(key.second), key.first.c_str());
    }
}

void ClassRegistry::Clear() {
    // The keys are global and outlive the registry; a link left behind would make Describe refuse
    // the class in the next VM.
    for (const auto& [name, info] : mClasses) {
        if (info.key) info.key->info = nullptr;
    }
    mByType.clear();
    mFunctions.clear();
    mMerged.clear();
    mClasses.clear();
}

}  // namespace felt::script
