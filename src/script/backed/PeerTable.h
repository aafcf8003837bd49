#pragma once

#include <initializer_list>
#include <map>
#include <string_view>

#include "script/binding/ScriptTable.h"

namespace felt::TzSupportLua {

// An object whose hooks go on to a script's table.
class ILuaNeedExtendCS {
public:
    virtual ~ILuaNeedExtendCS() = default;

    // The table's hook functions are looked up now: one that is added later is not seen.
    virtual void SetLuaTalbe(const script::ScriptTable& table) = 0;
};

// The script's side of such an object: its table, and the hook functions that were found there.
class PeerTable {
public:
    // The names must outlive this object.
    void Bind(const script::ScriptTable& table, std::initializer_list<const char*> hookNames) {
        Functions functions;
        for (const char* name : hookNames) {
            if (script::ScriptFunction function = table.GetFunction(name)) functions.emplace(name, function);
        }
        mTable = table;
        mFunctions = std::move(functions);
    }

    void Release() { *this = {}; }

    const script::ScriptTable& Table() const { return mTable; }
    bool Has(std::string_view hookName) const { return mFunctions.contains(hookName); }

    // Gives the hook `self` and then the arguments; nothing when there is none. Throws its ScriptError.
    template <class Result = void, class... Args>
    Result Call(std::string_view hookName, const Object* self, const Args&... args) const {
        const auto found = mFunctions.find(hookName);
        return found == mFunctions.end() ? Result() : found->second.template Call<Result>(self, args...);
    }

private:
    using Functions = std::map<std::string_view, script::ScriptFunction>;

    script::ScriptTable mTable;
    Functions mFunctions;
};

}  // namespace felt::TzSupportLua
