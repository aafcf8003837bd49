/*
 * Runs felt-server as a separate process, fetches from it over HTTP, lets a second one fail on the
 * same port and ends the first with SIGTERM.
 */
#include <csignal>

#include "base/Regex.h"
#include "engine/web/Http.h"
#include "support/EngineTest.h"
#include "support/Process.h"

namespace felt::test {
namespace {

using ServerProgramThreads = EngineTest;

TEST_F(ServerProgramThreads, ServesUntilASignalAndSharesItsPortWithNobody) {
    folder.Write("storage/1/list.txt", "list");
    std::vector<std::string> command = {
        ProgramPath("felt-server"), "--storage", folder / "storage", "--settings",
        folder.Write("settings.json", R"({"AppConst": {"wwwScretkey": "k"}})")};
    Process server(command);
    // No port was given, so the test waits for the line with the address and reads the port from
    // it.
    ASSERT_TRUE(server.Await("/\n")) << server.Output();
    const std::string port = Regex(R"(http://127\.0\.0\.1:(\d+)/)").Find(server.Output(), 1).value();
    const std::string root = "http://127.0.0.1:" + port;
    EXPECT_EQ(engine::Http::Fetch({root + "/storage/1/list.txt"}).body, "list");
    EXPECT_EQ(engine::Http::Fetch({root + "/?m=Client&a=clickdata&timestamp=1&sign=0"}).status, 403);

    // The rival has the same storage and settings, so the port is all it can fail on.
    command.insert(command.end(), {"--port", port});
    Process rival(command);
    EXPECT_EQ(rival.Wait(), 1);
    EXPECT_THAT(rival.Output(), HasSubstr("cannot listen"));

    server.Signal(SIGTERM);
    EXPECT_EQ(server.Wait(), 0);
}

}  // namespace
}  // namespace felt::test
