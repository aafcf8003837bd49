#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "base/LogStream.h"
#include "engine/system/Host.h"

// Calls to the host activity and its service objects. Each throws when an object or a method is missing
// or the host fails. Main thread only.
namespace felt::Activity {

Value Call(const std::string& method, const Value::List& arguments = {});

// The service object that a method of the activity answers. `FindService` lets it be null.
std::shared_ptr<engine::HostObject> FindService(const std::string& getter);
std::shared_ptr<engine::HostObject> Service(const std::string& getter);

// A text result, where the host's null counts as empty.
std::string TextOf(const Value& result);

// What `call` answers; when it fails, the failure is logged and `fallback` stands in.
template <class Result, class F>
Result OrElse(Result fallback, F call) {
    Guarded([&] { fallback = call(); });
    return fallback;
}

// For `OnMessage`: hands a host message to the method of that name. False when there is none.
template <class T>
bool Route(T* receiver, std::string_view method, const std::string& text,
           std::initializer_list<std::pair<std::string_view, void (T::*)(const std::string&)>> methods) {
    for (const auto& [name, handler] : methods) {
        if (name != method) continue;
        (receiver->*handler)(text);
        return true;
    }
    return false;
}

}  // namespace felt::Activity
