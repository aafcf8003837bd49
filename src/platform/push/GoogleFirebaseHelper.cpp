#include "platform/push/GoogleFirebaseHelper.h"

#include <fmt/core.h>

#include "base/LogStream.h"
#include "base/Text.h"
#include "core/AppConst.h"
#include "platform/ToScripts.h"
#include "platform/push/NotificationSdk.h"

namespace felt {
namespace {

using MessageData = std::map<std::string, std::string>;

std::string Entry(const MessageData& data, const std::string& key, std::string fallback = {}) {
    const auto found = data.find(key);
    return found == data.end() ? std::move(fallback) : found->second;
}

void LogContents(const PushMessage::Notification& note, const MessageData& data) {
    for (const auto& value :
         {note.Title, note.Body, note.Icon, note.Sound, note.Badge, note.Tag, note.Color}) {
        LogStream::Message("Received a new message Notification: " + value);
    }
    for (const auto& [key, value] : data) {
        LogStream::Message(fmt::format("Received a new message Data key: {} value={}", key, value));
    }
}

void ShowLocally(const PushMessage::Notification& note, const MessageData& data) {
    const NotificationSdk::Channel channel{.id = "Default",
                                           .name = "Default Channel",
                                           .importance = NotificationSdk::kHighImportance,
                                           .description = "Generic notifications",
                                           .lights = true,
                                           .vibration = true,
                                           .lockScreenVisibility = NotificationSdk::kPublicOnLockScreen};
    NotificationSdk& sdk = NotificationSdk::Get();
    sdk.RegisterChannel(channel);
    sdk.Send({.title = note.Title,
              .text = note.Body,
              .smallIcon = Entry(data, "bigicon", "ic_notification"),
              .rgba = {185, 14, 0, 255}},
             channel.id);
}

}  // namespace

GoogleFirebaseHelper* GoogleFirebaseHelper::Instance() {
    static const auto instance = std::make_shared<GoogleFirebaseHelper>();
    return instance.get();
}

void GoogleFirebaseHelper::Init() {
    if (m_IsFirebaseInitialized) return;
    try {
        PushSdk::Get().CheckAndFixDependencies([self = Shared(this)](const PushSdk::Dependencies& found) {
            if (found.available) {
                Guarded([&] { self->SetUpOnWorker(); });
            } else {
                LogStream::Error("Could not resolve all Firebase dependencies: " + found.status);
            }
        });
    } catch (const std::exception& error) {
        LogStream::Message(std::string("GoogleFirebaseHelper|init|") + error.what());
    }
}

void GoogleFirebaseHelper::SetUpOnWorker() {
    PushSdk& sdk = PushSdk::Get();
    sdk.EnableAnalytics();
    sdk.EnableTokenRegistration();
    sdk.Subscribe(OnMainThread(this, [this](const PushMessage& message) { OnMessageReceived(message); }),
                  OnMainThread(this, [this](const std::string& token) { OnTokenReceived(token); }));
    sdk.RequestPermission(OnMainThread(this, [this](const PushSdk::TaskResult& task) {
        LogTaskCompletion(task, "RequestPermissionAsync");
    }));
    m_IsFirebaseInitialized = true;
}

void GoogleFirebaseHelper::Clear() {
    if (m_IsFirebaseInitialized) PushSdk::Get().Unsubscribe();
}

void GoogleFirebaseHelper::OnTokenReceived(const std::string& token) {
    LogStream::Message("Received a registration token");
    if (token.empty()) return;
    m_RegistrationToken = token;
    ToScripts::Raise("CSFirebaseTokenReceived", token);
}

void GoogleFirebaseHelper::OnMessageReceived(const PushMessage& message) {
    LogStream::Message("Received a new message from: " + message.From);
    if (!message.notification || !message.data) return;
    LogContents(*message.notification, *message.data);
    if (Entry(*message.data, "online") == "1") ShowLocally(*message.notification, *message.data);
}

void GoogleFirebaseHelper::SetUserId(const std::string& uid) {
    if (CollectsAnalytics()) PushSdk::Get().SetUserId(uid);
}

void GoogleFirebaseHelper::LogEvent(const std::string& eventName) {
    if (CollectsAnalytics()) PushSdk::Get().LogEvent(eventName, {});
}

void GoogleFirebaseHelper::LogEventFloat(const std::string& eventName, const std::string& paramName,
                                         float paramValue) {
    if (CollectsAnalytics()) PushSdk::Get().LogEvent(eventName, {{paramName, paramValue}});
}

void GoogleFirebaseHelper::LogEventString(const std::string& eventName, const std::string& paramName,
                                          const std::string& paramValue) {
    if (CollectsAnalytics()) PushSdk::Get().LogEvent(eventName, {{paramName, paramValue}});
}

void GoogleFirebaseHelper::LogEventParams(const std::string& eventName, const Value& perms) {
    if (!CollectsAnalytics()) return;
    const auto entries = EntriesOf(perms);
    if (!entries) return;
    LogTableEntries(*entries);
    PushSdk::Get().LogEvent(eventName, Value::Map(entries->begin(), entries->end()));
}

bool GoogleFirebaseHelper::CollectsAnalytics() const {
    return AppConst::IsAnalytics && m_IsFirebaseInitialized;
}

bool GoogleFirebaseHelper::LogTaskCompletion(const PushSdk::TaskResult& task, const std::string& operation) {
    using enum PushSdk::TaskResult::State;
    if (task.state == Cancelled) {
        AddLogLine(operation + " canceled.");
    } else if (task.state == Faulted) {
        AddLogLine(operation + " encounted an error.");
        for (const auto& [errorName, text] : task.failures) {
            AddLogLine(errorName ? fmt::format("Error.{}: {}", *errorName, text) : text);
        }
    } else if (task.state == Completed) {
        AddLogLine(operation + " completed");
    }
    return task.state == Completed;
}

void GoogleFirebaseHelper::AddLogLine(const std::string& line) {
    LogStream::Message(line);
    m_LogText += line + "\n";
    while (Text::ToUtf16(m_LogText).size() > m_kMaxLogSize) m_LogText.erase(0, m_LogText.find('\n') + 1);
}

}  // namespace felt
