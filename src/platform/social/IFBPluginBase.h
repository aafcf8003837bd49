#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/TextPairs.h"
#include "platform/social/FBResult.h"

namespace felt::FBPlugin {

enum class HttpMethod { GET = 0, POST = 1, DELETE = 2 };

// Each member may be empty.
struct SharedLink {
    std::string contentUrl;
    std::string title;
    std::string description;
    std::string photoUrl;
};

// The social network's plugin on one kind of phone. Of several logins, shares or app requests that are
// waiting, only the latest is answered. Main thread only.
class IFBPluginBase {
public:
    virtual ~IFBPluginBase() = default;

    virtual void Init() = 0;
    virtual void Login(FBLoginResultDelegate handler) = 0;
    virtual bool IsLoggedIn() = 0;
    virtual std::shared_ptr<AccessToken> CurrentAccessToken() = 0;
    virtual void LogOut() = 0;
    virtual std::string AppId() = 0;
    virtual std::string GraphApiVersion() = 0;
    virtual void ShareLink(const SharedLink& link, FBShareDelegate handler) = 0;
    virtual void API(const std::string& query, HttpMethod method, FBPluginDelegate<IGraphResult> handler,
                     TextPairs formData) = 0;
    virtual void AppRequest(const std::string& message, const std::string& title,
                            FBAppRequestDelegate handler) = 0;
    virtual void AppEventsLogEvent(const std::string& name, std::optional<float> valueToSum,
                                   const TextPairs& parameters) = 0;
    virtual std::string SDKName() = 0;
    virtual std::string SDKVersion() = 0;
};

}  // namespace felt::FBPlugin
