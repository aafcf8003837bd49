// Game scripts that try to corrupt the client or to keep it from quitting, each run by the real client.

#include <gmock/gmock.h>

#include <csignal>

#include "app/QuitWatchdog.h"
#include "engine/frame/Time.h"
#include "support/LocalRelease.h"

namespace felt::test {
namespace {

using testing::HasSubstr;

class HostileScriptsThreads : public testing::Test {
protected:
    static void SetUpTestSuite() {
        release = new LocalRelease(LocalRelease::Content::StartUpOnly);
        release->SkipLogo();
        release->Write("scripts/Main.lua", Files::Read(SourcePath("tests/app/HostileScripts.lua")));
        release->Install();
    }

    static void TearDownTestSuite() { delete std::exchange(release, nullptr); }

    // The client, headless and with a data folder of its own, running one case and playing `input`.
    static std::unique_ptr<Process> Start(const std::string& name, const std::string& input) {
        const std::string inputFile = release->Path("input-" + name);
        Files::Replace(inputFile, input);
        return std::make_unique<Process>(
            std::vector<std::string>{ProgramPath("felt"), "--headless", "--app", release->Path("app"),
                                     "--data", DataFolder(name), "--input", inputFile},
            std::vector<std::string>{"FELT_CASE=" + name});
    }

    static std::string DataFolder(const std::string& name) { return release->Path("data-" + name); }

    static std::string Log(const std::string& name) { return Files::Read(DataFolder(name) + "/Log/log_0"); }

    static inline LocalRelease* release = nullptr;
};

struct Outcome {
    const char* name;
    const char* report;  // in the line that the case prints at its end
};

// Each of these ends in a clean result or a Lua error, after which the client goes on and quits cleanly.
TEST_F(HostileScriptsThreads, NoScriptCorruptsTheClient) {
    const Outcome outcomes[] = {
        {"stringBuffer", "module 'string.buffer' not found"},
        {"nativeModules", "true falsenilnil,falsenilnil,falsenilnil nil nil nil nil"},
        {"processMemory", "the memory of a process is not a file for scripts"},
        {"ordinaryFilesStillOpen", "true line file"},
        {"jitStaysForScripts", "true true function wrapped"},
        {"loadstring", "true all refused"},
        {"load", "true all refused"},
        {"loadBinaryMode", "true all refused"},
        {"loadReader", "true all refused"},
        {"sourceStillLoads", "true 2 3"},
        {"bytecodeFile", "true nil no script '/tmp/"},
        {"customLoader", "module 'nowhere.at.all' not found"},
        {"boundUpvalue", "true nil 0cc175b9c0f1b6a831c399e269772661"},
        {"userdataMetatable", "the metatable of a userdata is not the scripts' to set"},
        {"nativeEnvironment", "the environment of a userdata or a C function is not the scripts'"},
        {"frameSlot", "not a local that the script names"},
        {"namedLocalStillSet", "true value 2"},
        {"trampoline", "true"},
        {"wrapRecursion", "stack overflow"},
        {"resumeRecursion", "stack overflow"},
        {"gsubThroughPcall", "stack overflow"},
        {"gsubTable", "stack overflow"},
        {"matchTimeCapture", "stack overflow"},
        {"sortComparator", "stack overflow"},
        {"tostringRecursion", "stack overflow"},
        {"listenerRecursion", "stack overflow: calls between scripts and C++ nest too deeply"},
    };
    constexpr size_t kAtOnce = 4;
    for (size_t first = 0; first < std::size(outcomes); first += kAtOnce) {
        std::vector<std::unique_ptr<Process>> clients;
        const size_t end = std::min(first + kAtOnce, std::size(outcomes));
        for (size_t i = first; i < end; ++i) {
            clients.push_back(
                Start(outcomes[i].name, fmt::format("await case {} ended\nquit\n", outcomes[i].name)));
        }
        for (size_t i = first; i < end; ++i) {
            const Outcome& outcome = outcomes[i];
            Process& client = *clients[i - first];
            const std::string ended = fmt::format("case {} ended: ", outcome.name);
            EXPECT_EQ(client.Wait(), 0) << outcome.name << "\n" << client.Output();
            const std::string log = Log(outcome.name);
            const size_t at = log.find(ended);
            if (at == std::string::npos) {
                ADD_FAILURE() << outcome.name << " did not end:\n" << client.Output();
                continue;
            }
            EXPECT_THAT(log.substr(at, log.find('\n', at) - at), HasSubstr(outcome.report)) << outcome.name;
        }
    }
}

// Signals that come together may arrive as one.
void AwaitDelivery(const Process& client) {
    const double giveUp = engine::Time::Realtime() + 10;
    while (engine::Time::Realtime() < giveUp) {
        const std::string status = Files::Read(fmt::format("/proc/{}/status", client.Id()));
        const size_t at = status.find("ShdPnd:");
        if (at == std::string::npos ||
            !(std::stoull(status.substr(at + 7), nullptr, 16) & (1u << (SIGTERM - 1)))) {
            return;
        }
    }
}

// Seconds from the last signal to the end of the client.
double SecondsToQuit(Process& client, int signals) {
    for (int i = 1; i < signals; ++i) {
        client.Signal(SIGTERM);
        AwaitDelivery(client);
    }
    const double signalled = engine::Time::Realtime();
    client.Signal(SIGTERM);
    EXPECT_EQ(client.Wait(), 0) << client.Output();
    return engine::Time::Realtime() - signalled;
}

// ThreadSanitizer holds a signal back until the thread that it interrupts calls into the C library, which a
// script's compiled loop never does, so these are not in a suite of threads.
class HostileScriptsQuit : public HostileScriptsThreads {};

TEST_F(HostileScriptsQuit, QuitWorksWhateverTheScriptDoes) {
    const double grace = std::chrono::duration<double>(QuitWatchdog::kGrace).count();
    // What a loaded machine may add to the grace.
    constexpr double kLeeway = 5;
    for (const char* name : {"forever", "tailCallsForever", "backtracking"}) {
        const auto client = Start(name, "");
        ASSERT_TRUE(client->Await(fmt::format("case {} started", name))) << client->Output();
        const double seconds = SecondsToQuit(*client, 1);
        EXPECT_GE(seconds, grace * 0.9) << name;
        EXPECT_LT(seconds, grace + kLeeway) << name;
        const std::string log = Log(name);
        EXPECT_THAT(log, HasSubstr(fmt::format("case {} started", name)));
        EXPECT_THAT(log, HasSubstr("Quit did not finish within 3 s: ending now")) << name;
    }

    const auto client = Start("forever", "");
    ASSERT_TRUE(client->Await("case forever started")) << client->Output();
    EXPECT_LT(SecondsToQuit(*client, 2), grace) << client->Output();
    EXPECT_THAT(Log("forever"), HasSubstr("Asked again to quit: ending now"));
}

}  // namespace
}  // namespace felt::test
