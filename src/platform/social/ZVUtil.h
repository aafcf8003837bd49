#pragma once

#include <string>
#include <string_view>

#include "base/Value.h"

// Lenient readers for the JSON of the social network and its plugin. None of them throws.
namespace felt::ZVUtil {

// None for a text that is not JSON. The parser's complaint is dropped, because it may quote a token.
Value Decode(std::string_view text);

// A text as it is, a flag as "True" or "False", none as the empty text and anything else as JSON.
std::string ToText(const Value& value);

// The fallback stands in for a missing member, and for a flag that is of another kind.
std::string GetStringFromDic(const Value& dictionary, std::string_view key, std::string fallback);
bool GetBoolFromDic(const Value& dictionary, std::string_view key, bool fallback);

}  // namespace felt::ZVUtil
