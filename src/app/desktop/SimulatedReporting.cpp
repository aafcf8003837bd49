/*
 * Turns crash and attribution reports into log lines, each class through its own Say, which names
 * the service. Neither class keeps state, and nothing is caught or sent. The one answer given is
 * the session callback of Start, which comes through Later on the main thread. InstallReporting
 * registers both.
 */
#include <fmt/core.h>

#include "app/desktop/Services.h"
#include "app/desktop/Simulation.h"
#include "platform/attribution/AttributionSdk.h"
#include "platform/bridge/CrashReportSdk.h"

// The two services that only take reports. Their stand-ins write them to the log.
namespace felt::desktop {
namespace {

class SimulatedCrashReports : public CrashReportSdk {
public:
    void Configure(const std::string& channel, const std::string&, const std::string&, int64_t) override {
        Say("channel " + channel);
    }

    // Installs no handler, so a crash takes its usual course.
    void EnableExceptionHandler() override { Say("on"); }
    void LogInfo(const std::string& text) override { Say(text); }
    void SetUserId(const std::string& id) override { Say("user " + id); }
    void SetAutoReportLevel(int32_t level) override { Say(fmt::format("level {}", level)); }

private:
    static void Say(const std::string& text) { Note("crash reports", text); }
};

class SimulatedAttribution : public AttributionSdk {
public:
    void Start(const Config& config, std::function<void(const std::string&)> sessionSucceeded) override {
        Say("started in " + config.environment);
        // The connection is checked once, at the start. Offline, the callback is dropped and not
        // kept for later, so the caller must not count on it.
        if (IsOnline()) Later([sessionSucceeded] { sessionSucceeded("simulated-device"); });
    }

    void SetPushToken(const std::string& token) override {
        // Logs the length and not the token: one of 20 characters gives "got a push token of 20
        // bytes".
        Say(fmt::format("got a push token of {} bytes", token.size()));
    }

    void TrackEvent(const std::string& eventToken, const std::optional<Revenue>& revenue) override {
        // The worth is added only when revenue is given; a plain event ends after its token.
        Say("event " + eventToken +
            (revenue ? fmt::format(" worth {} {}", revenue->amount, revenue->currency) : ""));
    }

private:
    static void Say(const std::string& text) { Note("attribution", text); }
};

}  // namespace

void InstallReporting() {
    CrashReportSdk::Install(std::make_shared<SimulatedCrashReports>());
    AttributionSdk::Install(std::make_shared<SimulatedAttribution>());
}

}  // namespace felt::desktop
