#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Text is UTF-8. Letter case and blanks are ASCII's.
namespace felt::Text {

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
std::string_view Trim(std::string_view text);

inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// An empty `from` changes nothing.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// Keeps empty pieces, so there is always one more piece than there are separators.
std::vector<std::string> Split(std::string_view text, char separator);

// The whole text as a decimal number, or nothing. ParseNumber refuses infinities and NaN.
std::optional<int64_t> ParseInteger(std::string_view text);
std::optional<double> ParseNumber(std::string_view text);

// "True" or "False", as preferences and reports spell a flag.
const char* FromBool(bool flag);

// These never fail: what is malformed becomes U+FFFD.
std::u16string ToUtf16(std::string_view text);
std::u32string ToUtf32(std::string_view text);
std::string FromUtf16(std::u16string_view units);
std::string FromUtf32(std::u32string_view codePoints);
std::string ValidUtf8(std::string_view bytes);

// The bytes of a text file, in the encoding that its byte-order mark names and UTF-8 without one.
std::string Decode(std::string_view bytes);

}  // namespace felt::Text
