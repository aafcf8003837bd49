/*
 * Cuts and searches UTF-16 text, with one range check in Range behind the functions that throw and
 * IsInside behind the lenient ones.
 */
#include "core/Ext.h"

#include <utility>

#include "base/Error.h"
#include "base/Regex.h"
#include "base/Text.h"

namespace felt::Ext {
namespace {

bool IsInside(std::u16string_view text, int index) {
    return index >= 0 && std::cmp_less(index, text.size());
}

std::u16string Range(std::u16string_view text, int64_t from, int64_t to) {
    if (from < 0 || to < from || std::cmp_greater(to, text.size())) {
        throw Error("the range {} to {} is outside a text of length {}", from, to, text.size());
    }
    return {text.begin() + from, text.begin() + to};
}

}  // namespace

// The end is exclusive: 1 and 3 on "hello" give "el", whereas substr with the same numbers gives
// "ell".
std::u16string substring(std::u16string_view str, int from, int to) {
    return Range(str, from, to);
}

std::u16string substr(std::u16string_view str, int start, int length) {
    // Widened before adding, so a start of 2147483647 with length 1 gives 2147483648 and fails the
    // range check instead of overflowing.
    return Range(str, start, int64_t{start} + length);
}

int charCodeAt(std::u16string_view str, int index) {
    // A range of length 1 either throws or yields one unit, so front() never meets an empty text.
    return substr(str, index, 1).front();
}

char16_t CharAt(std::u16string_view s, int index) {
    return IsInside(s, index) ? s[index] : u'\0';
}

std::u16string CharAtStr(std::u16string_view s, int index) {
    return IsInside(s, index) ? substr(s, index, 1) : u"";
}

std::u16string replace(std::u16string_view str, std::u16string_view pattern,
                       std::u16string_view replacement) {
    return Text::ToUtf16(
        Regex(Text::FromUtf16(pattern)).Replace(Text::FromUtf16(str), Text::FromUtf16(replacement)));
}

}  // namespace felt::Ext
