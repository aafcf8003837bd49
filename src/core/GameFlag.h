#pragma once

#include <cstdint>

#include "base/Object.h"

namespace felt {

// A set of 64 flags. Each change returns the new value.
class GameFlag : public Object {
public:
    explicit GameFlag(int64_t value = 0) : mValue(value) {}

    int64_t Value() const { return mValue; }
    void SetValue(int64_t value) { mValue = value; }

    int64_t AddFlag(int64_t flag) { return mValue |= flag; }
    int64_t RemoveFlag(int64_t flag) { return mValue &= ~flag; }
    int64_t ModifyFlag(bool remove, int64_t flag) { return remove ? RemoveFlag(flag) : AddFlag(flag); }

    // True when any bit of `flag` is set.
    bool HasFlag(int64_t flag) const { return (mValue & flag) != 0; }

private:
    int64_t mValue;
};

}  // namespace felt
