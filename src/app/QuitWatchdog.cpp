/*
 * Ends the process from a second thread when the main one is slow to quit. The signal handler
 * counts the signal, asks the app to quit and writes a byte into a pipe; the watching thread
 * sleeps on that pipe and, once woken, reads the counter and the stop flag. The destructor wakes
 * it the same way, to let it go.
 */
#include "app/QuitWatchdog.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>

#include "base/Error.h"
#include "core/log/FileLog.h"
#include "engine/system/Application.h"

namespace felt {
namespace {

using Clock = std::chrono::steady_clock;

// How long the watchdog waits for a thread that is writing the log, which may never finish.
constexpr std::chrono::milliseconds kLogPatience{500};

// What the signal handler may touch: lock-free atomics and a pipe that it never waits for.
std::atomic<int> sSignals = 0;
std::atomic<bool> sStopping = false;
int sWakeUp[2] = {-1, -1};

void Note() {
    const char note = 0;
    [[maybe_unused]] const ssize_t written = write(sWakeUp[1], &note, 1);
}

void OnSignal(int) {
    // write may change errno under the code that the signal interrupted.
    const int savedErrno = errno;
    sSignals.fetch_add(1);
    engine::Application::Quit();
    Note();
    errno = savedErrno;
}

// Returns when a note comes or `deadline` passes.
void AwaitNote(Clock::time_point deadline) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    pollfd wakeUp{.fd = sWakeUp[0], .events = POLLIN};
    if (poll(&wakeUp, 1, static_cast<int>(std::max<int64_t>(left.count(), 0))) <= 0) return;
    char notes[64];
    // Without emptying the pipe the next poll would return at once. The pipe does not block, so
    // read fails when nothing is left.
    while (read(sWakeUp[0], notes, sizeof notes) > 0) {
    }
}

[[noreturn]] void EndNow(const std::string& reason) {
    const std::string line = reason + "\n";
    [[maybe_unused]] const ssize_t written = write(STDOUT_FILENO, line.data(), line.size());
    LogFrame::FileLog::FlushWithin(kLogPatience, reason);
    // _exit skips destructors and exit handlers, which might wait for a stuck thread.
    _exit(0);
}

void Watch() {
    while (sSignals == 0 && !sStopping) AwaitNote(Clock::time_point::max());
    // Two signals before this thread wakes leave the counter at 2, so the grace period is skipped.
    const auto deadline = Clock::now() + QuitWatchdog::kGrace;
    while (sSignals == 1 && !sStopping && Clock::now() < deadline) AwaitNote(deadline);
    if (sStopping) return;
    EndNow(sSignals > 1 ? "Asked again to quit: ending now"
                        : fmt::format("Quit did not finish within {} s: ending now",
                                      std::chrono::duration<double>(QuitWatchdog::kGrace).count()));
}

}  // namespace

QuitWatchdog::QuitWatchdog() {
    if (sWakeUp[0] < 0 && pipe2(sWakeUp, O_CLOEXEC | O_NONBLOCK) != 0) throw Error("cannot make a pipe");
    struct sigaction action = {};
    action.sa_handler = OnSignal;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    // The pipe must exist before the handler that writes to it. A signal that arrives before the
    // thread starts is still in the counter.
    for (const int number : {SIGINT, SIGTERM}) sigaction(number, &action, nullptr);
    mThread = std::thread(Watch);
}

QuitWatchdog::~QuitWatchdog() {
    sStopping = true;
    Note();
    mThread.join();
}

}  // namespace felt
