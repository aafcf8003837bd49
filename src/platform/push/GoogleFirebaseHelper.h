#pragma once

#include <atomic>
#include <string>

#include "base/Value.h"
#include "platform/TextPairs.h"
#include "platform/push/PushSdk.h"

namespace felt {

// Push messages and analytics, driven by the scripts. A new token reaches them as the event
// "CSFirebaseTokenReceived" and is never logged. Main thread only.
class GoogleFirebaseHelper : public Object {
public:
    static GoogleFirebaseHelper* Instance();

    // The set-up follows on a worker, once the SDK has found its dependencies.
    void Init();

    // Ends the handling of messages and tokens for good: a later `Init` does nothing.
    void Clear();

    const std::string& GetRegistrationToken() const { return m_RegistrationToken; }

    // Scripts call it; there is nothing to send.
    void SendMessage() {}

    void OnTokenReceived(const std::string& token);

    // Shows the message as a local notification when its data has "online" = "1".
    void OnMessageReceived(const PushMessage& message);

    // These do nothing before the set-up, or while `AppConst::IsAnalytics` is off.
    void SetUserId(const std::string& uid);
    void LogEvent(const std::string& eventName);
    void LogEventFloat(const std::string& eventName, const std::string& paramName, float paramValue);
    void LogEventString(const std::string& eventName, const std::string& paramName,
                        const std::string& paramValue);
    // `perms` is a script's table, which is not read while nothing is collected.
    void LogEventParams(const std::string& eventName, const Value& perms);

    // The latest lines about the SDK's tasks, for debugging.
    const std::string& LogText() const { return m_LogText; }

private:
    void SetUpOnWorker();
    bool CollectsAnalytics() const;
    bool LogTaskCompletion(const PushSdk::TaskResult& task, const std::string& operation);
    void AddLogLine(const std::string& line);

    static constexpr size_t m_kMaxLogSize = 16382;

    std::atomic<bool> m_IsFirebaseInitialized = false;
    std::string m_LogText;
    std::string m_RegistrationToken;
};

}  // namespace felt
