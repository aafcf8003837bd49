/*
 * Has a test server answer the first requests for the public address with empty bodies, to show
 * that the client still uses a fourth reply but sends no fifth request.
 */
#include "app/Initialization.h"
#include "engine/web/Http.h"
#include "support/WebTest.h"

namespace felt::test {
namespace {

class PublicIpThreads : public WebTest {
protected:
    void StartWithEmptyReplies(int count) {
        web.Misbehave("/ip", server::Body(""), count);
        web.Route("/ip", [](const server::Request&) { return server::Response{"127.0.0.9\r\n"}; });
        folder.Write("app/builtin/gamecfg.json", Json::WriteRecord(GameCfgMgr::Instance()->localGameCfg));
        Initialization::CreateFirstScene();
    }
};

TEST_F(PublicIpThreads, TheFourthRequestStillCounts) {
    StartWithEmptyReplies(3);
    ASSERT_TRUE(RunUntil([] { return !AppConst::PublicIP.empty(); }));
    EXPECT_EQ(AppConst::PublicIP, "127.0.0.9");
    AwaitRequest("switch_fpsrate_ping");
}

TEST_F(PublicIpThreads, ThereIsNoFifth) {
    StartWithEmptyReplies(4);
    AwaitRequest("/ip", 4);
    // All four replies were empty, so the address is still unknown here, and even a direct call
    // must not send another request.
    Initialization::Instance()->RequestPublicIP();
    engine::Http::Fetch({web.Url()});  // a round trip, for a fifth to arrive in
    EXPECT_EQ(web.Requests("/ip").size(), 4u);
}

}  // namespace
}  // namespace felt::test
