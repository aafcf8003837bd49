#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Object.h"

struct lua_State;

namespace felt::script {

// The C++ objects that scripts hold. Each has one Lua value, a userdata with nothing but its slot's number.
//
// The values have no finalizers. The table lets go of the objects whose values were collected, and only at
// moments when a script could have called anything, so no destructor runs in the middle of an allocation.
class ObjectTable {
public:
    void Open(lua_State* L);

    // Throws for an object that no shared_ptr owns.
    void Push(lua_State* L, Object& object);

    // The object of a userdata with the size of a Handle, or null.
    using Handle = uint32_t;
    Object* At(const void* userdata) const {
        const Handle slot = *static_cast<const Handle*>(userdata);
        return slot < mSlots.size() && mSlots[slot].userdata == userdata ? mSlots[slot].object.get()
                                                                         : nullptr;
    }

    // Lets go of what the collector has freed, if it has run since the last time. False when nothing went.
    bool Release(lua_State* L);

    // True when the table has had to grow past objects that could have gone.
    static bool IsReleaseDue() { return sReleaseDue; }

    void Clear();

private:
    struct Entry {
        std::shared_ptr<Object> object;
        const void* userdata = nullptr;
    };

    bool Holds(const Object& object) const;
    Handle TakeSlot(lua_State* L, int values);

    std::vector<Entry> mSlots;
    std::vector<Handle> mFreeSlots;
    int mValues = 0;               // the registry's index of a weak table from slot to userdata
    size_t mUncollectedBytes = 0;  // held by the objects pushed since the last collection that they caused
    static inline bool sReleaseDue = false;
};

}  // namespace felt::script
