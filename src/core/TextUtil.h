#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/Value.h"

// Text, encodings and digests. Malformed input is an error. Any thread.
namespace felt::ComUtil {

// A scratch text for the scripts.
inline std::string mStringBuilder;

// The bytes before the first zero. Despite the name each byte is one ISO 8859-1 character; scripts rely on
// it.
std::string GetUTF8StringTrimZero(std::string_view buffer);

// "[/n]" becomes a line break.
std::optional<std::string> GetVerticalString(const std::optional<std::string>& val);

// True for none and for the empty text.
bool isNull(const Value& obj);

// Each UTF-16 code unit as an escape such as \u4f60, in lower and in upper case.
std::string String2Unicode(std::string_view source);
std::string StringToUnicode(std::string_view s);

// The inverse. A tail shorter than one escape is ignored.
std::string UnicodeToString(std::string_view srcText);

// The bytes of the text in UTF-8 and in UTF-16LE, as in "E4-BD-A0".
std::string String2UTF8Unicode(std::string_view source);
std::string String2UTF16Unicode(std::string_view source);

inline bool IsSupportRTL() {
    return true;
}

// Text with Arabic letters in the joined forms of its letters, in reading order, so that a text field, which
// lays right-to-left runs out itself, shows it as it should. Any other text unchanged.
std::string ContainsArabicLetters(const std::string& sourceText);

// The decimal digits of a positive number; 0 for any other.
int GetNumberLen(int64_t number);

std::string md5(std::string_view source);
std::string Base64Encode(std::string_view message);
std::string Base64Decode(std::string_view message);

// A zlib stream in Base64, and back. More than 1 MiB of text is an error on the way back.
std::string Compress(std::string_view param);
std::string Deompress(std::string_view param);

// Always two zero bytes, which is what scripts get from it.
std::string UncompressByType(std::string_view decodeStr);

}  // namespace felt::ComUtil
