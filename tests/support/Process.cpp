/*
 * Starts a program with its output and errors going into one pipe, and gathers what it prints in
 * mOutput. Await, AwaitAny and Wait read through ReadMore, which blocks until there is output, the
 * output ends or the deadline passes, so output is taken in only during these calls. Wait then
 * reaps the program and keeps its status, after which no more signals go to its id.
 */
#include "support/Process.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "base/Error.h"
#include "base/Files.h"
#include "base/Text.h"
#include "engine/frame/Time.h"

namespace felt::test {
namespace {

constexpr double kPatience = 90;

// The pointers refer to the strings in `texts` and `more`, which must outlive the result. The null
// at the end marks the end of the list for the spawn call.
std::vector<char*> Pointers(const std::vector<std::string>& texts, char** more = nullptr) {
    std::vector<char*> pointers;
    for (const std::string& text : texts) pointers.push_back(const_cast<char*>(text.c_str()));
    while (more && *more) pointers.push_back(*more++);
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

Process::Process(const std::vector<std::string>& command, const std::vector<std::string>& environment) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) throw Error("cannot make a pipe");
    mPipe = ends[0];
    // Room enough that the program does not stall while the test is busy with something else.
    fcntl(mPipe, F_SETPIPE_SZ, 1024 * 1024);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
    const int failure = posix_spawnp(&mId, command.front().c_str(), &actions, nullptr,
                                     Pointers(command).data(), Pointers(environment, environ).data());
    posix_spawn_file_actions_destroy(&actions);
    // While the test held a write end itself, reading the pipe would never reach its end.
    close(ends[1]);
    if (failure) {
        close(mPipe);
        throw Error("cannot run {}", command.front());
    }
}

Process::~Process() {
    Signal(SIGKILL);
    if (mStatus < 0) waitpid(mId, nullptr, 0);
    close(mPipe);
}

bool Process::Await(std::string_view text) {
    return Await(text, kPatience);
}

bool Process::Await(std::string_view text, double seconds) {
    const double deadline = engine::Time::Realtime() + seconds;
    while (!Text::Contains(mOutput, text)) {
        if (!ReadMore(deadline)) return false;
    }
    return true;
}

std::string Process::AwaitAny(const std::vector<std::string>& texts, double patience) {
    const double deadline = engine::Time::Realtime() + patience;
    for (;;) {
        const std::string* first = nullptr;
        size_t firstAt = std::string::npos;
        for (const std::string& text : texts) {
            // The earliest place in the output wins, not the order of `texts`: with "b a" printed,
            // {"a", "b"} gives "b". On a tie the one listed first stays.
            if (const size_t at = mOutput.find(text); at < firstAt) {
                first = &text;
                firstAt = at;
            }
        }
        if (first) return *first;
        if (!ReadMore(deadline)) return {};
    }
}

bool Process::HasEnded() const {
    return mStatus >= 0 || mClosed;
}

void Process::Signal(int number) {
    // Once the program is reaped, the system may give its id to another process.
    if (mStatus < 0) kill(mId, number);
}

int Process::Wait() {
    return Wait(kPatience);
}

int Process::Wait(double seconds) {
    if (mStatus >= 0) return mStatus;
    const double deadline = engine::Time::Realtime() + seconds;
    // Reading on to the end keeps the program from blocking on a full pipe while it is waited for.
    while (ReadMore(deadline)) {
    }
    if (engine::Time::Realtime() >= deadline) Signal(SIGKILL);

    int status = 0;
    waitpid(mId, &status, 0);
    return mStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

bool Process::ReadMore(double deadline) {
    pollfd readable{mPipe, POLLIN, 0};
    const double left = deadline - engine::Time::Realtime();
    // The added millisecond rounds up: 0.4 ms left waits 1 ms, not 0. A timeout thus does not come
    // before the deadline, which Wait checks to decide whether to kill.
    if (left <= 0 || poll(&readable, 1, static_cast<int>(left * 1000) + 1) <= 0) return false;

    char block[4096];
    const ssize_t count = read(mPipe, block, sizeof block);
    if (count > 0) mOutput.append(block, static_cast<size_t>(count));
    if (count == 0) mClosed = true;
    return count > 0;
}

uint64_t Process::PeakMemory() const {
    return StatusFigure("VmHWM:");
}

uint64_t Process::Memory() const {
    return StatusFigure("VmRSS:");
}

uint64_t Process::StatusFigure(std::string_view name) const {
    const std::string status = Files::Read(fmt::format("/proc/{}/status", mId));
    const size_t at = status.find(name);
    if (at == std::string::npos) throw Error("no {} for process {}", name, mId);
    // stoull skips the blanks and stops at the unit: "VmRSS: 5120 kB" gives 5242880.
    return std::stoull(status.substr(at + name.size())) * 1024;  // in kB
}

size_t Count(std::string_view text, std::string_view part) {
    size_t count = 0;
    // Stepping by one character finds overlaps: "aa" occurs twice in "aaa".
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

}  // namespace felt::test
