#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/Value.h"

namespace felt {

// The parameters of an action: either one value, or named values whose names ignore letter case.
class ActionParam {
public:
    ActionParam() = default;
    explicit ActionParam(Value value) : mValue(std::move(value)), mHasValue(true) {}

    bool HasValue() const { return mHasValue; }
    const Value& GetValue() const { return mValue; }

    // None when the name is absent.
    Value operator[](std::string_view name) const;

    // Ignored by a bag of one value.
    void Set(std::string_view name, Value value);

    // In the order in which the names came.
    Value::Map ToArray() const { return mNamed; }

    // Stops when `func` answers false.
    void Foreach(const std::function<bool(const std::string& name, const Value& value)>& func) const;

private:
    Value::Map mNamed;
    Value mValue;
    bool mHasValue = false;
};

class ActionResult : public ActionParam {
public:
    using ActionParam::ActionParam;
};

}  // namespace felt
