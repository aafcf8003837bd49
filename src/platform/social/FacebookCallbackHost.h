#pragma once

#include "engine/scene/Component.h"
#include "platform/social/FBResult.h"

namespace felt::FBPlugin {

// Takes the plugin's answers from the host. A handler stays registered until another replaces it; an
// answer that is not a JSON object reaches none. Main thread only.
class FacebookCallbackHost : public engine::Component {
public:
    static FacebookCallbackHost* Instance();

    void RegistLoginCallback(FBLoginResultDelegate handler) { mOnLogin = std::move(handler); }
    void RegistShareCallback(FBShareDelegate handler) { mOnShare = std::move(handler); }
    void RegistAppRequestCallback(FBAppRequestDelegate handler) { mOnAppRequest = std::move(handler); }

    // The host sends nothing that these two would answer.
    void RegistResultCallback(FBResultDelegate handler) { mOnResult = std::move(handler); }
    void RegistGraphRequestCallback(FBGraphRequestDelegate handler) { mOnGraphRequest = std::move(handler); }

    void OnLoginComplete(const std::string& text);
    void OnShareLinkComplete(const std::string& text);
    void OnAppRequestComplete(const std::string& text);
    void OnGraphRequestComplete(const std::string& text);

    bool OnMessage(std::string_view method, const std::string& text) override;

private:
    FBLoginResultDelegate mOnLogin;
    FBShareDelegate mOnShare;
    FBResultDelegate mOnResult;
    FBGraphRequestDelegate mOnGraphRequest;
    FBAppRequestDelegate mOnAppRequest;
};

}  // namespace felt::FBPlugin
