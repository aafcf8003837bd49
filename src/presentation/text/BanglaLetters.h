#pragma once

#include <cstddef>
#include <string_view>

// The classes of characters that decide where a Bangla sign is drawn.
namespace felt::Bangla {

constexpr char32_t kChandrabindu = 0x0981;
constexpr char32_t kRa = 0x09B0;
constexpr char32_t kAaKar = 0x09BE;
constexpr char32_t kEKar = 0x09C7;
constexpr char32_t kOKar = 0x09CB;
constexpr char32_t kAuKar = 0x09CC;
constexpr char32_t kHalant = 0x09CD;
constexpr char32_t kAuLengthMark = 0x09D7;

// Outside the text there is code 0, which belongs to no class.
constexpr char32_t CharAt(std::u32string_view text, std::ptrdiff_t index) {
    return index >= 0 && index < std::ssize(text) ? text[index] : 0;
}

constexpr bool IsBanglaHalant(char32_t c) {
    return c == kHalant;
}

// A vowel sign that is drawn to the left of its consonants.
constexpr bool IsBanglaPreKar(char32_t c) {
    return c == 0x09BF || c == kEKar || c == 0x09C8;
}

// Chandrabindu, anusvara or visarga.
constexpr bool IsNasalOrVisarga(char32_t c) {
    return c >= kChandrabindu && c <= 0x0983;
}

// A consonant.
constexpr bool IsBanglaBanjonborno(char32_t c) {
    return IsNasalOrVisarga(c) || (c >= 0x0995 && c <= 0x09A8) || (c >= 0x09AA && c <= kRa) || c == 0x09B2 ||
           (c >= 0x09B6 && c <= 0x09B9) || c == 0x09CE || c == 0x09DF;
}

// A ra with the halant that does not continue a conjunct.
constexpr bool IsRephAt(std::u32string_view text, std::ptrdiff_t index) {
    return CharAt(text, index) == kRa && IsBanglaHalant(CharAt(text, index + 1)) &&
           !IsBanglaHalant(CharAt(text, index - 1));
}

// Where the conjunct that ends at `last` begins, walking back only while it is past `barrier`.
constexpr std::ptrdiff_t ConjunctStart(std::u32string_view text, std::ptrdiff_t last,
                                       std::ptrdiff_t barrier = 0) {
    while (last > barrier && IsBanglaBanjonborno(CharAt(text, last)) &&
           IsBanglaHalant(CharAt(text, last - 1))) {
        last -= 2;
    }
    return last;
}

// The position after the conjunct that begins at `first`; never beyond the text.
constexpr std::ptrdiff_t ConjunctEnd(std::u32string_view text, std::ptrdiff_t first) {
    while (first + 2 < std::ssize(text) && IsBanglaBanjonborno(text[first]) &&
           IsBanglaHalant(text[first + 1])) {
        first += 2;
    }
    return first < std::ssize(text) ? first + 1 : std::ssize(text);
}

}  // namespace felt::Bangla
