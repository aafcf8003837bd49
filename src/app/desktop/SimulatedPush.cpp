/*
 * Plays the part of the push, analytics and notification services by logging calls and by
 * answering callbacks from another thread. Subscribe stores two handlers and schedules Deliver,
 * which passes them a token and then a message. The handlers are shared between the subscribing
 * thread and the delivering one, so mMutex guards both of them. InstallPush registers both
 * services.
 */
#include <fmt/core.h>

#include <mutex>

#include "app/desktop/Services.h"
#include "app/desktop/Simulation.h"
#include "base/Json.h"
#include "platform/push/NotificationSdk.h"
#include "platform/push/PushSdk.h"

namespace felt::desktop {
namespace {

constexpr const char* kPush = "push service";
constexpr const char* kAnalytics = "analytics";

PushMessage Welcome() {
    PushMessage::Notification notification;
    notification.Title = "Felt";
    notification.Body = "A seat is free at your table.";
    return {"simulation", notification, {{{"online", "1"}}}};
}

// A subscriber gets a token and one message, while the device is online.
class SimulatedPush : public PushSdk {
public:
    void CheckAndFixDependencies(std::function<void(Dependencies)> done) override {
        Note(kPush, "checking its dependencies");
        // Succeeds even while the device is offline, as only Subscribe looks at the connection.
        LaterOffMainThread([done] { done({true, "Available"}); });
    }

    void EnableTokenRegistration() override { Note(kPush, "registering"); }

    void Subscribe(std::function<void(PushMessage)> onMessage,
                   std::function<void(std::string)> onToken) override {
        const std::lock_guard lock(mMutex);
        mOnMessage = std::move(onMessage);
        mOnToken = std::move(onToken);
        // The connection is checked here and not again, so a device that comes online later gets
        // nothing until the next Subscribe. Without a token handler no delivery is scheduled,
        // which lets Unsubscribe reuse this method.
        if (mOnToken && IsOnline()) LaterOffMainThread([this] { Deliver(); });
    }

    void Unsubscribe() override { Subscribe(nullptr, nullptr); }

    void RequestPermission(std::function<void(TaskResult)> done) override {
        LaterOffMainThread([done] { done({TaskResult::State::Completed, {}}); });
    }

    void EnableAnalytics() override { Note(kAnalytics, "collecting"); }
    void SetUserId(const std::string& id) override { Note(kAnalytics, "user " + id); }

    void LogEvent(const std::string& name, const Value::Map& parameters) override {
        Note(kAnalytics, fmt::format("event {} {}", name, Json::Write(parameters)));
    }

private:
    void Deliver() {
        // Held during the calls too, so Unsubscribe waits for a running delivery, and a delivery
        // still pending then finds both handlers empty. A handler must not call Subscribe or
        // Unsubscribe itself, because the mutex is not recursive.
        const std::lock_guard lock(mMutex);
        if (mOnToken) mOnToken("simulated-push-token");
        if (mOnMessage) mOnMessage(Welcome());
    }

    std::mutex mMutex;
    std::function<void(PushMessage)> mOnMessage;
    std::function<void(std::string)> mOnToken;
};

class SimulatedNotifications : public NotificationSdk {
public:
    void RegisterChannel(const Channel&) override {}

    void Send(const Notification& notification, const std::string&) override {
        Note("notification", notification.title + ": " + notification.text);
    }
};

}  // namespace

void InstallPush() {
    PushSdk::Install(std::make_shared<SimulatedPush>());
    NotificationSdk::Install(std::make_shared<SimulatedNotifications>());
}

}  // namespace felt::desktop
