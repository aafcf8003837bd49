#include <thread>

#include "platform/PlatformTest.h"
#include "platform/attribution/AdjustSDK.h"
#include "platform/attribution/AttributionSdk.h"
#include "platform/attribution/AttributionStarter.h"
#include "platform/bridge/MorskLib.h"
#include "platform/push/GoogleFirebaseHelper.h"
#include "platform/push/NotificationSdk.h"

namespace felt::test {
namespace {

struct FakePush : PushSdk {
    void CheckAndFixDependencies(std::function<void(Dependencies)> done) override {
        std::jthread([&] { done(dependencies); });
    }
    void EnableTokenRegistration() override {}
    void Subscribe(std::function<void(PushMessage)> message,
                   std::function<void(std::string)> token) override {
        onMessage = std::move(message);
        onToken = std::move(token);
    }
    void Unsubscribe() override { Subscribe(nullptr, nullptr); }
    void RequestPermission(std::function<void(TaskResult)> done) override { onPermission = std::move(done); }
    void EnableAnalytics() override {}
    void SetUserId(const std::string& id) override { analytics.push_back(id); }
    void LogEvent(const std::string& name, const Value::Map& parameters) override {
        analytics.push_back(name + Json::Write(parameters));
    }

    Dependencies dependencies{true, "Available"};
    std::function<void(PushMessage)> onMessage;
    std::function<void(std::string)> onToken;
    std::function<void(TaskResult)> onPermission;
    Trace analytics;
};

struct FakeNotifications : NotificationSdk {
    void RegisterChannel(const Channel& channel) override { calls.push_back(channel.name); }
    void Send(const Notification& note, const std::string& channelId) override {
        calls.push_back(fmt::format("{}: {} {} {}", channelId, note.title, note.text, note.smallIcon));
    }

    Trace calls;
};

struct FakeAttribution : AttributionSdk {
    void Start(const Config& config, std::function<void(const std::string&)> succeeded) override {
        calls.push_back(config.appToken + " in " + config.environment);
        onSession = std::move(succeeded);
    }
    void SetPushToken(const std::string& token) override { calls.push_back(token); }
    void TrackEvent(const std::string&, const std::optional<Revenue>&) override {}

    std::function<void(const std::string&)> onSession;
    Trace calls;
};

class PushThreads : public PlatformTest {
protected:
    const std::shared_ptr<FakePush> sdk = InstallFake<FakePush>();
    const std::shared_ptr<FakeAttribution> attribution = InstallFake<FakeAttribution>();
    GoogleFirebaseHelper& push = *GoogleFirebaseHelper::Instance();
};

TEST_F(PushThreads, TokensFromAnotherThreadReachTheScriptsAndAttributionButNotTheLog) {
    Listen({"CSFirebaseTokenReceived"});
    Add<AdjustSDK>();
    EXPECT_EQ(AdjustSDK::Instance(), nullptr);
    push.Init();
    const std::jthread worker([&] {
        for (const char* token : {"SECRET1", "SECRET2", ""}) sdk->onToken(token);
    });
    ASSERT_TRUE(RunUntil([&] { return Logged("registration token") == 3; }));
    bus->QueueEvent("CSFirebaseTokenReceived");

    EXPECT_THAT(Events(), ElementsAre(R"(CSFirebaseTokenReceived "SECRET1")",
                                      R"(CSFirebaseTokenReceived "SECRET2")", "CSFirebaseTokenReceived"));
    EXPECT_THAT(attribution->calls, ElementsAre("SECRET1", "SECRET2"));
    EXPECT_EQ(push.GetRegistrationToken(), "SECRET2");
    EXPECT_EQ(Logged("SECRET"), 0);
}

TEST_F(PushThreads, AnalyticsNeedTheSetUpAndTheSwitch) {
    const auto logAll = [&] {
        push.SetUserId("7");
        push.LogEvent("a");
        push.LogEventFloat("b", "x", 1.5);
        push.LogEventString("c", "x", "y");
        push.LogEventParams("d", Value::Map{{"k", "v"}});
        push.LogEventParams("absent", Value());
    };
    PushSdk::Install(nullptr);
    push.Init();
    EXPECT_EQ(Logged("GoogleFirebaseHelper|init|this build has no push SDK"), 1);
    PushSdk::Install(sdk);
    sdk->dependencies = {false, "Outdated"};
    push.Init();
    logAll();
    EXPECT_THAT(Errors(), ElementsAre("Could not resolve all Firebase dependencies: Outdated"));

    sdk->dependencies.available = true;
    push.Init();
    push.Clear();
    push.Init();
    EXPECT_EQ(sdk->onToken, nullptr);
    logAll();
    AppConst::IsAnalytics = false;
    logAll();
    EXPECT_NO_THROW(push.LogEventParams("not a table, and not read", Value(3)));
    EXPECT_THAT(sdk->analytics, ElementsAre("7", "a{}", R"(b{"x":1.5})", R"(c{"x":"y"})", R"(d{"k":"v"})"));
}

TEST_F(PushThreads, OnlyAMessageMarkedOnlineIsShown) {
    const auto notifications = InstallFake<FakeNotifications>();
    using Data = std::map<std::string, std::string>;
    PushMessage::Notification note;
    note.Title = "Hi";
    note.Body = "there";
    push.Init();
    for (const Data& data : {Data{{"online", "1"}}, Data{{"online", "1"}, {"bigicon", "ace"}},
                             Data{{"online", "0"}}, Data{{"online", "1 "}}, Data{}}) {
        sdk->onMessage({"club", note, data});
        sdk->onMessage({"club", std::nullopt, data});
    }
    sdk->onMessage({"club", note, std::nullopt});
    RunFrames();
    EXPECT_THAT(notifications->calls, ElementsAre("Default Channel", "Default: Hi there ic_notification",
                                                  "Default Channel", "Default: Hi there ace"));
}

TEST_F(PushThreads, TheDebugTextKeepsItsNewestLines) {
    using enum PushSdk::TaskResult::State;
    const auto finish = [&](PushSdk::TaskResult task) {
        sdk->onPermission(std::move(task));
        RunFrames();
    };
    push.Init();
    finish({Cancelled, {}});
    finish({Faulted, {{"Denied", "no"}, {std::nullopt, "other"}}});
    EXPECT_EQ(push.LogText(),
              "RequestPermissionAsync canceled.\nRequestPermissionAsync encounted an error.\nError.Denied: "
              "no\nother\n");

    const std::string longest(16381, 'x');
    finish({Faulted, {{std::nullopt, longest}}});
    EXPECT_EQ(push.LogText(), longest + "\n");
    finish({Faulted, {{std::nullopt, longest + "x"}}});
    EXPECT_EQ(push.LogText(), "");
}

TEST_F(PushThreads, AttributionKeepsTheLatestDeviceIdUntilTheBridgeEnds) {
    Configure(R"({"AdjustSDK": {"appToken": "abc"}})");
    const auto bridge = Add<MorskLib>();
    const auto adjust = Add<AdjustSDK>();
    Add<AttributionStarter>();
    EXPECT_THAT(attribution->calls, ElementsAre("abc in sandbox"));

    attribution->onSession("first");
    attribution->onSession("second");
    RunFrames(3);
    EXPECT_EQ(adjust->adid, "second");
    bridge->Destroy();
    attribution->onSession("third");
    RunFrames(3);
    EXPECT_EQ(adjust->adid, "second");
}

}  // namespace
}  // namespace felt::test
