#pragma once

#include <memory>
#include <string>

#include "script/binding/Convert.h"

namespace felt::script {

// A script's table. An empty handle, and one whose VM is gone, has no entries and takes none.
// Main thread only.
class ScriptTable {
public:
    ScriptTable() = default;
    explicit ScriptTable(std::shared_ptr<ScriptRef> ref) : mRef(std::move(ref)) {}

    explicit operator bool() const { return mRef != nullptr; }

    // As the script would find it, through metatables; empty when the entry is no function.
    ScriptFunction GetFunction(const std::string& name) const;

    // Stores past any metatable.
    template <class T>
    void Set(const std::string& name, const T& value) const {
        RawSet(name, [&value](lua_State* L) { Push(L, value); });
    }

private:
    friend struct Converter<ScriptTable>;

    void RawSet(const std::string& name, StackAction pushValue) const;

    std::shared_ptr<ScriptRef> mRef;
};

template <>
struct Converter<ScriptTable> {
    static std::string Name() { return "table"; }
    static Fit Fits(lua_State* L, int index) { return Stack::FitTable(L, index, nullptr); }
    static ScriptTable Read(lua_State* L, int index);
    static void Push(lua_State* L, const ScriptTable& table);
};

}  // namespace felt::script
