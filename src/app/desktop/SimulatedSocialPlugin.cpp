/*
 * Builds the script-facing objects of the social network plugin out of named methods on
 * HostObject. The activity hands out a manager, and the manager holds the login and post methods.
 * Logging in, sharing and requests return at once, and their result follows as a JSON message
 * through Answer. The login flag and the token object are shared by the closures that use them.
 */
#include "app/desktop/HostServices.h"
#include "app/desktop/Simulation.h"
#include "base/Json.h"
#include "engine/system/Settings.h"

namespace felt::desktop {
namespace {

using engine::HostObject;
using Arguments = Value::List;

constexpr const char* kService = "social network";
constexpr const char* kUserId = "100001";
constexpr const char* kToken = "simulated-access-token";

// Answers with `success`, or with an error while the device is offline.
void Answer(const char* method, const Value::Map& success) {
    // The connection is read now and the message goes out after the delay, so a change in between
    // does not alter the answer. The error object replaces the whole success object.
    SendLater("FacebookSDKCallbackObject", method,
              Json::Write(IsOnline() ? success : Value::Map{{"error", kNoNetwork}}));
}

void DefineLogin(HostObject& manager) {
    const auto token = std::make_shared<HostObject>();
    DefineConstant(*token, "getUserId", kUserId);
    DefineConstant(*token, "getToken", kToken);
    DefineConstant(*token, "getGraphDomain", "social");

    // On the heap because the methods below outlive this function and must all see the same flag.
    const auto loggedIn = std::make_shared<bool>(false);
    DefineAction(manager, "FBLogin", [loggedIn](const Arguments&) {
        Note(kService, "logging in");
        // The flag changes after the delay, so IsLoggedIn does not change during the call. It is
        // queued ahead of the answer, with the same delay.
        Later([loggedIn] { *loggedIn = IsOnline(); });
        Answer("OnLoginComplete", {{"access_token", kToken}, {"user_id", kUserId}});
    });
    DefineAction(manager, "LogOut", [loggedIn](const Arguments&) {
        Note(kService, "logging out");
        *loggedIn = false;
    });
    manager.Define("IsLoggedIn", [loggedIn](const Arguments&) { return *loggedIn; });
    // Null until logged in and again after LogOut; otherwise the same token object for every
    // login.
    manager.Define("GetAccessToken",
                   [loggedIn, token](const Arguments&) { return *loggedIn ? token : nullptr; });
}

void DefinePosts(HostObject& manager) {
    DefineAction(manager, "ShareLink", [](const Arguments& args) {
        Note(kService, "sharing " + args.at(0).AsText());
        Answer("OnShareLinkComplete", {{"post_id", "simulated-post"}});
    });
    DefineAction(manager, "AppRequest", [](const Arguments& args) {
        // The text logged is the second argument; the first is not used.
        Note(kService, "sending the request " + args.at(1).AsText());
        Answer("OnAppRequestComplete", {{"request_id", "simulated-request"}});
    });
    DefineAction(manager, "LogAppEvent",
                 [](const Arguments& args) { Note(kService, "event " + args.at(0).AsText()); });
}

}  // namespace

void AddSocialPlugin(HostObject& activity) {
    const auto manager = std::make_shared<HostObject>();
    DefineLogin(*manager);
    DefinePosts(*manager);
    // Read from the settings on each call, not once when the plugin is added.
    manager->Define("GetAppId", [](const Arguments&) { return engine::Settings::GetText("FBSDK", "appId"); });
    DefineConstant(*manager, "GetSdkVersion", "1.0");
    DefineConstant(*manager, "GetGraphApiVersion", "v1.0");

    DefineAction(activity, "InitFB", [](const Arguments&) { Note(kService, "set up"); });
    DefineConstant(activity, "GetFBPluginManager", manager);
}

}  // namespace felt::desktop
