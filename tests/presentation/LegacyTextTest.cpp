/*
 * Converts Bangla and Hindi text between Unicode and the letter order and codes of legacy fonts.
 * The Bangla tests first check the reordering of signs with an empty or tiny map, then whole words
 * with the real one, which the fixture writes into the test folder before it asks for the
 * converter. The Hindi tests need no map file and call their converter directly.
 */
#include "base/Error.h"
#include "base/Files.h"
#include "base/Text.h"
#include "presentation/text/Bijoy2Uni.h"
#include "presentation/text/Uni2Bijoy.h"
#include "presentation/text/UnicodeToBangla.h"
#include "presentation/text/UnicodeToKrutidev.h"
#include "support/EngineTest.h"

namespace felt::test {
namespace {

using Cases = std::vector<std::pair<std::string, std::string>>;

class BanglaText : public EngineTest {
protected:
    // The file has to be written before Instance() is called, because the converter cannot be made
    // without it.
    UnicodeToBangla& Converter(
        const std::string& map = Files::Read(SourcePath("content/builtin/Bangla/uni2bijoy.json"))) {
        folder.Write("app/builtin/Bangla/uni2bijoy.json", map);
        return *UnicodeToBangla::Instance();
    }
};

TEST_F(BanglaText, SignsGoWhereTheyAreDrawnAndComeBack) {
    // An empty map leaves the letters alone, so just the order changes, and each case must survive
    // the way back. The short i moves before its whole cluster, o and au split around it, and a
    // leading ra with hasant moves behind it. In the last case ra itself follows a hasant, so it
    // stays.
    for (const auto& [spoken, drawn] : Cases{
             {"plain", "plain"},
             {"\u0995\u09BF", "\u09BF\u0995"},
             {"\u0995\u09CD\u09B7\u09BF", "\u09BF\u0995\u09CD\u09B7"},
             {"\u0995\u09CB", "\u09C7\u0995\u09BE"},
             {"\u0995\u09CC", "\u09C7\u0995\u09D7"},
             {"\u09B0\u09CD\u0995", "\u0995\u09B0\u09CD"},
             {"\u09B0\u09CD\u0995\u09BF", "\u09BF\u0995\u09B0\u09CD"},
             {"\u09B0\u09CD\u0995\u0995\u09BF", "\u0995\u09B0\u09CD\u09BF\u0995"},
             {"\u0995\u09CD\u09B0\u09CD\u0995", "\u0995\u09CD\u09B0\u09CD\u0995"},
         }) {
        EXPECT_EQ(Uni2Bijoy::ConvertToASCII({}, spoken), drawn);
        EXPECT_EQ(Bijoy2Uni::ConvertToUnicode({}, drawn), spoken);
    }
}

TEST_F(BanglaText, TheWayBackMendsTheOrderOfTyping) {
    ConversionMap map;
    map.Add("A", "\u0985");
    map.Add("v", "\u09BE");
    // "Av" first becomes two characters, which then join into one letter. A vowel sign typed too
    // early or too late moves to its proper place, while signs without a consonant stay as they
    // are.
    for (const auto& [typed, mended] : Cases{
             {"Av", "\u0986"},
             {"\u0995\u0981v", "\u0995\u09BE\u0981"},
             {"\u0995\u09C1\u09CD\u09AF", "\u0995\u09CD\u09AF\u09C1"},
             {"\u09BF \u09BF", "\u09BF \u09BF"},
             {"\u09B0\u09CD", "\u09B0\u09CD"},
         }) {
        EXPECT_EQ(Bijoy2Uni::ConvertToUnicode(map, typed), mended);
    }
}

TEST_F(BanglaText, EverydayWordsBecomeBijoy) {
    // The word with U+09DC and the one with U+09A1 U+09BC are two spellings of one letter and must
    // give the same result. The joiner U+200D keeps the ra in front instead of turning it into the
    // mark above the next letter.
    for (const auto& [word, bijoy] : Cases{
             {"আমার সোনার বাংলা।", "Avgvi †mvbvi evsjv|"},
             {"ধন্যবাদ", "ab¨ev`"},
             {"কর্মকর্তা", "Kg©KZ©v"},
             {"কার্যক্রম", "Kvh©µg"},
             {"নির্দেশ", "wb‡`©k"},
             {"দারিদ্র্য", "`vwi`ª¨"},
             {"নৌকা", "†bŠKv"},
             {"শুভেচ্ছা", "ï‡f”Qv"},
             {"স্ত্রী", "¯¿x"},
             {"রাষ্ট্র", "ivóª"},
             {"প্রিয়", "wcÖq"},
             {"বা\u09DC\u09BF বা\u09A1\u09BC\u09BF", "evwo evwo"},
             {"র\u200D্যাব", "i¨ve"},
             {"পার্ক্", "cvK©&"},
             {"“৳১২০”", "Ò$120Ó"},
         }) {
        EXPECT_EQ(Converter().UnicodeConvert(word), bijoy) << word;
    }
}

TEST_F(BanglaText, NoLetterSignOrConjunctIsLeftInUnicode) {
    const std::u32string consonants = U"কখগঘঙচছজঝঞটঠডঢণতথদধনপফবভমযরলশষসহ\u09DC\u09DD\u09DFৎ";
    std::u32string text = U"অআইঈউঊঋএঐওঔ০১২৩৪৫৬৭৮৯";
    for (const char32_t first : consonants) {
        // The spaces make every pair a word of its own, so no sign can attach to a neighbour.
        for (const char32_t sign : std::u32string(U"ািীুূৃেৈ\u09CB\u09CCংঃঁ্")) text += {' ', first, sign};
        for (const char32_t second : consonants) text += {' ', first, U'\u09CD', second};
    }
    const std::u32string converted = Text::ToUtf32(Converter().Convert2Unicode(Text::FromUtf32(text)));
    // A failed conversion gives the empty text, which would pass the count below.
    EXPECT_THAT(converted, Not(IsEmpty()));
    EXPECT_EQ(std::ranges::count_if(converted, [](char32_t c) { return c >= 0x0980 && c <= 0x09FF; }), 0);
}

TEST_F(BanglaText, AFailureIsLoggedAndGivesTheEmptyText) {
    // No map has been written yet. The failed attempt must not stop the next one from succeeding.
    EXPECT_THROW(UnicodeToBangla::Instance(), Error);
    // The entries do not run in sorted order: "a" before "b" would turn "ab" into "bb" and then
    // "cc".
    EXPECT_EQ(Converter(R"({"b": "c", "a": "b"})").UnicodeConvert("ab"), "bc");
    EXPECT_EQ(UnicodeToBangla::Instance()->UnicodeConvert("\u09BF\u0995"), "");
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("vowel sign")));

    folder.Write("app/builtin/pattern.json", R"({"(": "x"})");
    folder.Write("app/builtin/value.json", R"({"a": 1})");
    for (const char* path : {"pattern", "value"}) {
        const ConversionMap map = UnicodeToBangla::GetDicFromJson(path);
        // Loading reports nothing. The keys are patterns, so "(" fails on first use, as does a
        // value that is not a string.
        EXPECT_THROW(map.Apply("z"), Error) << path;
    }
}

TEST(HindiText, BecomesKrutiDev) {
    // Single quotes alternate between opening and closing, so a third one opens again. A short i
    // or a ra with halant at the start has no letter before it to move around and keeps its place.
    for (const auto& [text, expected] : Cases{
             {"", ""},
             {"कि", "fd"},
             {"क्षि", "f{k"},
             {"कर्मा", "dekZ"},
             {"हिन्दी", "fgUnh"},
             {"कीर्ति", "dhfrZ"},
             {"'hi' '", "^hi* ^"},
             {"\"क\"?", "ßdÞ\\"},
             {"\u0958 \u0915\u093C", "d d"},
             {"\u093F\u0915", "\u093Fd"},
             {"\u095B\u093F", "ft"},
             {"र्मा", "j~ek"},
             {"र्मा कर्मा", "j~ek dekZ"},
             {"अर्", "vj~"},
         }) {
        EXPECT_EQ(UnicodeToKrutidev().UnicodeToKrutiDev(text), expected) << text;
    }
}

TEST(HindiText, TheSmallFixesMoveOnlyTheShortIWithinItsWord) {
    const UnicodeToKrutidev hindi;
    const std::string text = "\u0915\u093F  \u093F\u0915 \u0915\u093C\u093F";
    // ChangeHindiGlyph swaps the sign with the one character before it, here the nukta; HindiFixer
    // carries it past the nukta and the letter.
    EXPECT_EQ(hindi.ChangeHindiGlyph(text), "\u093F\u0915  \u093F\u0915 \u0915\u093F\u093C");
    EXPECT_EQ(hindi.HindiFixer(text), "\u093F\u0915  \u093F\u0915 \u093F\u0915\u093C");
    EXPECT_EQ(hindi.ReplaceFirstOccurrence("abab", "b", "xy"), "axyab");
    EXPECT_EQ(hindi.ReplaceFirstOccurrence("abab", "c", "xy"), "abab");
}

}  // namespace
}  // namespace felt::test
