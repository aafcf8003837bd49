/*
 * Forwards script calls to HelpDeskSdk, one short method for each screen or setting. OnCreate
 * registers the instance, starts the SDK with the configured keys and asks to be told when it is
 * ready; that callback sets `initValue` and raises the event for the scripts. The other methods
 * keep no state and look the SDK up at each call.
 */
#include "platform/helpdesk/AIHelpSDK.h"

#include <fmt/core.h>

#include "base/LogStream.h"
#include "engine/system/Settings.h"
#include "platform/ToScripts.h"
#include "platform/helpdesk/HelpDeskSdk.h"

namespace felt {
namespace {

// Reads one field from the "AIHelpSDK" section of the engine's settings.
std::string Setting(std::string_view field) {
    return engine::Settings::GetText("AIHelpSDK", field);
}

}  // namespace

void AIHelpSDK::OnCreate() {
    SetInstance();
    HelpDeskSdk::Get().Init(Setting("appKey"), Setting("domain"), Setting("appId"));
    HelpDeskSdk::Get().SetReadyHandler(Bind(this, &AIHelpSDK::OnAIHelpInitializedCallback));
}

void AIHelpSDK::OnAIHelpInitializedCallback() {
    LogStream::Message("--->>>AIHelpSDK:OnAIHelpInitializedCallback|AIHelp init success");
    // Set before the event, so a listener that calls InitValue already gets "true". It is a text,
    // not a bool, and the event carries the same text.
    initValue = "true";
    ToScripts::Raise("CSAIHelpInitReceived", initValue);
}

// Receives the count that unreadMeassageClick asks for. The count goes to the log alone; no event
// tells the scripts.
void AIHelpSDK::OnMessageCountArrivedCallback(int32_t msgCount) {
    LogStream::Message(fmt::format(
        "--->>>AIHelpSDK:OnMessageCountArrivedCallback|AIHelp you have {} unread messages", msgCount));
}

void AIHelpSDK::robotClick() {
    // Opens with the bot but keeps a human on offer throughout; manualClick goes to human support
    // directly and leaves that flag off.
    HelpDeskSdk::Get().ShowConversation(HelpDeskSdk::Intent::BotSupport, /*alwaysOfferHuman=*/true, "");
}

void AIHelpSDK::manualClick() {
    HelpDeskSdk::Get().ShowConversation(HelpDeskSdk::Intent::HumanSupport, /*alwaysOfferHuman=*/false, "");
}

void AIHelpSDK::allSectionClick() {
    HelpDeskSdk::Get().ShowAllSections();
}

void AIHelpSDK::singleSectionClick() {
    HelpDeskSdk::Get().ShowSection("YOUR SECTIONID");
}

void AIHelpSDK::singleFAQClick() {
    HelpDeskSdk::Get().ShowQuestion("YOUR FAQID");
}

void AIHelpSDK::operationClick() {
    HelpDeskSdk::Get().ShowOperationPage();
}

void AIHelpSDK::updateUserInfoClick() {
    HelpDeskSdk::Get().UpdateUserInfo(
        {.id = "123456789", .name = "AIHelp", .tags = "VIP1", .customData = ""});
}

void AIHelpSDK::updateSDKLanguageClick() {
    HelpDeskSdk::Get().SetLanguage("en");
}

void AIHelpSDK::isHelpShowClick() {
    HelpDeskSdk::Get().IsShowing();
}

void AIHelpSDK::unreadMeassageClick() {
    // Returns before the count is known; it arrives through the bound callback.
    HelpDeskSdk::Get().PollUnreadCount(Bind(this, &AIHelpSDK::OnMessageCountArrivedCallback));
}

void AIHelpSDK::pushClick() {
    HelpDeskSdk::Get().SetPushToken("TOKEN", "Firebase");
}

void AIHelpSDK::netWorkCheckClick() {
    // The host is looked up in the settings at each call, unlike the fixed arguments of the
    // methods around it.
    HelpDeskSdk::Get().SetNetworkCheckHost(Setting("networkCheckHost"));
}

void AIHelpSDK::upLoadLogClick() {
    HelpDeskSdk::Get().SetLogUploadPath("YOUR LOG PATH");
}

void AIHelpSDK::enableLoggingClick() {
    HelpDeskSdk::Get().EnableLogging();
}

void AIHelpSDK::SDKVersionClick() {
    HelpDeskSdk::Get().Version();
}

}  // namespace felt
