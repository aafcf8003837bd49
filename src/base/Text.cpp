#include "base/Text.h"

#include <utf8.h>

#include <charconv>
#include <cmath>

#include "base/Bytes.h"

namespace felt::Text {
namespace {

using namespace std::string_view_literals;

constexpr char32_t kReplacement = 0xFFFD;

bool IsHighSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

std::string ShiftLetters(std::string_view text, char fromA, char toA) {
    std::string result(text);
    for (char& c : result) {
        if (c >= fromA && c < fromA + 26) c = static_cast<char>(c - fromA + toA);
    }
    return result;
}

template <class T>
std::optional<T> ParseWhole(std::string_view text) {
    T number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

// The code units that follow a byte-order mark.
template <class Unit>
std::basic_string<Unit> UnitsAfterMark(std::string_view bytes, bool bigEndian) {
    std::basic_string<Unit> units;
    for (size_t at = sizeof(Unit); at + sizeof(Unit) <= bytes.size(); at += sizeof(Unit)) {
        units += bigEndian ? Bytes::ReadBigEndian<Unit>(bytes, at) : Bytes::ReadLittleEndian<Unit>(bytes, at);
    }
    return units;
}

}  // namespace

std::string ToLower(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}

std::string ToUpper(std::string_view text) {
    return ShiftLetters(text, 'a', 'A');
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    for (size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t at; (at = text.find(separator)) != std::string_view::npos; text.remove_prefix(at + 1)) {
        pieces.emplace_back(text.substr(0, at));
    }
    pieces.emplace_back(text);
    return pieces;
}

std::optional<int64_t> ParseInteger(std::string_view text) {
    return ParseWhole<int64_t>(text);
}

std::optional<double> ParseNumber(std::string_view text) {
    const auto number = ParseWhole<double>(text);
    return number && std::isfinite(*number) ? number : std::nullopt;
}

const char* FromBool(bool flag) {
    return flag ? "True" : "False";
}

std::u16string ToUtf16(std::string_view text) {
    const std::string valid = ValidUtf8(text);
    std::u16string units;
    utf8::unchecked::utf8to16(valid.begin(), valid.end(), std::back_inserter(units));
    return units;
}

std::u32string ToUtf32(std::string_view text) {
    const std::string valid = ValidUtf8(text);
    std::u32string codePoints;
    utf8::unchecked::utf8to32(valid.begin(), valid.end(), std::back_inserter(codePoints));
    return codePoints;
}

std::string FromUtf16(std::u16string_view units) {
    std::u32string codePoints;
    for (size_t i = 0; i < units.size(); ++i) {
        char32_t codePoint = units[i];
        if (IsHighSurrogate(codePoint) && i + 1 < units.size() && IsLowSurrogate(units[i + 1])) {
            codePoint = 0x10000 + ((codePoint - 0xD800) << 10) + (units[++i] - 0xDC00);
        }
        codePoints += codePoint;
    }
    return FromUtf32(codePoints);
}

std::string FromUtf32(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t codePoint : codePoints) {
        const bool valid = codePoint <= 0x10FFFF && !IsHighSurrogate(codePoint) && !IsLowSurrogate(codePoint);
        utf8::unchecked::append(valid ? codePoint : kReplacement, std::back_inserter(text));
    }
    return text;
}

std::string ValidUtf8(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    utf8::unchecked::replace_invalid(bytes.begin(), bytes.end(), std::back_inserter(text));
    return text;
}

std::string Decode(std::string_view bytes) {
    if (bytes.starts_with("\xFF\xFE\0\0"sv)) return FromUtf32(UnitsAfterMark<char32_t>(bytes, false));
    if (bytes.starts_with("\0\0\xFE\xFF"sv)) return FromUtf32(UnitsAfterMark<char32_t>(bytes, true));
    if (bytes.starts_with("\xFF\xFE")) return FromUtf16(UnitsAfterMark<char16_t>(bytes, false));
    if (bytes.starts_with("\xFE\xFF")) return FromUtf16(UnitsAfterMark<char16_t>(bytes, true));
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    return ValidUtf8(bytes);
}

}  // namespace felt::Text
