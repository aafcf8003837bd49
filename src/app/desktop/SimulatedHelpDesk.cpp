/*
 * Answers the calls that show or set something with one log line, which Say tags with the
 * service's name. The two calls that take a callback log nothing and answer through Later, on the
 * main thread after the default delay. No state is kept between calls, so their order does not
 * matter here. InstallHelpDesk registers the one instance with HelpDeskSdk.
 */
#include "app/desktop/Services.h"
#include "app/desktop/Simulation.h"
#include "platform/helpdesk/HelpDeskSdk.h"

namespace felt::desktop {
namespace {

// Has no screens: it logs what it would show.
class SimulatedHelpDesk : public HelpDeskSdk {
public:
    void Init(const std::string&, const std::string&, const std::string&) override { Say("set up"); }
    // The handler is not stored: setting it schedules one call to it, whether the device is online
    // or not.
    void SetReadyHandler(std::function<void()> ready) override { Later(std::move(ready)); }

    void ShowConversation(Intent intent, bool, const std::string&) override {
        Say(intent == Intent::BotSupport ? "talking to the bot" : "talking to a person");
    }

    void ShowAllSections() override { Say("showing all sections"); }
    void ShowSection(const std::string& sectionId) override { Say("showing the section " + sectionId); }
    void ShowQuestion(const std::string& questionId) override { Say("showing the question " + questionId); }
    void ShowOperationPage() override { Say("showing the operation page"); }
    // Nothing opens, so this stays false even straight after a Show call.
    bool IsShowing() override { return false; }

    void UpdateUserInfo(const UserInfo& user) override { Say("user " + user.id); }
    void SetLanguage(const std::string& language) override { Say("language " + language); }

    void PollUnreadCount(std::function<void(int32_t)> arrived) override {
        // The count arrives after the delay, not during the call, and is 0 each time.
        Later([arrived] { arrived(0); });
    }

    void SetPushToken(const std::string&, const std::string&) override { Say("got a push token"); }
    void SetNetworkCheckHost(const std::string& host) override { Say("network check host " + host); }
    void SetLogUploadPath(const std::string& path) override { Say("log path " + path); }
    void EnableLogging() override { Say("logging on"); }
    std::string Version() override { return "simulated"; }

private:
    static void Say(const std::string& text) { Note("help desk", text); }
};

}  // namespace

void InstallHelpDesk() {
    HelpDeskSdk::Install(std::make_shared<SimulatedHelpDesk>());
}

}  // namespace felt::desktop
