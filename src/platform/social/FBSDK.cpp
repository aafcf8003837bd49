/*
 * Forwards calls to one plugin object, which Init creates and which then stays for the rest of the
 * process; until then the calls fall through to empty results. Two functions at the end do more:
 * FacebookDomain chooses a settings key by the current token, and WithoutToken strips tokens from
 * a text in two passes, first by known value and then by name.
 */
#include "platform/social/FBSDK.h"

#include "base/Regex.h"
#include "base/Text.h"
#include "engine/system/Settings.h"
#include "engine/web/Url.h"
#include "platform/social/FBPluginAndroid.h"

namespace felt::FBPlugin::FBSDK {
namespace {

constexpr const char* kHidden = "(hidden)";

std::unique_ptr<IFBPluginBase> plugin;

// Also as an address or a JSON text spells it.
std::string Hide(std::string text, const std::string& token) {
    // The token "a/b" is also sought as "a\/b", since JSON may escape a slash.
    for (const auto& spelling : {token, engine::Url::Escape(token), Text::ReplaceAll(token, "/", "\\/")}) {
        text = Text::ReplaceAll(text, spelling, kHidden);
    }
    return text;
}

}  // namespace

void Init(const std::function<void()>& completion) {
    if (plugin) return;
    // Set before the plugin's own set-up runs. A later Init returns above, and its completion is
    // not called.
    plugin = std::make_unique<FBPluginAndroid>();
    plugin->Init();
    if (completion) completion();
}

bool IsInitialized() {
    return plugin != nullptr;
}

void Login(FBLoginResultDelegate handler) {
    if (plugin) plugin->Login(std::move(handler));
}

void LogOut() {
    if (plugin) plugin->LogOut();
}

bool IsLoggedIn() {
    return plugin && plugin->IsLoggedIn();
}

std::shared_ptr<AccessToken> CurrentAccessToken() {
    return plugin ? plugin->CurrentAccessToken() : nullptr;
}

void ShareLink(const SharedLink& link, FBShareDelegate handler) {
    if (plugin) plugin->ShareLink(link, std::move(handler));
}

void AppRequest(const std::string& message, const std::string& title, FBAppRequestDelegate handler) {
    if (plugin) plugin->AppRequest(message, title, std::move(handler));
}

void LogAppEvent(const std::string& name, std::optional<float> valueToSum, const TextPairs& parameters) {
    if (plugin) plugin->AppEventsLogEvent(name, valueToSum, parameters);
}

void API(const std::string& query, HttpMethod method, FBPluginDelegate<IGraphResult> handler,
         TextPairs formData) {
    if (plugin) plugin->API(query, method, std::move(handler), std::move(formData));
}

std::string AppId() {
    return plugin ? plugin->AppId() : "";
}

std::string GraphApiVersion() {
    return plugin ? plugin->GraphApiVersion() : "";
}

std::string SDKUserAgent() {
    return plugin ? plugin->SDKName() + "/" + plugin->SDKVersion() : "";
}

std::string FacebookDomain() {
    const auto token = IsLoggedIn() ? CurrentAccessToken() : nullptr;
    // Having no token, or one of another domain, selects "defaultDomain".
    const bool isGaming = token && token->GraphDomain == "gaming";
    return engine::Settings::GetText("FBSDK", isGaming ? "gamingDomain" : "defaultDomain");
}

std::string WithoutToken(std::string_view text, const std::string& otherToken) {
    // The name, then whatever joins it to its value in JSON, in an address or in a line of the log.
    static const Regex kNamedToken(R"((access_token[\\"'\s]*[:=][\\"'\s]*)[^\s"'&,}]+)");

    // Known values go first, because the pattern below finds a token only next to its name.
    std::string safe = Hide(std::string(text), otherToken);
    if (const auto token = CurrentAccessToken()) safe = Hide(safe, token->TokenString);
    // "access_token=abc&x=1" becomes "access_token=(hidden)&x=1": $1 keeps the name and its
    // joiner. A value hidden above matches again and stays the same.
    return kNamedToken.Replace(Text::ValidUtf8(safe), std::string("$1") + kHidden);
}

}  // namespace felt::FBPlugin::FBSDK
