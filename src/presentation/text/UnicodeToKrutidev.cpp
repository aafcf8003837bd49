/*
 * Rearranges Unicode Hindi into the order in which the font draws it, then swaps the characters
 * for the font's by table. Quotes, nukta letters, short i's and rephs are handled on UTF-32 text,
 * where one element is one code point. These steps come before the table because they recognise
 * letters by their Unicode values, and the nukta letters are split first so that a nukta is a
 * character of its own. The two short-i functions at the end are separate from this path and give
 * Unicode back.
 */
#include "presentation/text/UnicodeToKrutidev.h"

#include <utility>

#include "base/Text.h"
#include "presentation/text/KrutiDevTable.h"

namespace felt {
namespace {

constexpr size_t kNotFound = std::u32string::npos;
constexpr char32_t kNukta = 0x093C;
constexpr char32_t kShortI = 0x093F;
constexpr char32_t kHalant = 0x094D;
constexpr char32_t kFontShortI = 'f';
constexpr char32_t kFontReph = 'Z';
constexpr std::u32string_view kReph = U"\u0930\u094D";
constexpr std::u32string_view kSyllableSigns =
    U"\u093E\u093F\u0940\u0941\u0942\u0943\u0947\u0948\u094B\u094C\u0902:\u0901\u0945";

constexpr std::pair<char32_t, char32_t> kNuktaLetterBases[] = {
    {0x0958, 0x0915}, {0x0959, 0x0916}, {0x095A, 0x0917}, {0x095B, 0x091C}, {0x095C, 0x0921},
    {0x095D, 0x0922}, {0x0929, 0x0928}, {0x095E, 0x092B}, {0x095F, 0x092F}, {0x0931, 0x0930},
};

// The search goes on behind the inserted text, so a replacement that contains `from` is not
// replaced again.
void ReplaceAll(std::u32string& text, const std::u32string& from, const std::u32string& to,
                size_t start = 0) {
    for (size_t at = text.find(from, start); at != kNotFound; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

// The swap exchanges the local copies of the two marks, so straight quotes turn into opening and
// closing ones by turns.
void PairQuotes(std::u32string& text, char32_t straight, char32_t opening, char32_t closing) {
    for (char32_t& c : text) {
        if (c != straight) continue;
        c = opening;
        std::swap(opening, closing);
    }
}

void DecomposeNuktaLetters(std::u32string& text) {
    for (const auto& [letter, base] : kNuktaLetterBases) ReplaceAll(text, {letter}, {base, kNukta});
}

// The character before `end`; a nukta comes with its consonant.
std::u32string LetterBefore(const std::u32string& text, size_t end) {
    // `end` must be at least 1, or the subtraction below wraps around.
    const size_t length = end > 1 && text[end - 1] == kNukta ? 2 : 1;
    return text.substr(end - length, length);
}

// In sa, halant, tha, short i, the sign first passes tha, giving sa, halant, f, tha with `at` 2;
// the halant before it then makes it pass the half letter too, giving f, sa, halant, tha with `at`
// 0. Replacements keep the length, so `at` stays a valid position.
void MoveShortIs(std::u32string& text) {
    for (size_t at = text.find(kShortI, 1); at != kNotFound; at = text.find(kShortI, at + 1)) {
        const std::u32string letter = LetterBefore(text, at);
        ReplaceAll(text, letter + kShortI, kFontShortI + letter);
        at -= letter.size();
        while (at > 1 && text[at - 1] == kHalant) {
            const std::u32string halfLetter = LetterBefore(text, at - 1) + kHalant;
            ReplaceAll(text, halfLetter + kFontShortI, kFontShortI + halfLetter);
            at -= halfLetter.size();
        }
    }
}

void MoveRephs(std::u32string& text) {
    for (size_t at = text.find(kReph, 1); at != kNotFound; at = text.find(kReph, 1)) {
        const size_t letter = at + kReph.size();
        if (letter == text.size()) return;
        // With nothing but signs up to the end this is `npos`, and `substr` then takes the rest of
        // the text.
        const size_t end = text.find_first_not_of(kSyllableSigns, letter + 1);
        const std::u32string syllable = text.substr(letter, end - letter);
        ReplaceAll(text, std::u32string(kReph) + syllable, syllable + kFontReph, 1);
    }
}

std::string SwapShortIs(const std::string& original, bool passNukta) {
    std::u32string text = Text::ToUtf32(original);
    for (size_t k = 1; k < text.size(); ++k) {
        if (text[k] != kShortI || text[k - 1] == ' ') continue;
        std::swap(text[k - 1], text[k]);
        // For ka, nukta, short i the first swap gives ka, short i, nukta; the second gives short
        // i, ka, nukta, so the nukta stays with its consonant.
        if (passNukta && text[k] == kNukta && k > 1 && text[k - 2] != ' ') {
            std::swap(text[k - 2], text[k - 1]);
        }
    }
    return Text::FromUtf32(text);
}

}  // namespace

std::string UnicodeToKrutidev::UnicodeToKrutiDev(const std::string& unicode_substring) const {
    std::u32string text = Text::ToUtf32(unicode_substring);
    PairQuotes(text, '\'', '^', '*');
    PairQuotes(text, '"', U'ß', U'Þ');
    DecomposeNuktaLetters(text);
    MoveShortIs(text);
    // The short i's must have moved by now: ra, halant, ka, short i has become f, ra, halant, ka,
    // and the reph then goes behind ka to give f, ka, Z.
    MoveRephs(text);

    std::string converted = Text::FromUtf32(text);
    // Each row works on the output of the rows before it, so the order of the table matters.
    for (const KrutiDevRow& row : KrutiDevTable()) {
        converted = Text::ReplaceAll(converted, row.unicode, row.font);
    }
    return converted;
}

std::string UnicodeToKrutidev::ReplaceFirstOccurrence(const std::string& Source, const std::string& Find,
                                                      const std::string& Replace) const {
    // An empty `Find` matches at 0, which puts `Replace` in front of the text.
    const size_t at = Source.find(Find);
    return at == std::string::npos ? Source : std::string(Source).replace(at, Find.size(), Replace);
}

std::string UnicodeToKrutidev::ChangeHindiGlyph(const std::string& originalText) const {
    return SwapShortIs(originalText, false);
}

std::string UnicodeToKrutidev::HindiFixer(const std::string& originalText) const {
    return SwapShortIs(originalText, true);
}

}  // namespace felt
