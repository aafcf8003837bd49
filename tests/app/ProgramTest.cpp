/*
 * Starts the real program as a child process, and judges it by its exit code, its output and the
 * log that it leaves on disk. Command writes the input file and returns the arguments that go with
 * it, so a second call in a test replaces the input of the first. ExpectRefusal runs such a
 * command to its end. App, data and input all lie in the fixture's temporary folder.
 */
#include <gmock/gmock.h>

#include <csignal>

#include "base/Files.h"
#include "base/Text.h"
#include "support/Paths.h"
#include "support/Process.h"

namespace felt::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The least that `felt` starts on: an app with no bundles, whose addresses nobody listens at.
class Program : public testing::Test {
protected:
    Program() { folder.Write("app/builtin/gamecfg.json", "{}"); }

    std::vector<std::string> Command(const std::string& input) const {
        return {ProgramPath("felt"),
                "--app",
                folder / "app",
                "--data",
                folder / "data",
                "--headless",
                "--offline",
                "--input",
                folder.Write("input.txt", input)};
    }

    static void ExpectRefusal(const std::vector<std::string>& command, const std::string& reason,
                              const std::vector<std::string>& environment = {}) {
        Process client(command, environment);
        EXPECT_EQ(client.Wait(), 1);
        // Output that ends in a newline splits into its lines and an empty last part, so
        // "reason\n" gives two elements. A second line of output would make three and fail.
        EXPECT_THAT(Text::Split(client.Output(), '\n'), ElementsAre(HasSubstr(reason), ""));
    }

    TempFolder folder;
};

TEST_F(Program, PlaysItsInputAndQuitsWithTheLogOnDisk) {
    // One line ends in CRLF and the next is empty, and neither may stop the run. The await holds
    // back the quit until the message has been answered.
    Process client(
        Command("pause\r\n\nresume\nwait 0.1\nmessage Nobody Home text\nawait No object Nobody\nquit\n"));
    EXPECT_EQ(client.Wait(), 0) << client.Output();
    EXPECT_THAT(Files::Read(folder / "data/Log/log_0"), HasSubstr("No object Nobody has a method Home\n"));
}

TEST_F(Program, QuitsCleanlyOnASignal) {
    for (const int number : {SIGTERM, SIGINT}) {
        // Both passes share a data folder, so the signal's number goes into the name, as in
        // Signal15 for SIGTERM: a line left by the first pass cannot satisfy the second. The input
        // has no quit, which leaves the signal to end the client.
        const std::string method = "Signal" + std::to_string(number);
        Process client(Command("message Nobody " + method));
        ASSERT_TRUE(client.Await(method)) << client.Output();
        client.Signal(number);
        EXPECT_EQ(client.Wait(), 0) << client.Output();
        EXPECT_THAT(Files::Read(folder / "data/Log/log_0"), HasSubstr(method));
    }
}

TEST_F(Program, RefusesWhatItCannotUseInOneLine) {
    ExpectRefusal({ProgramPath("felt"), "--data", folder / "data"}, "--app");
    ExpectRefusal({ProgramPath("felt"), "--app", folder / "none", "--data", folder / "data"}, "none");
    ExpectRefusal(Command("wait 1\ndance now"), "input.txt:2: unknown input line \"dance now\"");
    ExpectRefusal(Command("wait soon"), "input.txt:1: wait needs a number");
    // The text breaks off where a value should follow. This comes last because it replaces the
    // configuration that the commands above start with.
    folder.Write("app/builtin/gamecfg.json", R"({"varNum": )");
    ExpectRefusal(Command("quit"), "gamecfg.json: malformed JSON");
}

TEST_F(Program, AWindowThatCannotOpenPointsToHeadless) {
    std::vector<std::string> command = Command("quit");
    std::erase(command, "--headless");
    for (const char* driver : {"offscreen", "none-such"}) {
        ExpectRefusal(command, "; --headless plays without one", {std::string("SDL_VIDEODRIVER=") + driver});
    }
}

}  // namespace
}  // namespace felt::test
