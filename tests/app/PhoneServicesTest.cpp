// The desktop's services, from Lua in the real client.

#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/web/Ping.h"
#include "support/LocalRelease.h"

namespace felt::test {
namespace {

using testing::HasSubstr;
using testing::Not;

class PhoneServicesThreads : public testing::Test {
protected:
    PhoneServicesThreads() {
        release.SkipLogo();
        // The flag becomes a Lua local on the first line, and both files follow it in the same
        // chunk, so PhoneServices.lua can use it as well as the locals that Expect.lua leaves at
        // its top level.
        release.Write("scripts/Main.lua",
                      fmt::format("local pingIsAllowed = {}\n{}{}", engine::Ping::IsAllowed(),
                                  Files::Read(SourcePath("tests/script/Expect.lua")),
                                  Files::Read(SourcePath("tests/app/PhoneServices.lua"))));
        SetBattery("capacity", "50");
        SetBattery("status", "Discharging");
        setenv("FELT_BATTERY", release.Path("battery").c_str(), 1);
        setenv("LC_ALL", "en_NZ.UTF-8", 1);
    }

    void SetBattery(const std::string& file, const char* text) {
        Files::Replace(release.Path("battery/" + file), text);
    }

    std::string LogFiles() const {
        std::string text;
        // The iterator gives the files in no set order, so the joined text serves for searching
        // and counting, but not for checking which line came first. A missing directory throws.
        for (const auto& file : std::filesystem::directory_iterator(release.Path("data/Log"))) {
            text += Files::Read(file.path());
        }
        return text;
    }

    LocalRelease release{LocalRelease::Content::StartUpOnly};
};

TEST_F(PhoneServicesThreads, EachAnswersTheScriptsAndNoSecretReachesTheLog) {
    release.Install();
    const auto client = release.Start(
        "await please pause\npause\nresume\nmessage GameCore CallMethod from the host\n"
        "await services done\nquit\n");
    // The status changes only once the client has asked for it, so that one run covers both
    // Discharging and Charging.
    ASSERT_TRUE(client->Await("please plug in")) << client->Output();
    SetBattery("status", "Charging");
    ASSERT_EQ(client->Wait(), 0) << client->Output();

    // Read after the client has ended, so that nothing is still being written to the log.
    const std::string log = LogFiles();
    EXPECT_THAT(log, Not(HasSubstr("FAILED")));
    // The second login has no callback for success, and so reads no profile.
    EXPECT_EQ(Count(log, "FBLoginSucceed"), 2);
    EXPECT_EQ(Count(log, "UserId="), 1);
    for (const char* line : {"services done", "attribution: got a push token of 20 bytes",
                             "notification: Hi: there", "crash reports: user #127.0.0.1",
                             "help desk: talking to the bot", "help desk: talking to a person"}) {
        EXPECT_TRUE(Text::Contains(log, line)) << line;
    }
    for (const char* secret :
         {"simulated-access-token", "simulated-push-token", "simulated-purchase", "order-secret"}) {
        // The console's output is searched along with the log files, since a secret may show up in
        // either.
        EXPECT_FALSE(Text::Contains(log + client->Output(), secret)) << secret;
    }
    EXPECT_FALSE(release.web.Requests("&staytime=0").empty());
}

// Main is the same script as in the other test and has to pass without the network too. Nobody
// touches the battery in this run: it stays at 50 and Discharging.
TEST_F(PhoneServicesThreads, FailOfflineAndNeedNoSettings) {
    release.Set("gamecfg.json", "IsHotUpdate", false);
    release.Write("settings.json", "{}");
    release.Install();
    EXPECT_THAT(release.Run("await services done\nquit\n", {"--offline"}), HasSubstr("everything passed"));
}

}  // namespace
}  // namespace felt::test
