#pragma once

#include <chrono>
#include <thread>

namespace felt {

// Makes SIGINT and SIGTERM end the app whatever its main thread is doing. The first signal asks the frame
// loop to quit, as the input line `quit` does. When the app has not ended kGrace later, or at a second
// signal, the log reaches its file and the process ends there, with the status of a clean quit.
//
// Made and destroyed once, on the main thread, around the app's run. A signal that comes after still asks
// the frame loop to quit.
class QuitWatchdog {
public:
    static constexpr std::chrono::milliseconds kGrace{3000};

    QuitWatchdog();
    QuitWatchdog(const QuitWatchdog&) = delete;
    QuitWatchdog& operator=(const QuitWatchdog&) = delete;
    ~QuitWatchdog();

private:
    std::thread mThread;
};

}  // namespace felt
