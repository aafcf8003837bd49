#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace felt {

// A map from a configuration's names, in the order in which they came. Names are never removed. It lies in
// two flat arrays, so that a look-up among thousands of assets stays within the processor's cache.
template <class T>
class NameMap {
public:
    struct Entry {
        std::string name;
        T value;
    };

    // Null for an unknown name. Adding a name invalidates the pointer.
    const T* Find(const std::string& name) const {
        const uint32_t position = mSlots[SlotOf(name, Hash(name))].position;
        return position == 0 ? nullptr : &mEntries[position - 1].value;
    }

    // Adds an unknown name with an empty value.
    T& operator[](const std::string& name) {
        if (2 * mEntries.size() >= mSlots.size()) Grow();
        const uint32_t hash = Hash(name);
        Slot& slot = mSlots[SlotOf(name, hash)];
        if (slot.position == 0) {
            mEntries.push_back({name, {}});
            slot = {hash, static_cast<uint32_t>(mEntries.size())};
        }
        return mEntries[slot.position - 1].value;
    }

    auto begin() const { return mEntries.begin(); }
    auto end() const { return mEntries.end(); }

private:
    struct Slot {
        uint32_t hash = 0;
        uint32_t position = 0;  // in mEntries, from 1; 0 marks a free slot
    };

    static uint32_t Hash(const std::string& name) {
        return static_cast<uint32_t>(std::hash<std::string>()(name));
    }

    // The name's slot, or the free one where it belongs.
    size_t SlotOf(const std::string& name, uint32_t hash) const {
        for (size_t at = hash;; ++at) {
            at &= mSlots.size() - 1;
            const Slot& slot = mSlots[at];
            if (slot.position == 0 || (slot.hash == hash && mEntries[slot.position - 1].name == name))
                return at;
        }
    }

    void Grow() {
        for (const Slot& slot : std::exchange(mSlots, std::vector<Slot>(2 * mSlots.size()))) {
            if (slot.position != 0) mSlots[SlotOf(mEntries[slot.position - 1].name, slot.hash)] = slot;
        }
    }

    std::vector<Entry> mEntries;
    std::vector<Slot> mSlots = std::vector<Slot>(16);  // a power of two, and at most half full
};

}  // namespace felt
