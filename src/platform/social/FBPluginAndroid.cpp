#include "platform/social/FBPluginAndroid.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/Json.h"
#include "base/Text.h"
#include "engine/scene/SceneObject.h"
#include "engine/system/Settings.h"
#include "platform/host/Activity.h"
#include "platform/social/AsyncRequestString.h"
#include "platform/social/FBSDK.h"
#include "platform/social/FacebookCallbackHost.h"
#include "platform/social/ZVUtil.h"

namespace felt::FBPlugin {
namespace {

// The JSON argument of a host call: members in their order, the empty ones left out.
class MethodArguments {
public:
    void Add(std::string_view name, const std::string& text) {
        if (!text.empty()) mMembers.Set(name, text);
    }

    void Add(std::string_view name, const TextPairs& pairs) {
        Value object;
        for (const auto& [key, value] : pairs) object.Set(key, value);
        if (!pairs.empty()) mMembers.Set(name, std::move(object));
    }

    std::string ToJson() const { return Json::Write(mMembers); }

private:
    Value mMembers = Value::Map();
};

bool CarriesToken(const std::string& query, const TextPairs& formData) {
    return Text::Contains(query, "access_token=") ||
           std::ranges::any_of(formData, [](const auto& field) { return field.first == "access_token"; });
}

// Always below the endpoint, so that no query can take the token elsewhere. Empty without the setting.
std::string GraphAddress(std::string_view query) {
    const std::string endpoint = engine::Settings::GetText("FBSDK", "graphUrl");
    if (endpoint.empty()) return {};
    if (query.starts_with('/')) query.remove_prefix(1);
    return fmt::format("{}/{}/{}", Text::ReplaceAll(endpoint, "{domain}", FBSDK::FacebookDomain()),
                       FBSDK::GraphApiVersion(), query);
}

}  // namespace

void FBPluginAndroid::Init() {
    Guarded([] { Activity::Call("InitFB"); });
}

void FBPluginAndroid::Login(FBLoginResultDelegate handler) {
    FacebookCallbackHost::Instance()->RegistLoginCallback(std::move(handler));
    Call("FBLogin");
}

bool FBPluginAndroid::IsLoggedIn() {
    return Call("IsLoggedIn") == Value(true);
}

std::shared_ptr<AccessToken> FBPluginAndroid::CurrentAccessToken() {
    const auto token = Call("GetAccessToken").AsObject<engine::HostObject>();
    if (!token) return nullptr;
    return Activity::OrElse(std::shared_ptr<AccessToken>(), [&] {
        std::string userId = Activity::TextOf(token->Call("getUserId"));
        std::string text = Activity::TextOf(token->Call("getToken"));
        std::string domain = Activity::TextOf(token->Call("getGraphDomain"));
        return std::make_shared<AccessToken>(std::move(text), std::move(userId), std::move(domain));
    });
}

void FBPluginAndroid::LogOut() {
    Call("LogOut");
}

std::string FBPluginAndroid::AppId() {
    return CallForText("GetAppId");
}

std::string FBPluginAndroid::GraphApiVersion() {
    return CallForText("GetGraphApiVersion");
}

std::string FBPluginAndroid::SDKVersion() {
    return CallForText("GetSdkVersion");
}

void FBPluginAndroid::ShareLink(const SharedLink& link, FBShareDelegate handler) {
    LogStream::Message("--->>>CS ShareLink");
    MethodArguments arguments;
    arguments.Add("content_url", link.contentUrl);
    arguments.Add("content_title", link.title);
    arguments.Add("content_description", link.description);
    arguments.Add("photo_url", link.photoUrl);
    FacebookCallbackHost::Instance()->RegistShareCallback(std::move(handler));
    Call("ShareLink", {arguments.ToJson()});
}

void FBPluginAndroid::API(const std::string& query, HttpMethod method, FBPluginDelegate<IGraphResult> handler,
                          TextPairs formData) {
    if (!CarriesToken(query, formData)) {
        const auto token = IsLoggedIn() ? CurrentAccessToken() : nullptr;
        formData.emplace_back("access_token", token ? token->TokenString : "");
    }
    LogStream::Message(fmt::format("--->>>inputFormData count={}", formData.size()));
    FacebookCallbackHost::Instance()->Owner().AddComponent<AsyncRequestString>(
        GraphAddress(query), method, std::move(formData), std::move(handler));
}

void FBPluginAndroid::AppRequest(const std::string& message, const std::string& title,
                                 FBAppRequestDelegate handler) {
    FacebookCallbackHost::Instance()->RegistAppRequestCallback(std::move(handler));
    Call("AppRequest", {message, title});
}

void FBPluginAndroid::AppEventsLogEvent(const std::string& name, std::optional<float> valueToSum,
                                        const TextPairs& parameters) {
    MethodArguments arguments;
    arguments.Add("logEvent", name);
    if (valueToSum) arguments.Add("valueToSum", fmt::format("{}", *valueToSum));
    arguments.Add("parameters", parameters);
    Call("LogAppEvent", {arguments.ToJson()});
}

Value FBPluginAndroid::Call(const std::string& method, const Value::List& arguments) {
    return Activity::OrElse(Value(), [&] {
        if (!mManager) mManager = Activity::Service("GetFBPluginManager");
        return mManager->Call(method, arguments);
    });
}

std::string FBPluginAndroid::CallForText(const std::string& method) {
    return ZVUtil::ToText(Call(method));
}

}  // namespace felt::FBPlugin
