/*
 * Turns the host's messages into calls of the registered handlers. OnMessage routes a message by
 * its method name; the chosen method has Receive log and decode the text, builds a result from the
 * JSON object and passes it to the registered handler through ToScripts::Answer. The answer to a
 * Graph request is only logged.
 */
#include "platform/social/FacebookCallbackHost.h"

#include <fmt/core.h>

#include "platform/FirstUse.h"
#include "platform/ToScripts.h"
#include "platform/host/Activity.h"
#include "platform/social/FBSDK.h"
#include "platform/social/ZVUtil.h"

namespace felt::FBPlugin {
namespace {

using ZVUtil::GetStringFromDic;

// Logs an answer and gives its JSON object, or none.
Value Receive(const char* method, const std::string& text, bool mayBeBareToken = false) {
    // An empty text is dropped without a line in the log.
    if (text.empty()) return {};
    const Value answer = ZVUtil::Decode(text);
    const bool isObject = answer.Is(Value::Kind::Map);
    // A login answer that is no object may be the token itself, with no name beside it for
    // WithoutToken to find, so the text stays out of the log. An object's own token is passed
    // along because it may differ from the current one.
    const std::string shown = !isObject && mayBeBareToken
                                  ? "(not a JSON object)"
                                  : FBSDK::WithoutToken(text, GetStringFromDic(answer, "access_token", ""));
    LogStream::Message(fmt::format("--->>>{}|result={}", method, shown));
    return isObject ? answer : Value();
}

FBResult OutcomeOf(const Value& answer) {
    FBResult result;
    result.Error = GetStringFromDic(answer, "error", "");
    // Only a JSON flag counts here: the text "true" leaves this false, though GraphResult would
    // accept it.
    result.Cancelled = ZVUtil::GetBoolFromDic(answer, "cancelled", false);
    return result;
}

}  // namespace

FacebookCallbackHost* FacebookCallbackHost::Instance() {
    return ComponentOnFirstUse<FacebookCallbackHost>("FacebookSDKCallbackObject");
}

void FacebookCallbackHost::OnLoginComplete(const std::string& text) {
    const Value answer = Receive("OnLoginComplete", text, /*mayBeBareToken=*/true);
    if (answer.IsNone()) return;
    // The braces fill the base first and then the members in their declared order, so swapping
    // TokenString and UserId in the struct would silently swap their values.
    ToScripts::Answer(mOnLogin, FBLoginResult{OutcomeOf(answer), GetStringFromDic(answer, "access_token", ""),
                                              GetStringFromDic(answer, "user_id", "")});
}

void FacebookCallbackHost::OnShareLinkComplete(const std::string& text) {
    const Value answer = Receive("OnShareLinkComplete", text);
    if (answer.IsNone()) return;
    ToScripts::Answer(mOnShare, FBShareResult{OutcomeOf(answer), GetStringFromDic(answer, "post_id", "")});
}

void FacebookCallbackHost::OnAppRequestComplete(const std::string& text) {
    const Value answer = Receive("OnAppRequestComplete", text);
    if (answer.IsNone()) return;
    ToScripts::Answer(mOnAppRequest,
                      FBAppRequestResult{OutcomeOf(answer), GetStringFromDic(answer, "request_id", "")});
}

void FacebookCallbackHost::OnGraphRequestComplete(const std::string& text) {
    Receive("OnGraphRequestComplete", text);
}

bool FacebookCallbackHost::OnMessage(std::string_view method, const std::string& text) {
    using Self = FacebookCallbackHost;
    // The strings are the names that arrive in messages; renaming a method must leave its string
    // alone.
    return Activity::Route<Self>(this, method, text,
                                 {{"OnLoginComplete", &Self::OnLoginComplete},
                                  {"OnShareLinkComplete", &Self::OnShareLinkComplete},
                                  {"OnAppRequestComplete", &Self::OnAppRequestComplete},
                                  {"OnGraphRequestComplete", &Self::OnGraphRequestComplete}});
}

}  // namespace felt::FBPlugin
