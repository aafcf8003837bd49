#pragma once

#include "base/Json.h"
#include "engine/system/Host.h"
#include "platform/ToScripts.h"
#include "presentation/UIMgr.h"
#include "support/WebTest.h"

namespace felt::test {

// A window manager, a back end, and a host whose objects have only the methods that a test gives them.
// Calls and events are noted as "name" or "name JSON".
class PlatformTest : public WebTest {
protected:
    PlatformTest() {
        engine::Host::SetCurrentActivity(activity);
        ToScripts::callMethod = [this](const auto& module, const auto& function, const Value::List& args) {
            scriptCalls.push_back(module + "." + Line(function, args));
        };
    }

    static std::string Line(const std::string& name, const Value& details) {
        return details.IsNone() ? name : name + " " + Json::Write(details);
    }

    // A method that notes its calls in `hostCalls`.
    void Define(engine::HostObject& object, const std::string& method, Value answer = {}) {
        object.Define(method, [this, method, answer](const Value::List& arguments) {
            hostCalls.push_back(Line(method, arguments));
            return answer;
        });
    }

    // A service object of the activity.
    engine::HostObject& Service(const std::string& getter) {
        const auto service = std::make_shared<engine::HostObject>();
        activity->Define(getter, [service](const Value::List&) { return service; });
        return *service;
    }

    // A message from the host, delivered.
    static void Send(const std::string& object, const std::string& method, const std::string& text) {
        engine::Host::SendMessage(object, method, text);
        RunFrames();
    }

    void Listen(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            bus->AttachListener(name, [this](const std::shared_ptr<EventData>& event) {
                const auto* carrier = dynamic_cast<EventDataLua*>(event.get());
                mEvents.push_back(Line(event->name, carrier ? carrier->value : Value()));
            });
        }
    }

    // Lets the events that are on their way arrive, and takes all since the last call.
    Trace Events() {
        RunFrames(3);
        return std::exchange(mEvents, {});
    }

    const std::shared_ptr<UIMgr> bus = Add<UIMgr>();
    const std::shared_ptr<engine::HostObject> activity = std::make_shared<engine::HostObject>();
    Trace hostCalls;
    Trace scriptCalls;

private:
    Trace mEvents;
};

// Puts a fake in its SDK's place.
template <class Fake>
std::shared_ptr<Fake> InstallFake() {
    const auto fake = std::make_shared<Fake>();
    Fake::Install(fake);
    return fake;
}

}  // namespace felt::test
