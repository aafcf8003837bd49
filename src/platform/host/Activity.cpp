/*
 * Calls methods of the host's current activity by name and unwraps their results.
 */
#include "platform/host/Activity.h"

#include "base/Error.h"

namespace felt::Activity {

Value Call(const std::string& method, const Value::List& arguments) {
    return engine::Host::CurrentActivity()->Call(method, arguments);
}

std::shared_ptr<engine::HostObject> FindService(const std::string& getter) {
    return Call(getter).AsObject<engine::HostObject>();
}

// For callers that cannot do without the object: throws where FindService would return null.
std::shared_ptr<engine::HostObject> Service(const std::string& getter) {
    auto service = FindService(getter);
    if (!service) throw Error("the host's {} answers no object", getter);
    return service;
}

std::string TextOf(const Value& result) {
    // A call without a result becomes an empty text instead of reaching AsText.
    return result.IsNone() ? std::string() : result.AsText();
}

}  // namespace felt::Activity
