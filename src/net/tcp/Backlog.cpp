/*
 * Keeps the count, the bytes and the waiting flag under one lock, so a reader refused room cannot
 * miss the Remove that makes some.
 */
#include "net/tcp/Backlog.h"

#include <algorithm>
#include <utility>

namespace felt {

bool Backlog::HasRoomFor(size_t bytes) {
    const std::lock_guard lock(mMutex);
    // With 15 MiB waiting, 1 MiB more passes and 2 MiB must wait; with nothing waiting, even 20
    // MiB passes. The inner minimum keeps the subtraction from wrapping after such a large
    // message.
    const bool hasRoom =
        mMessages < kMaxMessages && (mMessages == 0 || bytes <= kMaxBytes - std::min(mBytes, kMaxBytes));
    mReaderWaits = !hasRoom;
    return hasRoom;
}

void Backlog::Add(size_t bytes) {
    const std::lock_guard lock(mMutex);
    ++mMessages;
    mBytes += bytes;
}

bool Backlog::Remove(size_t bytes) {
    const std::lock_guard lock(mMutex);
    mMessages -= mMessages > 0 ? 1 : 0;
    mBytes -= std::min(bytes, mBytes);
    // Clears the flag as it answers, so one refusal wakes the reader once.
    return std::exchange(mReaderWaits, false);
}

}  // namespace felt
