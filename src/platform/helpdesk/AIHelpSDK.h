#pragma once

#include <string>

#include "core/EventDispatcherNode.h"

namespace felt {

// Sets the help desk up at its creation and gives the scripts a way into each of its screens. The ways
// in do not wait for it to be ready, and their arguments are fixed placeholders. Main thread only.
class AIHelpSDK : public EventDispatcherNode, public SingleInstance<AIHelpSDK> {
public:
    void OnCreate() override;

    // "true" once the help desk is ready, which the event "CSAIHelpInitReceived" also tells.
    const std::string& InitValue() const { return initValue; }

    void OnAIHelpInitializedCallback();
    void OnMessageCountArrivedCallback(int32_t msgCount);

    void robotClick();
    void manualClick();
    void allSectionClick();
    void singleSectionClick();
    void singleFAQClick();
    void operationClick();
    void updateUserInfoClick();
    void updateSDKLanguageClick();
    void isHelpShowClick();
    void unreadMeassageClick();
    void pushClick();
    void netWorkCheckClick();
    void upLoadLogClick();
    void enableLoggingClick();
    void SDKVersionClick();

private:
    std::string initValue;
};

}  // namespace felt
