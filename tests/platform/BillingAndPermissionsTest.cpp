/*
 * Checks the billing and permission helpers in both directions: their calls into the Android host,
 * and the messages the host sends back. Define adds a host method whose calls show up in
 * hostCalls, and Answer plays the host's reply. Both helpers receive their replies under the same
 * object name, so the method name alone decides which of them reacts. A host method that is absent
 * or throws must end as a line in the error log and never as an exception in the caller.
 */
#include "platform/PlatformTest.h"
#include "platform/host/GooglePlayIabHelper.h"
#include "platform/host/PermissionHelper.h"

namespace felt::test {
namespace {

class HostHelpers : public PlatformTest {
protected:
    // The label goes in front of each answer, so a message that reaches the wrong callback shows.
    // It is copied into the lambda because the callback outlives this call.
    auto Note(std::string label) {
        return [this, label](const std::string& text) { answers.push_back(label + " " + text); };
    }

    static void Answer(const char* method, const std::string& text) {
        Send("GooglePlayHelper", method, text);
    }

    GooglePlayIabHelper& billing = *GooglePlayIabHelper::Instance();
    PermissionHelper& permissions = *PermissionHelper::Instance();
    const std::shared_ptr<GooglePlayIabData> data = std::make_shared<GooglePlayIabData>();
    Trace answers;
};

TEST_F(HostHelpers, BillingIsSetUpUntilTheHostSaysSuccess) {
    Define(*activity, "InitGooglePlayIab");
    data->base64EncodedPublicKey = "key";
    data->OnInitFinished = Note("init");
    // Nobody has called Init yet, so this answer must not reach the callback, although data
    // already has one.
    Answer("GooglePayInitFinish", "early");

    billing.Init(data);
    // A null argument is logged and otherwise ignored: the data from the call before stays, and
    // the next answer still reaches it.
    billing.Init(nullptr);
    // The comparison is exact. "Success" with a capital reaches the callback but does not count as
    // set up, so the next Init calls the host again. After "success" the last Init no longer does,
    // which leaves two host calls for three valid ones.
    Answer("GooglePayInitFinish", "Success");
    billing.Init(data);
    Answer("GooglePayInitFinish", "success");
    billing.Init(data);

    const std::string call = R"(InitGooglePlayIab ["key","GooglePlayHelper"])";
    EXPECT_THAT(hostCalls, ElementsAre(call, call));
    EXPECT_THAT(answers, ElementsAre("init Success", "init success"));
    EXPECT_THAT(Errors(), ElementsAre("GooglePlayIabHelper|Init()|googlePlayIabData = null"));
}

TEST_F(HostHelpers, BillingRequestsReachTheHostOrOnlyTheLog) {
    const auto request = [&] {
        billing.PayForProduct("chips", "secret");
        billing.QueryInventoryAsyc();
        billing.QueryInventoryAsyc("a");
        billing.QueryInventoryHistoryAsyc();
        billing.ConsumeAsync("b");
    };
    // None of the host methods exists yet, so each of the five requests leaves one error line.
    request();
    EXPECT_EQ(Errors().size(), 5u);

    // Paying goes to the activity itself. The other requests go to the service object that
    // GetGooglePlayInstance returns.
    Define(*activity, "PayForProduct");
    auto& service = Service("GetGooglePlayInstance");
    for (const char* method : {"QueryInventoryAsyc", "QueryPurchaseHistoryAsync", "ConsumeAsync"}) {
        Define(service, method);
    }
    request();
    EXPECT_THAT(hostCalls, ElementsAre(R"(PayForProduct ["chips","secret"])", "QueryInventoryAsyc []",
                                       R"(QueryInventoryAsyc ["a"])", "QueryPurchaseHistoryAsync []",
                                       R"(ConsumeAsync ["b"])"));
}

TEST_F(HostHelpers, MessagesToTheSharedNameReachTheirOwnCallbacksAndNotTheLog) {
    Answer("onPermissionsDenied", "before Init");
    data->OnPayProductFinished = [this](const std::string& text) {
        // After this Init the lambda still uses its captured this and the text, so both must stay
        // valid until it returns, even though the helper now holds other callbacks.
        billing.Init(std::make_shared<GooglePlayIabData>());  // drops this very callback
        answers.push_back("paid " + text);
    };
    data->OnQueryFinished = Note("inventory");
    data->OnQueryHistoryFinished = Note("history");
    data->OnConsumeFinished = Note("consumed");
    data->QuerySkuDetailsResponse = Note("details");
    billing.Init(data);
    const auto callbacks = std::make_shared<PermissionData>();
    callbacks->OnPermissionsGranted = Note("granted");
    callbacks->OnPermissionsDenied = Note("denied");
    permissions.Init(callbacks);

    // The payment comes after the other billing messages because its callback replaces them all.
    // It is sent twice, and the second one finds the new, empty data, so "paid" appears once.
    for (const char* method : {"QueryInventoryFinished", "QueryInventoryHistoryFinished", "ConsumeFinished",
                               "QuerySkuDetailsResponse", "PayForProductFinished", "PayForProductFinished",
                               "onPermissionsGranted", "onPermissionsDenied"}) {
        Answer(method, "T3XT");
    }
    // Unlike in billing, null is accepted here and clears the callbacks, so the next answer goes
    // nowhere.
    permissions.Init(nullptr);
    Answer("onPermissionsGranted", "cleared");
    EXPECT_THAT(answers, ElementsAre("inventory T3XT", "history T3XT", "consumed T3XT", "details T3XT",
                                     "paid T3XT", "granted T3XT", "denied T3XT"));
    // What the host sends must not be copied into the log. The odd word keeps other log lines from
    // matching by chance.
    EXPECT_EQ(Logged("T3XT"), 0);
    EXPECT_EQ(Logged("No object"), 0);
}

TEST_F(HostHelpers, AThrowingHostIsLoggedAndAnswersNothing) {
    // This is a plain std::runtime_error and not the project's own Error, so a helper that caught
    // only Error would let it through.
    const auto fail = [](const Value::List&) -> Value { throw std::runtime_error("host failure"); };
    for (const char* method : {"InitGooglePlayIab", "PayForProduct", "GetGooglePlayInstance",
                               "GetPermissionInstance"}) {
        activity->Define(method, fail);
    }
    data->OnInitFinished = data->OnPayProductFinished = Note("answered");
    billing.Init(data);
    billing.PayForProduct("chips", "secret");
    billing.QueryInventoryAsyc();
    billing.ConsumeAsync("b");
    permissions.Init(nullptr);
    EXPECT_FALSE(permissions.checkPermission(EntriesOf(Value::List{"camera"})));
    permissions.requestPermission("why", 3, EntriesOf(Value::List{"camera"}));
    // Gives a late answer the chance to arrive before the check that there was none.
    RunFrames(3);

    // One line for each of the seven calls above, four for billing and three for permissions.
    EXPECT_THAT(Errors(), ElementsAre("host failure", "host failure", "host failure", "host failure",
                                      "host failure", "host failure", "host failure"));
    EXPECT_THAT(answers, IsEmpty());
}

TEST_F(HostHelpers, APermissionIsGrantedOnlyWhenTheHostAnswersOne) {
    const auto table = EntriesOf(Value::List{"camera", "mic"});
    EXPECT_FALSE(permissions.checkPermission(table));
    // The method now exists but returns no object to ask, and that counts as not granted too.
    Define(*activity, "GetPermissionInstance");
    EXPECT_FALSE(permissions.checkPermission(table));
    EXPECT_EQ(Errors().size(), 1u);

    auto& service = Service("GetPermissionInstance");
    Define(service, "SetGameObjectName");
    Define(service, "requestPermission");
    Define(service, "checkPermission", 2);
    // Drops what was recorded so far, so the list below starts with the call that Init makes.
    hostCalls.clear();
    // Tells the host the object name to which it must send its answers.
    permissions.Init(nullptr);
    // The host answers 2 here, and only 1 means granted. The empty table is still passed on, as
    // "[[]]".
    EXPECT_FALSE(permissions.checkPermission(EntriesOf(Value::List())));
    Define(service, "checkPermission", 1);
    EXPECT_TRUE(permissions.checkPermission(table));
    // A null table, unlike an empty one, never reaches the host: neither this check nor the null
    // request below appears in hostCalls.
    EXPECT_FALSE(permissions.checkPermission(EntriesOf(nullptr)));
    permissions.requestPermission("why", 3, table);
    permissions.requestPermission("why", 3, EntriesOf(nullptr));
    EXPECT_THAT(hostCalls, ElementsAre(R"(SetGameObjectName ["GooglePlayHelper"])", "checkPermission [[]]",
                                       R"(checkPermission [["camera","mic"]])",
                                       R"(requestPermission ["why",3,["camera","mic"]])"));
}

}  // namespace
}  // namespace felt::test
