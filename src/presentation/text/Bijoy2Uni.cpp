/*
 * Converts the text by the map, then puts its signs into Unicode order in one pass from left to
 * right. The pass works on UTF-32, so that one index is one character, and the helpers move
 * characters in place.
 */
#include "presentation/text/Bijoy2Uni.h"

#include <algorithm>

#include "base/Text.h"
#include "presentation/text/BanglaLetters.h"

namespace felt::Bijoy2Uni {
namespace {

using namespace Bangla;

bool IsKar(char32_t c) {
    return (c >= kAaKar && c <= 0x09C3) || IsBanglaPreKar(c) || c == kOKar || c == kAuKar ||
           c == kAuLengthMark;
}

bool IsBlank(char32_t c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// A sign may have been typed inside a conjunct, or behind a reph.
void MoveSignsAwayFromHalant(std::u32string& text, std::ptrdiff_t i) {
    // The moves below need a character on both sides of i.
    if (i == 0 || i >= std::ssize(text) - 1) return;
    const auto before = text.begin() + i - 1;
    if (IsBanglaHalant(text[i]) && (IsKar(*before) || IsNasalOrVisarga(*before))) {
        // Sign, halant, consonant becomes halant, consonant, sign, which closes the conjunct
        // again.
        std::rotate(before, before + 1, before + 3);
    }
    // Ra, halant, sign becomes sign, ra, halant, so the reph now begins at i.
    if (IsRephAt(text, i - 1) && IsKar(text[i + 1])) std::rotate(before, before + 2, before + 3);
}

void MoveReph(std::u32string& text, std::ptrdiff_t ra) {
    const std::ptrdiff_t last = IsKar(CharAt(text, ra - 1)) ? ra - 2 : ra - 1;
    // For a reph at the start of the text, last is -1, and the limit keeps the start inside it.
    const std::ptrdiff_t start = std::max<std::ptrdiff_t>(ConjunctStart(text, last), 0);
    // Ka, aa-kar, ra, halant becomes ra, halant, ka, aa-kar.
    std::rotate(text.begin() + start, text.begin() + ra, text.begin() + ra + 2);
}

// Returns where the sign went.
std::ptrdiff_t MovePreKar(std::u32string& text, std::ptrdiff_t from) {
    const std::ptrdiff_t to = ConjunctEnd(text, from + 1) - 1;
    std::rotate(text.begin() + from, text.begin() + from + 1, text.begin() + to + 1);
    const char32_t rightPart = CharAt(text, to + 1);
    if (text[to] == kEKar && (rightPart == kAaKar || rightPart == kAuLengthMark)) {
        // The two halves of a split vowel become one sign: e-kar, ka, aa-kar ends as ka, o-kar.
        text.replace(to, 2, 1, rightPart == kAaKar ? kOKar : kAuKar);
    }
    return to;
}

}  // namespace

std::string ConvertToUnicode(const ConversionMap& conversion_map, std::string_view line) {
    return Text::ReplaceAll(ReArrangeUnicodeConvertedText(conversion_map.Apply(line)), "\u0985\u09BE",
                            "\u0986");
}

std::string ReArrangeUnicodeConvertedText(std::string_view str) {
    std::u32string text = Text::ToUtf32(str);
    for (std::ptrdiff_t i = 0; i < std::ssize(text); ++i) {
        MoveSignsAwayFromHalant(text, i);
        const char32_t next = CharAt(text, i + 1);
        if (IsRephAt(text, i)) {
            // The extra increment steps over the halant of the pair.
            MoveReph(text, i++);
        } else if (IsBanglaPreKar(text[i]) && !IsBlank(next)) {
            // Going on from the sign's new place keeps it from being moved again.
            i = MovePreKar(text, i);
        } else if (text[i] == kChandrabindu && IsKar(next) && !IsBanglaPreKar(next)) {
            std::swap(text[i], text[i + 1]);
        }
    }
    return Text::FromUtf32(text);
}

}  // namespace felt::Bijoy2Uni
