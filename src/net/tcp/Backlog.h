#pragma once

#include <cstddef>
#include <mutex>

namespace felt {

// What a connection's thread has received and the main thread has not taken yet. While it has no room the
// connection reads no more, so TCP holds a flooding server back and nothing is dropped. Any thread.
class Backlog {
public:
    // The session hands the scripts one push a frame, so this many last a minute at 60 frames a second:
    // far more than a server sends in one burst, yet a few megabytes at most when each message is small.
    static constexpr size_t kMaxMessages = 4096;
    // A few large snapshots. A single message above it still passes, on its own.
    static constexpr size_t kMaxBytes = 16 * 1024 * 1024;

    // Asked before a message of at most `bytes` is unpacked or copied, so that its cost is counted before
    // it is paid. False means that the reader is to wait until Remove answers true.
    bool HasRoomFor(size_t bytes);

    void Add(size_t bytes);

    // Answers true when a reader waits for room: it is to go on, and ask again.
    bool Remove(size_t bytes);

private:
    mutable std::mutex mMutex;
    size_t mMessages = 0;
    size_t mBytes = 0;
    bool mReaderWaits = false;
};

}  // namespace felt
