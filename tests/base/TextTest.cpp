/*
 * Checks the conversions between encodings, the byte order of integers, Base64 and regular
 * expressions, mostly with input at the edge of what each accepts. Malformed Unicode is replaced,
 * while bad Base64, short reads and bad patterns throw.
 */
#include "base/Text.h"

#include <gmock/gmock.h>

#include "base/Bytes.h"
#include "base/Regex.h"

namespace felt::test {
namespace {

using namespace std::string_literals;

TEST(Text, MalformedUnicodeBecomesTheReplacementCharacter) {
    EXPECT_EQ(Text::FromUtf16(Text::ToUtf16("a你😀")), "a你😀");
    EXPECT_EQ(Text::ToUtf16("a\xE4\xBD"), u"a\uFFFD");
    // Both surrogates lack their partner because x stands between them, so each becomes one
    // U+FFFD.
    EXPECT_EQ(Text::FromUtf16(std::u16string{0xD83D, 'x', 0xDE00}), "\uFFFDx\uFFFD");
}

TEST(Text, DecodesByTheByteOrderMark) {
    // The s suffix keeps the zero bytes. The UTF-32 mark FF FE 00 00 begins with the UTF-16 mark
    // FF FE, so the longer one has to be tried first.
    for (const std::string& bytes : {"你"s, "\xEF\xBB\xBF你"s, "\xFF\xFE\x60\x4F"s, "\xFE\xFF\x4F\x60"s,
                                     "\xFF\xFE\0\0\x60\x4F\0\0"s, "\0\0\xFE\xFF\0\0\x4F\x60"s}) {
        EXPECT_EQ(Text::Decode(bytes), "你") << Bytes::ToHex(bytes);
    }
}

TEST(Bytes, IntegersKeepTheirOrderAndSign) {
    std::string bytes;
    Bytes::AppendBigEndian<int16_t>(bytes, -2);
    Bytes::AppendLittleEndian<int32_t>(bytes, -0x01020304);
    // -0x01020304 is FEFDFCFC in two's complement, which little-endian order stores as fc fc fd
    // fe.
    EXPECT_EQ(Bytes::ToHex(bytes), "fffefcfcfdfe");
    EXPECT_EQ(Bytes::ReadBigEndian<int16_t>(bytes), -2);
    EXPECT_EQ(Bytes::ReadLittleEndian<int32_t>(bytes, 2), -0x01020304);
    EXPECT_THROW(Bytes::ReadBigEndian<uint32_t>(bytes, 3), Error);
}

TEST(Bytes, Base64RoundTripsAndRefusesOtherText) {
    for (const std::string& bytes : {""s, "f"s, "fo"s, "foo"s, "\0\xFF\0\0"s}) {
        EXPECT_EQ(Bytes::FromBase64(Bytes::ToBase64(bytes)), bytes);
    }
    EXPECT_EQ(Bytes::FromBase64("Zm9v\r\nYg=="), "foob");
    for (const char* text : {"Zg", "Z===", "====", "Zg==Zg==", "Zm9*", "Zm9v----"}) {
        EXPECT_THROW(Bytes::FromBase64(text), Error) << text;
    }
}

TEST(Regex, ReplacesWithGroupsAndGrowsTheResult) {
    EXPECT_EQ(Regex("(\\u09BF)(.)").Replace("িকিখ", "$2$1 and then some"),
              "কি and then someখি and then some");
    EXPECT_EQ(Regex("(a)").Replace("a", "$x $$1 ${1}$"), "$x $1 a$");
    // The pattern matches the a, but group 1 took no part in the match, which is reported as no
    // value rather than as empty text.
    EXPECT_EQ(Regex("a(x)?").Find("ba", 1), std::nullopt);
    EXPECT_THROW(Regex("("), Error);
}

}  // namespace
}  // namespace felt::test
