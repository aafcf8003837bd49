#pragma once

#include "engine/system/Host.h"

namespace felt::desktop {

// Each defines on the activity the methods of one service and the getter of its object.
void AddBilling(engine::HostObject& activity);
void AddSocialPlugin(engine::HostObject& activity);

// Defines a method that always gives the same answer.
inline void DefineConstant(engine::HostObject& object, const std::string& method, Value answer) {
    object.Define(method, [answer](const Value::List&) { return answer; });
}

// Defines a method without a result.
inline void DefineAction(engine::HostObject& object, const std::string& method,
                         std::function<void(const Value::List&)> action) {
    object.Define(method, [action](const Value::List& arguments) {
        action(arguments);
        return Value();
    });
}

}  // namespace felt::desktop
