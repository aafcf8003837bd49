#include "engine/system/Prefs.h"
#include "support/WebTest.h"
#include "update/LocalConfig.h"
#include "update/version/HotUpdateRessMgr.h"
#include "update/version/WholePackageLimits.h"

namespace felt::test {
namespace {

using enum UpdateGameType;
using Verdict = WholePackageLimits::Verdict;

struct Offer {
    int number;
    UpdateGameType type;
    int permission = 1;
    int force = 0;
};

std::shared_ptr<RemotelyVersionInfo> Reply(const std::vector<Offer>& offers) {
    auto reply = std::make_shared<RemotelyVersionInfo>();
    for (const Offer& offer : offers) {
        auto& version =
            *reply->version_list.emplace_back(std::make_shared<RemotelyVersionInfo::RemotelyInfo>());
        version.version_num = offer.number;
        version.version = fmt::format("1.0.{}", offer.number);
        version.update_type = offer.type;
        version.permission = offer.permission;
        version.is_force = offer.force;
    }
    return reply;
}

class VersionDecision : public WebTest {
protected:
    VersionDecision() {
        LocalConfig().varNum = 10;
        LocalConfig().HotterPath = web.Url() + "/main";
        LocalConfig().SpareHotterPath = web.Url() + "/spare";
        LocalConfig().Domain = "/main";
    }

    void Request() {
        bool done = false;
        updates.Init([&] { done = true; });
        ASSERT_TRUE(RunUntil([&] { return done; }));
    }

    HotUpdateRessMgr& updates = *HotUpdateRessMgr::Instance();
};

TEST_F(VersionDecision, ChoosesTheVersionAndTheType) {
    const std::tuple<std::vector<Offer>, int, UpdateGameType> cases[] = {
        {{}, 0, None},
        {{{11, Optional, 2}, {12, Optional, 9}}, 0, None},
        {{{10, Increment}, {9, Optional}}, 0, None},
        {{{11, None}}, 11, First},
        {{{11, Optional}, {12, Optional}}, 12, Optional},
        {{{11, Silent}}, 11, Silent},
        {{{11, Silent}, {12, Optional}}, 12, Increment},
        {{{11, Optional}, {12, Increment, 2}}, 11, Increment},
        {{{11, Optional}, {12, WholePackage, 2, 1}}, 11, Increment},
        {{{11, Optional}, {12, WholePackage, 2}}, 11, Optional},
        {{{9, WholePackage}, {12, Increment}}, 9, WholePackage},
    };
    for (const auto& [offers, number, type] : cases) {
        const std::string text = Json::WriteRecord(Reply(offers));
        updates.downLoadInfo = nullptr;
        EXPECT_EQ(updates.ParseVersionInfo(text), static_cast<int>(type)) << text;
        EXPECT_EQ(updates.downLoadInfo ? updates.downLoadInfo->version_num : 0, number) << text;
    }
}

TEST_F(VersionDecision, APermissionNamesWhitelists) {
    // For each `whitelist_type` from -1 to 8, the permissions from 0 to 10 that it meets.
    const char* const admitted[] = {"...........", "...........", "...x..x.xx.", "....x.xx.x.",
                                    ".....x.xxxx", "...xx.xxxx.", "....xxxxxxx", "...x.xxxxxx",
                                    "...xxxxxxxx", ".....x.xxxx"};
    RemotelyVersionInfo reply;
    for (reply.whitelist_type = -1; reply.whitelist_type <= 8; ++reply.whitelist_type) {
        std::string row;
        for (int permission = 0; permission <= 10; ++permission) {
            row += reply.IsWhitelist(permission) ? 'x' : '.';
        }
        EXPECT_EQ(row, admitted[reply.whitelist_type + 1]) << reply.whitelist_type;
    }
}

TEST_F(VersionDecision, AppliesTheLastServerNodeAndNothingOfAReplyWithoutAddresses) {
    EXPECT_EQ(updates.ParseVersionInfo(R"({"address_list": {"port": 1}, "server_node_list": [{"port": 2},
        {"ip": "127.0.0.3", "port": 3, "resource_address": "http://r", "url_address": "https://u",
         "android_address": "HTTP://a/x.apk"}]})"),
              0);
    for (const char* text : {"", "<html>", "{}", R"({"address_list": null})", R"({"version_list": 3})"}) {
        EXPECT_EQ(updates.ParseVersionInfo(text), -1) << text;
    }

    const LocalGameCfgData& config = LocalConfig();
    EXPECT_EQ(std::tie(config.IP, config.port, config.OSSROOT, config.Url, config.FullPackUrl),
              std::make_tuple("127.0.0.3", 3, "http://r", "https://u", "HTTP://a/x.apk"));
    EXPECT_EQ(engine::Prefs::GetString("CfgIP"), "127.0.0.3");
    EXPECT_EQ(engine::Prefs::GetInt("CfgPort"), 3);
}

// The client would read any other kind of address from its own files, or cut it short at a NUL.
TEST_F(VersionDecision, AReplyWithAnAddressThatIsNoWebAddressIsUnusable) {
    const std::string addresses[] = {"file:///proc/self/pagemap%00",
                                     "file:///etc/passwd",
                                     "/proc/self/pagemap",
                                     "relative",
                                     "ftp://127.0.0.1/s",
                                     "http://127.0.0.1/a%00b",
                                     "https://127.0.0.1/%00",
                                     std::string("http://127.0.0.1/a\0b", 20),
                                     "http://127.0.0.1/a\r\nb"};
    for (const char* field : {"resource_address", "url_address", "android_address", "ios_address"}) {
        for (const std::string& address : addresses) {
            Value set = Value::Map{{"port", 7}, {"resource_address", "http://127.0.0.1/s"}};
            set.Set(field, address);
            const std::string text = Json::Write(Value::Map{{"server_node_list", Value::List{set}}});
            EXPECT_EQ(updates.ParseVersionInfo(text), -1) << text;
            EXPECT_NE(LocalConfig().port, 7) << text;
        }
    }
    EXPECT_EQ(Logged("解析异常：更新失败！！！"), 36);
    EXPECT_EQ(Logged("the resource_address \"file:///proc/self/pagemap%00\" is no web address"), 1);
}

TEST_F(VersionDecision, TriesEachServerOnceAndThenGoesOnWithTheLocalList) {
    folder.Write("data/1ver.txt", R"({"ver": "1.0.12", "verNum": 12, "files": []})");
    web.Misbehave("getVersionUpdateInfo", server::Status(500));
    Request();
    EXPECT_EQ(web.Requests("/main?").at(0).Param("version_num"), "12");
    EXPECT_EQ(web.Requests("/spare?").size(), 1u);
    EXPECT_FALSE(updates.IsUpdateServerNode);
    EXPECT_EQ(updates.verInfo->verName, "1ver");
    for (const char* report : {"type=300&", "type=330&", "type=332&"}) EXPECT_EQ(Logged(report), 1) << report;

    web.Behave();
    Request();
    EXPECT_EQ(web.Requests("/main?").size(), 2u);
    EXPECT_TRUE(updates.IsUpdateServerNode);
    EXPECT_EQ(Logged("type=329&"), 1);
}

class WholePackageOffer : public EngineTest {
protected:
    static constexpr int64_t kDay = 86400;

    WholePackageOffer() { reply->diff_version_nums = 2; }

    Verdict At(int64_t seconds) {
        reply->time = 1'000'000 + seconds;
        return WholePackageLimits(*reply, offer).Decide();
    }

    std::shared_ptr<RemotelyVersionInfo> reply = Reply({{20, WholePackage}});
    RemotelyVersionInfo::RemotelyInfo& offer = *reply->version_list[0];
};

TEST_F(WholePackageOffer, FallsSilentAfterItsDailyLimitAndEndsAtItsTotal) {
    offer.day_times = 2;
    offer.day_interval = 3;
    offer.total = 3;
    EXPECT_EQ(At(0), Verdict::Offered);
    EXPECT_EQ(At(10), Verdict::Offered);
    EXPECT_EQ(At(10 + 3 * kDay - 1), Verdict::HeldBack);
    EXPECT_EQ(At(10 + 3 * kDay), Verdict::Offered);
    EXPECT_EQ(At(30 * kDay), Verdict::HeldBack);

    offer.version = "3.0.0";
    offer.total = 0;
    EXPECT_EQ(At(30 * kDay), Verdict::Offered);
    EXPECT_EQ(At(40 * kDay), Verdict::HeldBack);
}

TEST_F(WholePackageOffer, TheDailyCountStartsAnewAfter34560Seconds) {
    offer.day_times = offer.total = 9;
    At(0);
    At(34559);
    EXPECT_EQ(engine::Prefs::GetInt("Pop_Day_Times"), 2);
    At(34559 + 34560);
    EXPECT_EQ(engine::Prefs::GetInt("Pop_Day_Times"), 1);
}

TEST_F(WholePackageOffer, IsForcedByWhatElseTheReplyLists) {
    for (const Offer other : {Offer{19, WholePackage}, Offer{19, WholePackage, 2, 1}, Offer{19, Silent, 2}}) {
        const auto longer = Reply({{20, WholePackage}, other});
        longer->diff_version_nums = 2;
        offer.version += "x";
        EXPECT_EQ(WholePackageLimits(*longer, offer).Decide(), Verdict::Forced);
    }
}

}  // namespace
}  // namespace felt::test
