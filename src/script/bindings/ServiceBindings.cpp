/*
 * Registers the classes for billing, permissions, push messages, the help desk and attribution, so
 * that scripts can call them. Most members are bound directly. Where C++ wants entries, text or a
 * PushMessage, a lambda takes a PlainValue from the script and unpacks it with EntriesOf,
 * ZVUtil::ToText or ReadMessage before it calls the helper. Scripts reach the service objects
 * through a static `Instance`, while the two data classes have constructors. BindService runs the
 * five parts one after another.
 */
#include "platform/attribution/AdjustSDK.h"
#include "platform/helpdesk/AIHelpSDK.h"
#include "platform/host/GooglePlayIabHelper.h"
#include "platform/host/PermissionHelper.h"
#include "platform/push/GoogleFirebaseHelper.h"
#include "platform/social/ZVUtil.h"
#include "script/binding/Class.h"

namespace felt::script {
namespace {

void BindBilling(ScriptState& vm) {
    using Data = GooglePlayIabData;
    // Scripts create this object themselves and fill in its fields. The helper below has no
    // constructor registered and is reached through `Instance`.
    Class<Data>(vm, "Quorvane.Payment.GooglePlayIabData")
        .Constructors<Data()>()
        .Field("base64EncodedPublicKey", &Data::base64EncodedPublicKey)
        .Field("OnInitFinished", &Data::OnInitFinished)
        .Field("OnPayProductFinished", &Data::OnPayProductFinished)
        .Field("OnQueryFinished", &Data::OnQueryFinished)
        .Field("OnQueryHistoryFinished", &Data::OnQueryHistoryFinished)
        .Field("OnConsumeFinished", &Data::OnConsumeFinished)
        .Field("QuerySkuDetailsResponse", &Data::QuerySkuDetailsResponse);

    using Helper = GooglePlayIabHelper;
    // QueryInventoryAsyc has two entries under one name: `Pick<>` selects the overload without
    // parameters and `Pick<const std::string&>` the one that takes a string. Scripts use the names
    // exactly as spelled in these strings, so correcting a spelling here would break their calls.
    // The base, engine::Component, is registered by BindSceneObject.
    Class<Helper, engine::Component>(vm, "Quorvane.Payment.GooglePlayIabHelper")
        .StaticProperty("Instance", &Helper::Instance)
        .Method("Init", &Helper::Init)
        .Method("InitPayment", &Helper::InitPayment)
        .Method("PayForProduct", &Helper::PayForProduct)
        .Method("QueryInventoryAsyc", Pick<>(&Helper::QueryInventoryAsyc))
        .Method("QueryInventoryAsyc", Pick<const std::string&>(&Helper::QueryInventoryAsyc))
        .Method("QueryInventoryHistoryAsyc", &Helper::QueryInventoryHistoryAsyc)
        .Method("ConsumeAsync", &Helper::ConsumeAsync)
        .Method("GooglePayInitFinish", &Helper::GooglePayInitFinish)
        .Method("PayForProductFinished", &Helper::PayForProductFinished)
        .Method("QueryInventoryFinished", &Helper::QueryInventoryFinished)
        .Method("QueryInventoryHistoryFinished", &Helper::QueryInventoryHistoryFinished)
        .Method("ConsumeFinished", &Helper::ConsumeFinished)
        .Method("QuerySkuDetailsResponse", &Helper::QuerySkuDetailsResponse);
}

void BindPermissions(ScriptState& vm) {
    // Holds the two permission fields and can be constructed by scripts, in the same split between
    // data and helper as in BindBilling.
    Class<PermissionData>(vm, "Quorvane.Permission.PermissionData")
        .Constructors<PermissionData()>()
        .Field("OnPermissionsGranted", &PermissionData::OnPermissionsGranted)
        .Field("OnPermissionsDenied", &PermissionData::OnPermissionsDenied);

    using Helper = PermissionHelper;
    Class<Helper, engine::Component>(vm, "Quorvane.Permission.PermissionHelper")
        .StaticProperty("Instance", &Helper::Instance)
        .Method("Init", &Helper::Init)
        .Method("checkPermission",
                [](Helper& self, const PlainValue& perms) {
                    // EntriesOf can come back empty, which is why ReadMessage tests its result.
                    // Here the result is passed on as it is, so checkPermission receives the empty
                    // case too.
                    return self.checkPermission(EntriesOf(perms.value));
                })
        .Method("requestPermission",
                [](Helper& self, const std::string& tip, int32_t requestCode, const PlainValue& perms) {
                    // The list gets the same conversion as in checkPermission, while the tip and
                    // the request code pass through unchanged. Nothing is returned to the script
                    // by this call.
                    self.requestPermission(tip, requestCode, EntriesOf(perms.value));
                })
        .Method("onPermissionsGranted", &Helper::onPermissionsGranted)
        .Method("onPermissionsDenied", &Helper::onPermissionsDenied);
}

// From a table {From, Notification = {Title, Body, ...}, Data}.
PushMessage ReadMessage(const Value& table) {
    PushMessage message;
    message.From = ZVUtil::ToText(table["From"]);
    // Notification is optional: without it, `message.notification` keeps the value it was
    // constructed with. The reference declared in the `if` lives until the end of that statement,
    // so the lambda below can safely capture it by reference.
    if (const Value& note = table["Notification"]; !note.IsNone()) {
        const auto text = [&note](const char* key) { return ZVUtil::ToText(note[key]); };
        // The braces fill the members by position, not by name, so the order of these keys must
        // follow the order of the members. Swapping two of them would still compile, since the
        // values have the same type, but would put the text in the wrong member.
        message.notification = {text("Title"), text("Body"), text("Icon"), text("Sound"),
                                text("Badge"), text("Tag"),  text("Color")};
    }
    // Data is optional as well. If the table gives no entries, `message.data` is left alone;
    // otherwise it is built from the whole range of entries.
    if (const auto data = EntriesOf(table["Data"])) message.data.emplace(data->begin(), data->end());
    return message;
}

void BindPush(ScriptState& vm) {
    using Helper = GoogleFirebaseHelper;
    // Unlike the billing and permission helpers, this class is registered without a base, so it
    // offers scripts none of the Component members.
    Class<Helper>(vm, "GoogleFirebaseHelper")
        .StaticProperty("Instance", &Helper::Instance)
        .Method("Init", &Helper::Init)
        .Method("Clear", &Helper::Clear)
        .Method("GetRegistrationToken", &Helper::GetRegistrationToken)
        .Method("SendMessage", &Helper::SendMessage)
        .Method("OnTokenReceived",
                [](Helper& self, Value /*sender*/, const PlainValue& event) {
                    // The sender is accepted so that the call can keep its two arguments, but it
                    // is not used. From the event only `Token` is read, and it reaches the helper
                    // as text.
                    self.OnTokenReceived(ZVUtil::ToText(event.value["Token"]));
                })
        .Method("OnMessageReceived",
                [](Helper& self, Value /*sender*/, const PlainValue& event) {
                    // Takes the nested `Message` table out of the event and rebuilds it as a
                    // PushMessage, because the helper works with the C++ type and not with a
                    // script table.
                    self.OnMessageReceived(ReadMessage(event.value["Message"]));
                })
        .Method("SetUserId", &Helper::SetUserId)
        .Method("LogEvent", &Helper::LogEvent)
        .Method("LogEventFloat", &Helper::LogEventFloat)
        .Method("LogEventString", &Helper::LogEventString)
        .Method("LogEventParams", [](Helper& self, const std::string& eventName, const PlainValue& perms) {
            // The parameters go on as one plain value, without EntriesOf, so reading them is left
            // to the helper.
            self.LogEventParams(eventName, perms.value);
        });
}

void BindHelpDesk(ScriptState& vm) {
    // `InitValue` has no setter, so scripts can read it but not assign it. The other members are
    // methods whose script names match the C++ names letter for letter, unusual spellings
    // included.
    Class<AIHelpSDK, EventDispatcherNode>(vm, "ScriptFramework.AIHelpSDK")
        .StaticProperty("Instance", &AIHelpSDK::Instance)
        .Property("InitValue", &AIHelpSDK::InitValue)
        .Method("OnAIHelpInitializedCallback", &AIHelpSDK::OnAIHelpInitializedCallback)
        .Method("OnMessageCountArrivedCallback", &AIHelpSDK::OnMessageCountArrivedCallback)
        .Method("robotClick", &AIHelpSDK::robotClick)
        .Method("manualClick", &AIHelpSDK::manualClick)
        .Method("allSectionClick", &AIHelpSDK::allSectionClick)
        .Method("singleSectionClick", &AIHelpSDK::singleSectionClick)
        .Method("singleFAQClick", &AIHelpSDK::singleFAQClick)
        .Method("operationClick", &AIHelpSDK::operationClick)
        .Method("updateUserInfoClick", &AIHelpSDK::updateUserInfoClick)
        .Method("updateSDKLanguageClick", &AIHelpSDK::updateSDKLanguageClick)
        .Method("isHelpShowClick", &AIHelpSDK::isHelpShowClick)
        .Method("unreadMeassageClick", &AIHelpSDK::unreadMeassageClick)
        .Method("pushClick", &AIHelpSDK::pushClick)
        .Method("netWorkCheckClick", &AIHelpSDK::netWorkCheckClick)
        .Method("upLoadLogClick", &AIHelpSDK::upLoadLogClick)
        .Method("enableLoggingClick", &AIHelpSDK::enableLoggingClick)
        .Method("SDKVersionClick", &AIHelpSDK::SDKVersionClick);
}

void BindAttribution(ScriptState& vm) {
    // The script name `Adid` and the C++ field `adid` differ in case, so a rename on one side must
    // keep this pair together.
    Class<AdjustSDK, EventDispatcherNode>(vm, "ScriptFramework.AdjustSDK")
        .StaticProperty("Instance", &AdjustSDK::Instance)
        .Field("Adid", &AdjustSDK::adid)
        .Method("SDKInit", &AdjustSDK::SDKInit)
        .Method("Clear", &AdjustSDK::Clear)
        .Method("PushToken", &AdjustSDK::PushToken)
        .Method("GetAdid", &AdjustSDK::GetAdid)
        .Method("AddEvent", &AdjustSDK::AddEvent)
        .Method("AddBuyEvent", &AdjustSDK::AddBuyEvent);
}

}  // namespace

void BindService(ScriptState& vm) {
    BindBilling(vm);
    BindPermissions(vm);
    BindPush(vm);
    BindHelpDesk(vm);
    BindAttribution(vm);
}

}  // namespace felt::script
