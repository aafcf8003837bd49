#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/Sdk.h"
#include "platform/TextPairs.h"

namespace felt {

struct PushMessage {
    struct Notification {
        std::string Title;
        std::string Body;
        std::string Icon;
        std::string Sound;
        std::string Badge;
        std::string Tag;
        std::string Color;
    };

    std::string From;
    std::optional<Notification> notification;
    std::optional<std::map<std::string, std::string>> data;
};

// Push messages and analytics. Every operation may be called on any thread, and every callback may come
// on any.
class PushSdk : public Sdk<PushSdk> {
public:
    static constexpr const char* kName = "push SDK";

    struct Dependencies {
        bool available = false;
        std::string status;
    };

    struct TaskResult {
        enum class State { Running, Completed, Cancelled, Faulted };
        struct Failure {
            std::optional<std::string> errorName;  // only for the SDK's own errors
            std::string text;
        };

        State state = State::Running;
        std::vector<Failure> failures;
    };

    // Answers on a worker thread. Throws when the check cannot start.
    virtual void CheckAndFixDependencies(std::function<void(Dependencies)> done) = 0;

    virtual void EnableTokenRegistration() = 0;
    // Replaces the earlier handlers.
    virtual void Subscribe(std::function<void(PushMessage)> onMessage,
                           std::function<void(std::string)> onToken) = 0;
    virtual void Unsubscribe() = 0;
    virtual void RequestPermission(std::function<void(TaskResult)> done) = 0;

    virtual void EnableAnalytics() = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void LogEvent(const std::string& name, const Value::Map& parameters) = 0;
};

}  // namespace felt
