#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "base/LogStream.h"
#include "engine/scene/SceneObject.h"
#include "support/Paths.h"

namespace felt::test {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// What a test's callbacks did, in order.
using Trace = std::vector<std::string>;

// A headless engine on an empty app in "app/" and an empty data folder in "data/" of `folder`, with a
// clock that the test steps. The engine's state is the process's, so run one test a process, as CTest does.
class EngineTest : public testing::Test {
public:
    static constexpr double kFrameTime = 1.0 / 30;

    EngineTest();
    ~EngineTest() override;

    // Shuts the engine down while the members of a derived fixture still exist.
    void TearDown() override;

    // Starts over with this settings.json.
    void Configure(const std::string& settings, bool offline = false);

    // A component on a scene object of its own.
    template <class T, class... Args>
    static std::shared_ptr<T> Add(Args&&... args) {
        return engine::SceneObject::Create("Test")->AddComponent<T>(std::forward<Args>(args)...);
    }

    // Stepped time: these return at once.
    static void RunFrames(int count = 1);
    static void RunSeconds(double seconds);

    // Real time, for waiting on threads and sockets. False when `done` is still false after a long while.
    [[nodiscard]] static bool RunUntil(const std::function<bool()>& done);

    // How many log messages so far contain `text`.
    int Logged(std::string_view text) const;

    // Real time without frames, for what another thread logs. False when nothing logged contains `text`
    // after a long while.
    [[nodiscard]] bool AwaitLogged(std::string_view text) const;

    // The errors and exceptions logged so far.
    std::vector<std::string> Errors() const;

    TempFolder folder;

private:
    LogStream::Listener mLogListener;
    mutable std::mutex mLogMutex;
    std::vector<std::pair<std::string, LogKind>> mLog;
};

}  // namespace felt::test
