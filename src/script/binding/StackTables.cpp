/*
 * Reads and writes Lua tables as lists, maps, records and nested values. The two ForEach walkers
 * carry much of the reading: they put an element or entry on top of the stack, call the visitor
 * and clean up, so a visitor must leave the stack as it found it. A Mismatch thrown inside is
 * wrapped by Blame, level by level, into a message that names the place. Entries and fields are
 * reached raw, past any metatable.
 */
#include <algorithm>
#include <lua.hpp>

#include "script/binding/Stack.h"

// The part of Stack.h that deals in tables: lists, maps and records.
namespace felt::script::Stack {
namespace {

// A table with a few far-flung keys can claim an enormous length.
constexpr size_t kMaxElements = 1 << 22;
// The outermost table has depth 0, so 64 levels are read and the next one throws. That also ends
// the recursion for a table that holds itself.
constexpr int kMaxNesting = 64;

int Absolute(lua_State* L, int index) {
    // With five values on the stack, -1 becomes 5. Left relative, the index would mean another
    // slot after the next push.
    return index > 0 ? index : lua_gettop(L) + 1 + index;
}

void PushField(lua_State* L, int table, const std::string& name) {
    PushText(L, name);
    lua_rawget(L, table);
}

const ClassInfo& RecordInfo(const ClassKey& key) {
    if (!key.info) throw Error("scripts cannot have the {}", key.Name());
    return *key.info;
}

// A mismatch inside a table is the table's.
[[noreturn]] void Blame(int index, const std::string& place, const Mismatch& inner) {
    // The caller's index replaces the inner one, which may point at a temporary slot. Messages
    // chain, as in "element 3: expected a number, got nil".
    throw Mismatch(index, fmt::format("{}: {}", place, inner.what()));
}

bool IsSequence(lua_State* L, int table) {
    size_t count = 0;
    ForEachEntry(L, table, [&count](lua_State*) { ++count; });
    // {5, 6} has two entries and length 2, so it is a list; {5, 6, x = 7} has three entries and
    // length 2, so it is a map. An empty table counts as a map as well.
    return count > 0 && count == lua_objlen(L, table);
}

Value ReadNested(lua_State* L, int index, int depth) {
    if (!lua_istable(L, index)) return lua_islightuserdata(L, index) ? Value() : ReadValue(L, index);
    if (depth == kMaxNesting) throw Error("a table is nested too deeply, or holds itself");

    if (IsSequence(L, index)) {
        Value::List list;
        ForEachElement(L, index, true, [&](lua_State*) { list.push_back(ReadNested(L, -1, depth + 1)); });
        return list;
    }
    Value::Map map;
    ForEachEntry(L, index, [&](lua_State*) {
        // Keys become text: 2 turns into "2", while a boolean key is refused as a Mismatch.
        std::string key(ReadText(L, -2));
        map.emplace_back(std::move(key), ReadNested(L, -1, depth + 1));
    });
    // lua_next promises no order, so sorting by key keeps the result independent of the table's
    // inner layout.
    std::ranges::sort(map, {}, &Value::Map::value_type::first);
    return map;
}

}  // namespace

Value ReadPlainValue(lua_State* L, int index) {
    return ReadNested(L, index, 0);
}

Fit FitTable(lua_State* L, int index, const Type* element) {
    if (IsNil(L, index)) return Fit::Accepted;
    if (!lua_istable(L, index)) return Fit::None;
    if (!element) return Fit::Exact;
    // Judges by position 1 alone. A table with nothing there is Accepted, and a wrong type further
    // on shows up when the list is read.
    lua_rawgeti(L, index, 1);
    const Fit fit = lua_isnil(L, -1) ? Fit::Accepted : element->fits(L, lua_gettop(L));
    lua_pop(L, 1);
    return fit;
}

void ForEachElement(lua_State* L, int index, bool takesHoles, StackAction visit) {
    if (IsNil(L, index)) return;
    if (!lua_istable(L, index)) Refuse(L, index, "a list");
    const int table = Absolute(L, index);
    const size_t count = lua_objlen(L, table);
    if (count > kMaxElements) throw Mismatch(index, "the list is too long");

    for (size_t position = 1; position <= count; ++position) {
        lua_rawgeti(L, table, static_cast<int>(position));
        try {
            if (!takesHoles && lua_isnil(L, -1)) Refuse(L, -1, "a value");
            visit(L);
        } catch (const Mismatch& mismatch) {
            Blame(index, fmt::format("element {}", position), mismatch);
        }
        lua_pop(L, 1);
    }
}

void ForEachEntry(lua_State* L, int index, StackAction visit) {
    if (IsNil(L, index)) return;
    if (!lua_istable(L, index)) Refuse(L, index, "a table");
    const int table = Absolute(L, index);

    for (lua_pushnil(L); lua_next(L, table); lua_pop(L, 2)) {
        // The visitor gets a copy of the key, since reading a number as text changes it.
        lua_pushvalue(L, -2);
        // The stack is now key, key copy, value. The loop's pop of two leaves the original key on
        // top, which lua_next needs to go on.
        lua_insert(L, -2);
        try {
            visit(L);
        } catch (const Mismatch& mismatch) {
            Blame(index, "an entry", mismatch);
        }
    }
}

void PushTable(lua_State* L, size_t elements, size_t entries) {
    // Pushing nested values comes through here at each level, so stack space is reserved on the
    // way down, and running out ends in an Error.
    if (!lua_checkstack(L, LUA_MINSTACK)) throw Error("a value is nested too deeply");
    lua_createtable(L, static_cast<int>(elements), static_cast<int>(entries));
}

void SetElement(lua_State* L, size_t position) {
    lua_rawseti(L, -2, static_cast<int>(position));
}

void SetEntry(lua_State* L) {
    lua_rawset(L, -3);
}

void ReplaceContents(lua_State* L, int index) {
    // Setting existing fields to nil is allowed during lua_next. `index` must be positive, because
    // it is used unchanged after further pushes.
    ForEachEntry(L, index, [index](lua_State* L) {
        lua_pushvalue(L, -2);
        lua_pushnil(L);
        lua_rawset(L, index);
    });
    ForEachEntry(L, -1, [index](lua_State* L) {
        // From key, value this makes key, value, key; -2 is then the value, so the same line again
        // completes the pair to store.
        lua_pushvalue(L, -2);
        lua_pushvalue(L, -2);
        lua_rawset(L, index);
    });
    lua_pop(L, 1);
}

Fit FitRecord(lua_State* L, int index, const ClassKey& key) {
    if (!key.info || !lua_istable(L, index)) return Fit::None;
    const int table = Absolute(L, index);
    if (lua_getmetatable(L, table)) {
        // A table with the record's own metatable is Exact, whatever fields it still has.
        const bool isOwn = lua_topointer(L, -1) == key.info->metatable;
        lua_pop(L, 1);
        if (isOwn) return Fit::Exact;
    }

    size_t present = 0;
    for (const RecordField& field : key.info->fields) {
        PushField(L, table, field.name);
        present += !lua_isnil(L, -1);
        lua_pop(L, 1);
    }
    if (present == 0) return Fit::None;
    // For fields x and y, {x = 1, y = 2} is Accepted, {x = 1} is Coerced, and {z = 1} does not
    // fit.
    return present == key.info->fields.size() ? Fit::Accepted : Fit::Coerced;
}

void ReadRecord(lua_State* L, int index, const ClassKey& key, void* record) {
    const ClassInfo& info = RecordInfo(key);
    if (FitRecord(L, index, key) == Fit::None) Refuse(L, index, info.name);
    const int table = Absolute(L, index);

    // Fields are written one after the other, so a Mismatch can leave the record partly updated.
    for (const RecordField& field : info.fields) {
        PushField(L, table, field.name);
        try {
            if (!lua_isnil(L, -1)) field.read(L, record);
        } catch (const Mismatch& mismatch) {
            Blame(index, field.name, mismatch);
        }
        lua_pop(L, 1);
    }
}

void PushRecord(lua_State* L, const ClassKey& key, const void* record) {
    const ClassInfo& info = RecordInfo(key);
    PushTable(L, 0, info.fields.size());
    for (const RecordField& field : info.fields) {
        PushText(L, field.name);
        field.push(L, record);
        SetEntry(L);
    }
    lua_rawgeti(L, LUA_REGISTRYINDEX, info.metatableIndex);
    lua_setmetatable(L, -2);
}

}  // namespace felt::script::Stack
