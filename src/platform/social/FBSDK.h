#pragma once

#include <functional>

#include "platform/social/IFBPluginBase.h"

// The social network, through its plugin. Before `Init` every operation does nothing, calls no handler
// and gives an empty result. Main thread only.
namespace felt::FBPlugin::FBSDK {

// Runs once a process, whether or not the host's set-up succeeds.
void Init(const std::function<void()>& completion);
bool IsInitialized();

void Login(FBLoginResultDelegate handler);
void LogOut();
bool IsLoggedIn();
std::shared_ptr<AccessToken> CurrentAccessToken();

void ShareLink(const SharedLink& link, FBShareDelegate handler);
void AppRequest(const std::string& message, const std::string& title, FBAppRequestDelegate handler);
void LogAppEvent(const std::string& name, std::optional<float> valueToSum, const TextPairs& parameters);

// A Graph query, which carries the current token unless it brings its own. The handler is also called
// when the transport fails, with whatever text came back.
void API(const std::string& query, HttpMethod method, FBPluginDelegate<IGraphResult> handler,
         TextPairs formData = {});

std::string AppId();
std::string GraphApiVersion();
std::string SDKUserAgent();
std::string FacebookDomain();

// A text fit for the log: without the current token, `otherToken`, or any value named "access_token".
std::string WithoutToken(std::string_view text, const std::string& otherToken = {});

}  // namespace felt::FBPlugin::FBSDK
