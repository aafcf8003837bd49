/*
 * Converts text to and from escapes, hexadecimal, Base64 and compressed form, with each result
 * depending on the arguments alone. Escapes and UTF-16 output work on code units, so a character
 * outside the basic plane counts as two.
 */
#include "core/TextUtil.h"

#include "base/Bytes.h"
#include "base/Digest.h"
#include "base/Text.h"
#include "engine/text/Arabic.h"

namespace felt::ComUtil {
namespace {

// A backslash, the `u` and four hexadecimal digits.
constexpr size_t kEscapeLength = 6;
constexpr size_t kMaxInflatedSize = 1024 * 1024;

std::string DashedHex(std::string_view bytes) {
    return Text::ToUpper(Bytes::ToHex(bytes, "-"));
}

}  // namespace

std::string GetUTF8StringTrimZero(std::string_view buffer) {
    std::u32string characters;
    // Without a zero, `find` gives npos and `substr` takes the whole buffer. The unsigned type
    // keeps bytes above 0x7F from turning negative: 0xE9 becomes U+00E9.
    for (const uint8_t byte : buffer.substr(0, buffer.find('\0'))) characters += byte;
    return Text::FromUtf32(characters);
}

std::optional<std::string> GetVerticalString(const std::optional<std::string>& val) {
    if (!val) return std::nullopt;
    return Text::ReplaceAll(*val, "[/n]", "\n");
}

bool isNull(const Value& obj) {
    // Only none and empty text count; a number 0 is not null.
    return obj.IsNone() || (obj.Is(Value::Kind::Text) && obj.AsText().empty());
}

std::string String2Unicode(std::string_view source) {
    std::string escapes;
    for (const uint16_t unit : Text::ToUtf16(source)) escapes += fmt::format("\\u{:04x}", unit);
    return escapes;
}

std::string StringToUnicode(std::string_view s) {
    return Text::ReplaceAll(Text::ToUpper(String2Unicode(s)), "U", "u");
}

std::string UnicodeToString(std::string_view srcText) {
    const std::u16string escapes = Text::ToUtf16(srcText);
    std::u16string units;
    for (size_t at = 0; at + kEscapeLength <= escapes.size(); at += kEscapeLength) {
        units += Bytes::ReadBigEndian<char16_t>(Bytes::FromHex(Text::FromUtf16(escapes.substr(at + 2, 4))));
    }
    return Text::FromUtf16(units);
}

std::string String2UTF8Unicode(std::string_view source) {
    return DashedHex(source);
}

std::string String2UTF16Unicode(std::string_view source) {
    std::string bytes;
    // Low byte first, so U+4F60 comes out as "60-4F".
    for (const char16_t unit : Text::ToUtf16(source)) Bytes::AppendLittleEndian(bytes, unit);
    return DashedHex(bytes);
}

std::string ContainsArabicLetters(const std::string& sourceText) {
    return engine::Arabic::HasLetters(sourceText) ? engine::Arabic::Joined(sourceText) : sourceText;
}

int GetNumberLen(int64_t number) {
    return number > 0 ? static_cast<int>(std::to_string(number).size()) : 0;
}

std::string md5(std::string_view source) {
    return Digest::Md5(source);
}

std::string Base64Encode(std::string_view message) {
    return Bytes::ToBase64(message);
}

std::string Base64Decode(std::string_view message) {
    return Bytes::FromBase64(message);
}

std::string Compress(std::string_view param) {
    return Bytes::ToBase64(Bytes::Deflate(param));
}

std::string Deompress(std::string_view param) {
    return Bytes::Inflate(Bytes::FromBase64(param), kMaxInflatedSize);
}

std::string UncompressByType(std::string_view /*decodeStr*/) {
    // Built by count, since a literal would end at its first zero.
    return std::string(2, '\0');
}

}  // namespace felt::ComUtil
