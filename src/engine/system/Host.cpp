/*
 * Keeps the current activity and the functions behind each host object. Calls to the host run at
 * once in the caller, while its answers wait in the frame loop.
 */
#include "engine/system/Host.h"

#include "base/Error.h"
#include "engine/frame/FrameLoop.h"
#include "engine/scene/Scene.h"

namespace felt::engine {
namespace {

std::shared_ptr<HostObject> sActivity;

}  // namespace

Value HostObject::Call(const std::string& method, const Value::List& arguments) {
    const auto found = mMethods.find(method);
    if (found == mMethods.end()) throw Error("the host object has no method {}", method);
    return found->second(arguments);
}

void HostObject::Define(const std::string& name, Method method) {
    // Defining a name again replaces the earlier function.
    mMethods[name] = std::move(method);
}

std::shared_ptr<HostObject> Host::CurrentActivity() {
    if (!sActivity) throw Error("there is no host activity");
    return sActivity;
}

void Host::SetCurrentActivity(std::shared_ptr<HostObject> activity) {
    sActivity = std::move(activity);
}

void Host::SendMessage(std::string objectName, std::string method, std::string text) {
    // The task owns its strings, as the caller's are gone by then. The scene is touched only when
    // it runs.
    FrameLoop::Post([objectName = std::move(objectName), method = std::move(method), text = std::move(text)] {
        Scene::SendMessage(objectName, method, text);
    });
}

}  // namespace felt::engine
