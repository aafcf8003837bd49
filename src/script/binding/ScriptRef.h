#pragma once

#include <memory>
#include <unordered_map>

#include "base/Object.h"

struct lua_State;

namespace felt::script {

// Keeps one Lua value from being collected: the form in which a table or a function travels in a Value.
// One value has one reference at a time, so references are equal when their values are.
// It may outlive its VM, and may be let go of on any thread.
class ScriptRef final : public Object {
public:
    // The references of one VM.
    class Pool {
    public:
        std::shared_ptr<ScriptRef> Of(lua_State* L, int index);

    private:
        friend class ScriptRef;

        struct Entry {
            std::weak_ptr<ScriptRef> ref;
            int registryIndex = 0;
        };

        std::unordered_map<const void*, Entry> mEntries;
    };

    ScriptRef(const void* identity, int registryIndex);
    ~ScriptRef() override;

    // False once the VM is gone.
    bool IsValid() const;

    // Nil once the VM is gone.
    void Push(lua_State* L) const;

private:
    static void Release(const void* identity, int registryIndex, unsigned era);

    const void* mIdentity;
    int mRegistryIndex;
    unsigned mEra;
};

}  // namespace felt::script
