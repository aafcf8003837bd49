/*
 * Declares the interface that AIHelpSDK drives: `Init` and a ready handler first, then calls that
 * open screens or change settings. Since nearly all of them return nothing, a caller cannot learn
 * from the call whether it worked.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/Sdk.h"

namespace felt {

// The help desk and its screens. Its failures stay inside it. Main thread only, callbacks included.
class HelpDeskSdk : public Sdk<HelpDeskSdk> {
public:
    static constexpr const char* kName = "help-desk SDK";

    // Chooses whom a conversation starts with; whether a human is offered as well is the separate
    // `alwaysOfferHuman`.
    enum class Intent { BotSupport, HumanSupport };

    struct UserInfo {
        std::string id;
        std::string name;
        std::string tags;
        std::string customData;
    };

    virtual void Init(const std::string& appKey, const std::string& domain, const std::string& appId) = 0;
    virtual void SetReadyHandler(std::function<void()> ready) = 0;

    virtual void ShowConversation(Intent intent, bool alwaysOfferHuman, const std::string& storyNode) = 0;
    virtual void ShowAllSections() = 0;
    virtual void ShowSection(const std::string& sectionId) = 0;
    virtual void ShowQuestion(const std::string& questionId) = 0;
    virtual void ShowOperationPage() = 0;
    virtual bool IsShowing() = 0;

    virtual void UpdateUserInfo(const UserInfo& user) = 0;
    virtual void SetLanguage(const std::string& language) = 0;
    // The count is passed to `arrived`, so whatever that callback is bound to must still exist
    // when it runs.
    virtual void PollUnreadCount(std::function<void(int32_t)> arrived) = 0;
    virtual void SetPushToken(const std::string& token, const std::string& pushPlatform) = 0;
    virtual void SetNetworkCheckHost(const std::string& host) = 0;
    virtual void SetLogUploadPath(const std::string& path) = 0;
    virtual void EnableLogging() = 0;
    virtual std::string Version() = 0;
};

}  // namespace felt
