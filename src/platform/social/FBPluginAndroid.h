#pragma once

#include "engine/system/Host.h"
#include "platform/social/IFBPluginBase.h"

namespace felt::FBPlugin {

// The plugin that the host activity carries. A host failure is logged; the call then gives an empty
// result, and its handler is not called.
class FBPluginAndroid : public IFBPluginBase {
public:
    void Init() override;
    void Login(FBLoginResultDelegate handler) override;
    bool IsLoggedIn() override;
    std::shared_ptr<AccessToken> CurrentAccessToken() override;
    void LogOut() override;
    std::string AppId() override;
    std::string GraphApiVersion() override;
    void ShareLink(const SharedLink& link, FBShareDelegate handler) override;
    void API(const std::string& query, HttpMethod method, FBPluginDelegate<IGraphResult> handler,
             TextPairs formData) override;
    void AppRequest(const std::string& message, const std::string& title,
                    FBAppRequestDelegate handler) override;
    void AppEventsLogEvent(const std::string& name, std::optional<float> valueToSum,
                           const TextPairs& parameters) override;
    std::string SDKName() override { return "FBAndroidSDK"; }
    std::string SDKVersion() override;

private:
    Value Call(const std::string& method, const Value::List& arguments = {});
    std::string CallForText(const std::string& method);

    std::shared_ptr<engine::HostObject> mManager;
};

}  // namespace felt::FBPlugin
