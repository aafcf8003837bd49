/*
 * Reads JSON leniently: a text that fails to parse becomes none, and a missing member becomes the
 * caller's fallback.
 */
#include "platform/social/ZVUtil.h"

#include "base/Json.h"
#include "base/Text.h"

namespace felt::ZVUtil {

Value Decode(std::string_view text) {
    try {
        return Json::Parse(text);
    } catch (const Error&) {
        return {};
    }
}

std::string ToText(const Value& value) {
    if (value.IsNone()) return {};
    if (value.Is(Value::Kind::Bool)) return Text::FromBool(value.AsBool());
    return value.Is(Value::Kind::Text) ? value.AsText() : Json::Write(value);
}

std::string GetStringFromDic(const Value& dictionary, std::string_view key, std::string fallback) {
    // An empty text counts as present and is returned in place of the fallback.
    return dictionary[key].IsNone() ? std::move(fallback) : ToText(dictionary[key]);
}

bool GetBoolFromDic(const Value& dictionary, std::string_view key, bool fallback) {
    // The text "true" and the number 1 both give the fallback.
    return dictionary[key].Is(Value::Kind::Bool) ? dictionary[key].AsBool() : fallback;
}

}  // namespace felt::ZVUtil
