#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace felt {

// An ordered list of handles (shared pointers, delegates) that survives whatever the callbacks of a
// walk do to it: an item removed during a walk is not visited any more, and one added during it waits
// for the next walk. Walking allocates nothing. A handle that tests false is never an item.
template <class Handle>
class StableList {
public:
    void Add(Handle item) {
        if (item) mItems.push_back(std::move(item));
    }

    // Removes the first item equal to `item`.
    bool Remove(const Handle& item) {
        const auto found = std::find(mItems.begin(), mItems.end(), item);
        if (!item || found == mItems.end()) return false;
        const Handle released = Release(*found);
        CloseGaps();
        return true;
    }

    template <class Predicate>
    void RemoveIf(Predicate matches) {
        const Walk walk(*this);
        for (size_t i = 0; i < mItems.size(); ++i) {
            if (mItems[i] && matches(mItems[i])) Release(mItems[i]);
        }
    }

    void Clear() {
        RemoveIf([](const Handle&) { return true; });
    }

    // The first item that matches, or an empty handle.
    template <class Predicate>
    Handle Find(Predicate matches) const {
        for (const Handle& item : mItems) {
            if (item && matches(item)) return item;
        }
        return {};
    }

    bool Contains(const Handle& item) const {
        return item && std::find(mItems.begin(), mItems.end(), item) != mItems.end();
    }

    size_t Size() const {
        return std::count_if(mItems.begin(), mItems.end(), [](const Handle& item) { return bool(item); });
    }

    bool Empty() const { return Size() == 0; }

    // The list itself must outlive the walk; each item is held while it is visited.
    template <class Visit>
    void ForEach(Visit visit) {
        const Walk walk(*this);
        for (size_t i = 0, count = mItems.size(); i < count; ++i) {
            if (const Handle item = mItems[i]) visit(item);
        }
    }

private:
    struct Walk {
        explicit Walk(StableList& walked) : list(walked) { ++list.mWalks; }
        ~Walk() {
            --list.mWalks;
            list.CloseGaps();
        }
        StableList& list;
    };

    // The item is handed back so that its destructor runs only when the list is in order again.
    Handle Release(Handle& slot) {
        Handle item = std::move(slot);
        slot = {};
        mHasGaps = true;
        return item;
    }

    void CloseGaps() {
        if (mWalks > 0 || !mHasGaps) return;
        std::erase_if(mItems, [](const Handle& item) { return !item; });
        mHasGaps = false;
    }

    std::vector<Handle> mItems;
    int mWalks = 0;
    bool mHasGaps = false;
};

}  // namespace felt
