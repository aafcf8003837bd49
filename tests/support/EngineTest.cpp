/*
 * Gives each test its own configured engine, a way to move frames, and a record of what was
 * logged. RunFrames and RunSeconds advance the clock by fixed steps without waiting, while
 * RunUntil follows real time for work done by threads and sockets. The log arrives through a
 * listener and is read under a lock by the counting methods.
 */
#include "support/EngineTest.h"

#include <chrono>
#include <cmath>
#include <thread>

#include "base/Text.h"
#include "engine/frame/FrameLoop.h"
#include "engine/frame/Time.h"
#include "engine/system/Application.h"

namespace felt::test {

using namespace engine;

namespace {

constexpr double kPatience = 60;  // seconds of real time

}  // namespace

EngineTest::EngineTest() {
    if (Application::IsQuitting()) {
        throw std::logic_error("each engine test needs a process of its own: use ctest");
    }
    // Kept as a member because the destructor unsubscribes this same listener. It locks since
    // other threads may log, and it is in place before Configure so that messages from there are
    // caught too.
    mLogListener = [this](const std::string& text, LogKind kind) {
        const std::lock_guard lock(mLogMutex);
        mLog.emplace_back(text, kind);
    };
    LogStream::Subscribe(mLogListener);
    Configure("{}");
}

EngineTest::~EngineTest() {
    LogStream::Unsubscribe(mLogListener);
}

void EngineTest::TearDown() {
    // The test framework calls TearDown before any destructor, so the engine stops while the
    // derived fixture's members still exist.
    FrameLoop::Shutdown();
}

void EngineTest::Configure(const std::string& settings, bool offline) {
    folder.Write("app/builtin/settings.json", settings);
    Application::Configure({folder / "app", folder / "data", true, offline});
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        // The clock and the frame move by the same amount.
        Time::Skip(kFrameTime);
        FrameLoop::Step(kFrameTime);
    }
}

void EngineTest::RunSeconds(double seconds) {
    // Rounds because the division can fall just short: 0.3 / 0.1 is 2.9999999999999996 and would
    // be cut to 2.
    RunFrames(static_cast<int>(std::lround(seconds / kFrameTime)));
}

bool EngineTest::RunUntil(const std::function<bool()>& done) {
    const double start = Time::Realtime();
    // The condition is tested before each step, so one that already holds steps no frame.
    for (double last = start; !done();) {
        if (last - start > kPatience) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        const double now = Time::Realtime();
        // The exchange returns the previous time and stores the new one: from 2.000 to 2.016, the
        // step is 0.016.
        FrameLoop::Step(now - std::exchange(last, now));
    }
    return true;
}

bool EngineTest::AwaitLogged(std::string_view text) const {
    // Steps no frames, so it suits messages from other threads, not ones that a frame has to
    // produce.
    for (const double start = Time::Realtime(); Logged(text) == 0;) {
        if (Time::Realtime() - start > kPatience) return false;
        // A pause rather than a spin, which would take a core from the thread that is to log.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

int EngineTest::Logged(std::string_view text) const {
    const std::lock_guard lock(mLogMutex);
    int count = 0;
    // Counts lines, not occurrences: a line holding the text twice adds 1.
    for (const auto& [line, kind] : mLog) count += Text::Contains(line, text);
    return count;
}

std::vector<std::string> EngineTest::Errors() const {
    const std::lock_guard lock(mLogMutex);
    std::vector<std::string> errors;
    for (const auto& [line, kind] : mLog) {
        if (kind >= LogKind::Error) errors.push_back(line);
    }
    return errors;
}

}  // namespace felt::test
