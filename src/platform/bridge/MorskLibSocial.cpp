/*
 * Connects script calls to Facebook's login, profile, sharing, app requests and event logging
 * through FBSDK. Where an answer comes later, the method hands FBSDK a lambda holding copies of
 * the caller's callbacks, and that lambda picks the branch for error, cancellation or success. A
 * login also reports its outcome as a LoginReport code, and a success with a callback starts a
 * profile query whose reply is just logged. Profile replies and login errors pass through
 * FBSDK::WithoutToken before they reach the log. The event methods do nothing unless
 * AppConst::IsAnalytics is set.
 */
#include <fmt/core.h>

#include "base/Error.h"
#include "base/LogStream.h"
#include "base/Regex.h"
#include "base/Text.h"
#include "core/AppConst.h"
#include "net/DickDataMgr.h"
#include "platform/ToScripts.h"
#include "platform/bridge/MorskLib.h"
#include "platform/social/FBSDK.h"
#include "platform/social/ZVUtil.h"

namespace felt {
namespace {

using namespace FBPlugin;

enum LoginReport { kLoginCancelled = 326, kLoginSucceeded = 327, kLoginFailed = 328 };
// These numbers reach the scripts as the first argument of the AppRequest callback, so renumbering
// them changes what scripts receive.
enum AppRequestCode { kRequestSent = 0, kRequestFailed = 1, kRequestCancelled = 2 };

void Report(LoginReport type) {
    Guarded([type] { DickDataMgr::Instance()->SendDickData(type, 0, ""); });
}

// For lines that quote the network, which may echo the token that went with the query.
void LogQuote(const std::string& line, const std::string& sentToken) {
    LogStream::Message(FBSDK::WithoutToken(line, sentToken));
}

void RequireAbsolute(const std::string& address) {
    static const Regex kAbsolute(R"(^(?i)[a-z][a-z0-9+.-]*:(//[^\s?#]|[^/\s]))");
    // An empty address counts as not given and passes, so a share may omit its picture.
    if (!address.empty() && !kAbsolute.Find(Text::ValidUtf8(address))) {
        throw Error("{} is not an absolute address", address);
    }
}

// Returns without calling `done` when nobody is logged in, so a caller must not wait for an answer
// in that case.
void QueryProfile(MorskLib::OnGotFBMyInfo done) {
    if (!FBSDK::IsLoggedIn()) {
        LogStream::Message("Not Login in");
        return;
    }
    // The user may have logged out by the time that the reply comes.
    const auto token = FBSDK::CurrentAccessToken();
    // The lambda keeps its own copy of the token's text, because the reply must be cleared of the
    // token that was sent, not of whichever one is current later.
    const std::string sent = token ? token->TokenString : "";
    FBSDK::API("me?fields=id,name,picture,gender", HttpMethod::GET, [done, sent](const IGraphResult& result) {
        LogQuote("--->>>GetMyInfo=" + result.RawResult, sent);
        if (!result.ResultDictionary.IsNone()) {
            for (const auto& [key, value] : result.ResultDictionary.AsMap()) {
                LogQuote(key + " = " + ZVUtil::ToText(value), sent);
            }
        }
        // The raw reply is handed on whether or not it could be read as a dictionary; the
        // dictionary serves the log lines above.
        ToScripts::Answer(done, result.RawResult);
    });
}

void LoginFailed(const FBLoginResult& result, const MorskLib::OnFBLoginFaild& failed) {
    Report(kLoginFailed);
    LogStream::Error("FBLoginFaild|Error");
    // Without a callback the error's text is not logged either, just the fixed line above.
    if (!failed) return;
    LogStream::Message(FBSDK::WithoutToken(
        fmt::format("result.Cancelled={}  result.Error={}", Text::FromBool(result.Cancelled), result.Error),
        result.TokenString));
    // Both values are passed as they came, so `Cancelled` can be true here alongside an error.
    failed(result.Cancelled, result.Error);
}

void LoginCancelled(const MorskLib::OnFBLoginFaild& failed) {
    Report(kLoginCancelled);
    LogStream::Message("FBLogin Cancelled");
    ToScripts::Answer(failed, true, "");
}

void LoginSucceeded(const MorskLib::OnFBLoginSucced& succeeded) {
    Report(kLoginSucceeded);
    LogStream::Message("FBLoginSucceed");
    // Without a callback the login is still reported, but no profile is queried.
    if (!succeeded) return;
    const auto token = FBSDK::CurrentAccessToken();
    if (token) LogStream::Message("UserId=" + token->UserId);
    QueryProfile(nullptr);
    // The token is passed on even if it is null; the check above covers just the log line.
    succeeded(token);
}

}  // namespace

void MorskLib::FBInit() {
    LogStream::Message("FB Init start");
    if (FBSDK::IsInitialized()) return;
    LogStream::Message("Initialize the Facebook SDK");
    FBSDK::Init([] {
        LogStream::Message("FB OnInitComplete!");
        LogStream::Message("FB.AppId: " + FBSDK::AppId());
        LogStream::Message("FB.GraphApiVersion: " + FBSDK::GraphApiVersion());
    });
}

void MorskLib::FBLogin(OnFBLoginSucced onFBLoginSucced, OnFBLoginFaild onFBLoginFaild) {
    FBSDK::Login([onFBLoginSucced, onFBLoginFaild](const FBLoginResult& result) {
        LogStream::Message(fmt::format("FB.IsLoggedIn==={} result.Cancelled=={}",
                                       Text::FromBool(FBSDK::IsLoggedIn()),
                                       Text::FromBool(result.Cancelled)));
        // The error is tested first, so it outranks a cancellation: a result with both reports
        // 328, one that is merely cancelled 326, and one with neither 327.
        if (!result.Error.empty()) {
            LoginFailed(result, onFBLoginFaild);
        } else if (result.Cancelled) {
            LoginCancelled(onFBLoginFaild);
        } else {
            LoginSucceeded(onFBLoginSucced);
        }
    });
}

void MorskLib::FBLoginOut() {
    FBSDK::LogOut();
}

bool MorskLib::FBIsLoggedIn() {
    return FBSDK::IsLoggedIn();
}

void MorskLib::FBShareLink(const std::string& url, const std::string& contentTitle,
                           const std::string& contentDesc, const std::string& picUrl,
                           OnFBShareLinkSucced succeed, OnFBShareLinkFaild faild) {
    // Both checks throw before FBSDK is called, so a malformed address surfaces as an Error in the
    // caller and `faild` is not run.
    RequireAbsolute(url);
    RequireAbsolute(picUrl);
    FBSDK::ShareLink({url, contentTitle, contentDesc, picUrl}, [succeed, faild](const FBShareResult& result) {
        // Cancellation and error share one callback, which tells them apart by its arguments: a
        // plain cancellation arrives as true with an empty text.
        if (result.Cancelled || !result.Error.empty()) {
            LogStream::Message("ShareLink Faild");
            ToScripts::Answer(faild, result.Cancelled, result.Error);
        } else {
            LogStream::Message("ShareLink success!");
            ToScripts::Answer(succeed, result.PostId);
        }
    });
}

void MorskLib::GetMyInfo(OnGotFBMyInfo onGotFBMyInfo) {
    QueryProfile(std::move(onGotFBMyInfo));
}

void MorskLib::FBInvite(const std::string& assignedLink, const std::string&, OnFBInvitedSucceed) {
    LogStream::Message("appLinkUrl: " + appLinkUrl);
    LogStream::Message("assignedLink: " + (assignedLink.empty() ? appLinkUrl : assignedLink));
}

void MorskLib::AppRequest(const std::string& message, const std::string& title,
                          OnFBAppRequestCallback reqCallback) {
    FBSDK::AppRequest(message, title, [reqCallback](const FBAppRequestResult& result) {
        // As with the login, an error outranks a cancellation: a result with both answers code 1
        // and the error's text, not code 2.
        if (!result.Error.empty()) {
            ToScripts::Answer(reqCallback, kRequestFailed, "Error Response:\n" + result.Error);
        } else if (result.Cancelled) {
            ToScripts::Answer(reqCallback, kRequestCancelled, "Cancelled Response");
        } else {
            ToScripts::Answer(reqCallback, kRequestSent, "Success Response");
        }
    });
}

void MorskLib::FBLogEventParams(const std::string& eventName, const Value& perms) {
    if (!AppConst::IsAnalytics) return;
    // When EntriesOf yields nothing, the event is still logged, with no parameters.
    const TextPairs entries = EntriesOf(perms).value_or(TextPairs());
    LogTableEntries(entries);
    // nullopt means that the event carries no sum, which differs from the sum 0 that FBLogEventSum
    // can send.
    FBSDK::LogAppEvent(eventName, std::nullopt, entries);
}

void MorskLib::FBLogEventSum(const std::string& eventName, float value) {
    if (AppConst::IsAnalytics) FBSDK::LogAppEvent(eventName, value, {});
}

void MorskLib::FBLogEvent(const std::string& eventName) {
    if (AppConst::IsAnalytics) FBSDK::LogAppEvent(eventName, std::nullopt, {});
}

}  // namespace felt
