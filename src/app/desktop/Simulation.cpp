/*
 * Gives the simulated services their log format, connection test and delayed answers. Later posts
 * to the main thread and starts a timer there; LaterOffMainThread adds a hop from that timer to
 * the single worker, sThread. RunOnThread is reached from the main thread alone, so its state
 * needs no lock.
 */
#include "app/desktop/Simulation.h"

#include <fmt/core.h>

#include <thread>

#include "base/LogStream.h"
#include "engine/frame/FrameLoop.h"
#include "engine/system/Device.h"
#include "engine/system/Host.h"
#include "ui/Timers.h"

namespace felt::desktop {
namespace {

namespace FrameLoop = engine::FrameLoop;

std::jthread sThread;

void JoinThread() {
    if (sThread.joinable()) sThread.join();
}

void RunOnThread(std::function<void()> action) {
    static bool subscribed = false;
    // Subscribed once, on first use, so that shutdown waits for an action still running.
    if (!std::exchange(subscribed, true)) FrameLoop::Subscribe(FrameLoop::Phase::Shutdown, JoinThread);
    // Assigning a new jthread would join the old one only after the new one had started, and the
    // two actions would overlap.
    JoinThread();
    sThread = std::jthread([action = std::move(action)] { Guarded(action); });
}

}  // namespace

bool IsOnline() {
    return engine::Device::NetworkReachability() != engine::Device::Reachability::NotReachable;
}

void Note(const char* service, const std::string& text) {
    LogStream::Message(fmt::format("Simulated {}: {}", service, text));
}

void Later(std::function<void()> action, float delay) {
    // Posted first because the caller may be on any thread; the delay counts from when the post
    // runs.
    FrameLoop::Post([action = std::move(action), delay] { ui::Timers::Add(delay, 1, action); });
}

void LaterOffMainThread(std::function<void()> action, float delay) {
    Later([action = std::move(action)] { RunOnThread(action); }, delay);
}

void SendLater(std::string objectName, std::string method, std::string text) {
    Later([=] { engine::Host::SendMessage(objectName, method, text); });
}

}  // namespace felt::desktop
