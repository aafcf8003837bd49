/*
 * Converts in three steps: two-part vowel signs are split, signs and rephs are put in drawing
 * order, and the map then replaces the result. The split comes first because it leaves a left-hand
 * half that the reordering must still move. Each move returns the position behind its syllable,
 * where the scan goes on, so a finished syllable is not reordered again.
 */
#include "presentation/text/Uni2Bijoy.h"

#include <algorithm>

#include "base/Error.h"
#include "base/Text.h"
#include "presentation/text/BanglaLetters.h"

namespace felt::Uni2Bijoy {
namespace {

using namespace Bangla;

// U+09CB becomes U+09C7 U+09BE, so the first half can move in front of the consonant while the
// second stays behind it.
std::string SplitTwoPartVowels(std::string_view line) {
    return Text::ReplaceAll(Text::ReplaceAll(line, "\u09CB", "\u09C7\u09BE"), "\u09CC", "\u09C7\u09D7");
}

// These two return the position after the syllable that they have put in order.
std::ptrdiff_t MovePreKar(std::u32string& text, std::ptrdiff_t sign, std::ptrdiff_t barrier) {
    const std::ptrdiff_t start = ConjunctStart(text, sign - 1, barrier);
    if (start < 0) throw Error("the text begins with a vowel sign that has no consonant");
    std::rotate(text.begin() + start, text.begin() + sign, text.begin() + sign + 1);
    return sign + 1;
}

// For ra, halant, ma, U+09C7 with `ra` 0 and `end` 3, the first rotation gives ma, ra, halant,
// U+09C7, and the second brings the sign to the front; the result is 4.
std::ptrdiff_t MoveReph(std::u32string& text, std::ptrdiff_t ra) {
    const std::ptrdiff_t end = ConjunctEnd(text, ra + 2);
    const bool hasPreKar = IsBanglaBanjonborno(CharAt(text, end - 1)) && IsBanglaPreKar(CharAt(text, end));
    std::rotate(text.begin() + ra, text.begin() + ra + 2, text.begin() + end);
    if (!hasPreKar) return end;
    std::rotate(text.begin() + ra, text.begin() + end, text.begin() + end + 1);
    return end + 1;
}

}  // namespace

std::string ConvertToASCII(const ConversionMap& conversion_map, std::string_view line) {
    return conversion_map.Apply(ReArrangeUnicodeText(SplitTwoPartVowels(line)));
}

std::string ReArrangeUnicodeText(std::string_view str) {
    std::u32string text = Text::ToUtf32(str);
    std::ptrdiff_t barrier = 0;  // what lies before it is in order already
    for (std::ptrdiff_t i = 0; i < std::ssize(text);) {
        if (IsBanglaPreKar(text[i])) {
            i = barrier = MovePreKar(text, i, barrier);
        } else if (i < std::ssize(text) - 1 && IsRephAt(text, i - 1)) {
            i = barrier = MoveReph(text, i - 1);
        } else {
            ++i;
        }
    }
    return Text::FromUtf32(text);
}

}  // namespace felt::Uni2Bijoy
