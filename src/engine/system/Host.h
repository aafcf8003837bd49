#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "base/Value.h"

namespace felt::engine {

// An object on the host's side, the activity or one of its services, whose methods are called by name.
// Main thread only.
class HostObject : public Object {
public:
    using Method = std::function<Value(const Value::List& arguments)>;

    explicit HostObject(std::string description = "host object") : mDescription(std::move(description)) {}

    const std::string& ToString() const { return mDescription; }

    // Throws when there is no such method or it fails. A result that is an object is a HostObject.
    Value Call(const std::string& method, const Value::List& arguments = {});

    // For the host's side.
    void Define(const std::string& name, Method method);

private:
    const std::string mDescription;
    std::map<std::string, Method> mMethods;
};

namespace Host {

// Throws when the app has no host activity.
std::shared_ptr<HostObject> CurrentActivity();
void SetCurrentActivity(std::shared_ptr<HostObject> activity);

// The host's answer: reaches the named scene object at the start of the next frame. Any thread.
void SendMessage(std::string objectName, std::string method, std::string text);

}  // namespace Host

}  // namespace felt::engine
