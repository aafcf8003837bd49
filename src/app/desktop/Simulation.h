#pragma once

#include <functional>
#include <string>

// What the desktop's stand-ins for the phone's services share. None of them contacts anything.
namespace felt::desktop {

// How long an answer takes, and how long an ad plays, in seconds.
constexpr float kAnswerDelay = 0.2f;
constexpr float kAdLength = 1;

// What a service that needs the network says while the device is offline.
constexpr const char* kNoNetwork = "no network";
bool IsOnline();

// Logs "Simulated SERVICE: TEXT". Any thread.
void Note(const char* service, const std::string& text);

// Runs `action` on the main thread after a delay, unless the app ends first. Any thread.
void Later(std::function<void()> action, float delay = kAnswerDelay);

// The same on another thread, as some SDKs answer. These actions never overlap one another.
void LaterOffMainThread(std::function<void()> action, float delay = kAnswerDelay);

// A message from the host activity, a little later.
void SendLater(std::string objectName, std::string method, std::string text);

}  // namespace felt::desktop
