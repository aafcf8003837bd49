#pragma once

#include <string>
#include <string_view>

// String functions in the manner of a scripting language's. Indexes count UTF-16 code units.
namespace felt::Ext {

// These three throw for a range outside the text.
std::u16string substring(std::u16string_view str, int from, int to);
std::u16string substr(std::u16string_view str, int start, int length);
int charCodeAt(std::u16string_view str, int index);

// The character 0, and the empty text, outside the text.
char16_t CharAt(std::u16string_view s, int index);
std::u16string CharAtStr(std::u16string_view s, int index);

// Replaces every match of a regular expression. For a pattern that is used again, keep a Regex instead.
std::u16string replace(std::u16string_view str, std::u16string_view pattern, std::u16string_view replacement);

}  // namespace felt::Ext
