#pragma once

#include <cstddef>
#include <mutex>

namespace felt {

// What a connection's thread has received and the main thread has not taken yet. While it is full the
// connection reads no more, so TCP holds a flooding server back and nothing is dropped. Any thread.
class Backlog {
public:
    // The session hands the scripts one push a frame, so this many last a minute at 60 frames a second:
    // far more than a server sends in one burst, yet a few megabytes at most when each message is small.
    static constexpr size_t kMaxMessages = 4096;
    // A few large snapshots. A single message above it still passes, on its own.
    static constexpr size_t kMaxBytes = 16 * 1024 * 1024;

    void Add(size_t bytes);

    // Answers true when this made room in a backlog that was full: its reader is to go on.
    bool Remove(size_t bytes);

    bool IsFull() const;

private:
    bool IsFullLocked() const { return mMessages >= kMaxMessages || mBytes >= kMaxBytes; }

    mutable std::mutex mMutex;
    size_t mMessages = 0;
    size_t mBytes = 0;
};

}  // namespace felt
