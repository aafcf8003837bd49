/*
 * Flattens a script's table into pairs of text, with ZVUtil::ToText for the values, and logs such
 * pairs one message each.
 */
#include "platform/TextPairs.h"

#include "base/LogStream.h"
#include "platform/social/ZVUtil.h"

namespace felt {

std::optional<TextPairs> EntriesOf(const Value& table) {
    if (table.IsNone()) return std::nullopt;
    TextPairs entries;
    if (table.Is(Value::Kind::List)) {
        for (const Value& item : table.AsList()) {
            // The size before the insertion gives the key: the first item gets "1".
            entries.emplace_back(std::to_string(entries.size() + 1), ZVUtil::ToText(item));
        }
    } else {
        for (const auto& [key, item] : table.AsMap()) entries.emplace_back(key, ZVUtil::ToText(item));
    }
    return entries;
}

void LogTableEntries(const TextPairs& entries) {
    for (const auto& [key, value] : entries) LogStream::Message("map item, k,v is " + key + ":" + value);
}

}  // namespace felt
