#include "net/tcp/Backlog.h"

#include <algorithm>

namespace felt {

void Backlog::Add(size_t bytes) {
    const std::lock_guard lock(mMutex);
    ++mMessages;
    mBytes += bytes;
}

bool Backlog::Remove(size_t bytes) {
    const std::lock_guard lock(mMutex);
    const bool wasFull = IsFullLocked();
    mMessages -= mMessages > 0 ? 1 : 0;
    mBytes -= std::min(bytes, mBytes);
    return wasFull && !IsFullLocked();
}

bool Backlog::IsFull() const {
    const std::lock_guard lock(mMutex);
    return IsFullLocked();
}

}  // namespace felt
