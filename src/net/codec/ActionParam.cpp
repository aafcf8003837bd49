/*
 * Looks up, sets and walks the named values of an action, which lie in one list in the order in
 * which they came. Lookups go through FindName, a linear search that lowers both names.
 */
#include "net/codec/ActionParam.h"

#include <algorithm>

#include "base/Text.h"

namespace felt {
namespace {

auto FindName(auto& named, std::string_view name) {
    return std::ranges::find(named, Text::ToLower(name),
                             [](const auto& entry) { return Text::ToLower(entry.first); });
}

}  // namespace

Value ActionParam::operator[](std::string_view name) const {
    const auto found = FindName(mNamed, name);
    return found == mNamed.end() ? Value() : found->second;
}

void ActionParam::Set(std::string_view name, Value value) {
    if (mHasValue) return;
    if (const auto found = FindName(mNamed, name); found != mNamed.end()) {
        // The first spelling and place stay: after "Id" = 1, setting "ID" to 2 leaves one entry,
        // "Id" = 2.
        found->second = std::move(value);
    } else {
        mNamed.emplace_back(name, std::move(value));
    }
}

void ActionParam::Foreach(const std::function<bool(const std::string&, const Value&)>& func) const {
    // Walks a copy, so `func` may call Set on this object. A bag of one value has no names and
    // gives no call.
    for (const auto& [name, value] : ToArray()) {
        if (!func(name, value)) return;
    }
}

}  // namespace felt
