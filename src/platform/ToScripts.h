#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/Value.h"

// The roads by which the services reach the scripts. Main thread only.
namespace felt::ToScripts {

// An event on the window manager; it is dropped when there is none.
void Raise(const char* event);
void Raise(const char* event, Value payload);

// The script host's `CallMethod`, which lives on a higher floor.
inline std::function<void(const std::string& module, const std::string& function, const Value::List& args)>
    callMethod;

// Calls a function of the scripts' table for the platform bridge.
void CallBridge(const std::string& function, const Value::List& args = {});

// Calls a callback when it is set. It is taken by value because it may replace itself.
template <class Signature, class... Args>
void Answer(std::function<Signature> callback, Args&&... args) {
    if (callback) callback(std::forward<Args>(args)...);
}

}  // namespace felt::ToScripts
