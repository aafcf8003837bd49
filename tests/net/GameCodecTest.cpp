/*
 * Pins the byte formats spoken with the game server, for requests being built and replies being
 * read. A binary message is a Record head followed by a body, put through ZeroPacking as one piece
 * and, for requests, prefixed with its length. The fixture's reader parses pushed payloads, while
 * writer refers to the shared NetWriter instance. Message ids come from a running counter, so the
 * order of building calls within a test decides the expected bytes.
 */
#include <random>

#include "base/Digest.h"
#include "net/codec/ByteBuffer.h"
#include "net/codec/CustomHeadFormater.h"
#include "net/codec/DefaultHeadFormater.h"
#include "net/codec/GameAction.h"
#include "net/codec/NetReader.h"
#include "net/codec/NetWriter.h"
#include "net/codec/Record.h"
#include "net/codec/ZeroPacking.h"
#include "support/EngineTest.h"
#include "support/TcpPeer.h"

namespace felt::test {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;

class GameCodec : public EngineTest {
protected:
    // Hands the reader a payload without a frame length, as it would be after the frame has been
    // taken off.
    bool Push(std::string_view payload, ResponseContentType type = ResponseContentType::Stream) {
        return reader.pushNetStream(payload, NetworkType::Socket, type);
    }

    // Action 7, with a body whose size is a multiple of 8, so that no padding follows it.
    void PushBody(std::string_view digits) {
        Push(ZeroPacking::Pack(package{7, 0, 0}.Encode() + Hex(digits)));
    }

    NetReader reader{std::make_shared<CustomHeadFormater>()};
    NetWriter& writer = *NetWriter::Instance();
};

TEST_F(GameCodec, FramesAreTheBytesThatServersExpect) {
    // The length 0006 is big-endian. The rest unpacks to 0300 D407 0600 0200: three fields, each
    // stored as twice the value plus one, so D407 is 2004 and means 1001, 0600 means message id 2
    // and 0200 means 0.
    EXPECT_EQ(BaseAction(1001).BuildFrame(""), Hex("0006 5D03D4070602"));
    // The body alone fills the range of the two-byte length, so no room is left for the head. The
    // failure must not use up a message id: the heartbeat below carries 3, stored as 08.
    EXPECT_THROW(BaseAction(1).BuildFrame(std::string(65535, 'x')), Error);
    EXPECT_EQ(writer.GetDataBuffer(), "");
    EXPECT_EQ(CustomHeadFormater().BuildHearbeatPackage(), Hex("0005 5503060802"));
    EXPECT_EQ(BaseAction(1001).BuildFrame(""), Hex("0006 5D03D4070A02"));
    EXPECT_EQ(CustomHeadFormater().BuildHearbeatPackage(), Hex("0005 5503060C02"));
}

TEST_F(GameCodec, ABodyIsPackedAfterTheHeadAndComesBackPadded) {
    const std::string body = Hex("0102030405060708 090A0B0C0D0E0F10 111213");
    const std::string frame = ActionFactory::Create(1001)->BuildFrame(body);
    // The length 001C is 28: six bytes of packed head, FF01 with sixteen raw bytes, and 07 with
    // the last three.
    EXPECT_EQ(frame, Hex("001C 5D03D4070602 FF01 0102030405060708 090A0B0C0D0E0F10 07111213"));

    std::optional<PackageHead> head;
    std::string received;
    ASSERT_TRUE(CustomHeadFormater().TryParse(frame.substr(2), head, received));
    EXPECT_EQ(std::tuple(head->ActionId, head->MsgId, head->StatusCode), std::tuple(1001, 2, 0));
    // Packing works on groups of eight, so 19 bytes come back as 24. The true length is not
    // carried along.
    EXPECT_EQ(received, body + std::string(5, '\0'));
}

TEST_F(GameCodec, RecordsHoldEveryWidthOfValueAndSkipAbsentTags) {
    // An even non-zero word holds a small value in place, up to 32766 as FEFF. A zero word means
    // that the value follows the table with a four-byte size, as for 40000, 32767 and -1. An odd
    // word skips absent tags: 0100 skips one and 0300 skips two. Trailing absent fields are not
    // counted.
    const std::pair<package, const char*> cases[] = {
        {{1001, 40000, 0}, "0300 D407 0000 0200 04000000 409C0000"},
        {{0, 32766, 10001}, "0300 0200 FEFF 244E"},
        {{32767, -1, {}}, "0200 0000 0000 04000000 FF7F0000 04000000 FFFFFFFF"},
        {{{}, {}, 0x80000000}, "0200 0300 0000 08000000 0000008000000000"},
        {{5, {}, 6}, "0300 0C00 0100 0E00"},
        {{}, "0000"},
    };
    for (const auto& [record, digits] : cases) {
        EXPECT_EQ(record.Encode(), Hex(digits)) << digits;
        const std::string packet = Hex(digits) + "body";
        std::string_view rest = packet;
        EXPECT_EQ(package::Take(rest), record) << digits;
        EXPECT_EQ(rest, "body");
    }

    // Before the last field 32769 tags are absent. Their skip word would be 2 * 32769 - 1 = 65537,
    // which does not fit in 16 bits.
    std::vector<Record::Field> sparse(0x8002);
    sparse.back() = 1;
    EXPECT_THAT([&] { Record::Encode(sparse); }, ThrowsMessage<Error>(StrEq("tag is too big.")));
}

TEST_F(GameCodec, RunsOpenGrowAndCloseAtTheirThresholds) {
    const auto full = [](size_t count) { return std::string(count, 'x'); };
    const auto zeros = [](size_t count) { return std::string(count, '\0'); };
    // A tag byte has one bit for each non-zero byte of a group of eight. A full group writes FF
    // and then the number of raw groups that follow it. Six or seven non-zero bytes are enough to
    // stay in a run, as 22 shows, but not to open one, and five close it. A run holds at most 256
    // groups, 2048 bytes, before a new tag is needed.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {zeros(9), Hex("0000")},
        {full(7), Hex("7F") + full(7)},
        {full(16), Hex("FF01") + full(16)},
        {full(20), Hex("FF01") + full(16) + Hex("0F") + full(4)},
        {full(22), Hex("FF02") + full(22) + zeros(2)},
        {full(13) + zeros(3) + full(6), Hex("FF00") + full(8) + Hex("1F") + full(5) + Hex("3F") + full(6)},
        {full(2056), Hex("FFFF") + full(2048) + Hex("FF00") + full(8)},
        {full(2055), Hex("FFFF") + full(2048) + Hex("7F") + full(7)},
    };
    for (const auto& [bytes, packed] : cases) EXPECT_EQ(ZeroPacking::Pack(bytes), packed) << bytes.size();
}

TEST_F(GameCodec, InputOfEveryDensitySurvivesPacking) {
    // The fixed seed gives the same inputs on every run, so a failure can be repeated.
    std::mt19937 random(1);
    for (unsigned percent = 0; percent <= 100; ++percent) {
        for (const size_t size : {random() % 40, random() % 5000}) {
            std::string bytes(size, '\0');
            for (char& byte : bytes) {
                byte = static_cast<char>(random() % 100 < percent ? 1 + random() % 255 : 0);
            }
            // The unsigned negation wraps, which gives the distance to the next multiple of eight:
            // 5 for a size of 19.
            const std::string padded = bytes + std::string(-size % 8, '\0');
            ASSERT_EQ(ZeroPacking::Unpack(ZeroPacking::Pack(bytes)), padded) << percent << "% of " << size;
        }
    }
}

TEST_F(GameCodec, AReplyKeepsItsPaddingAndIgnoresUnknownTags) {
    // Five fields: action 1001, id 5, an absent status, three bytes of text, and a fifth tag that
    // the reader does not know. Head and body make 21 bytes, so three zeros of padding end up in
    // the buffer.
    ASSERT_TRUE(Push(ZeroPacking::Pack(Hex("0500 D407 0C00 0100 0000 1000 03000000 616263") + "hi")));
    EXPECT_EQ(reader.ActionId(), 1001);
    EXPECT_EQ(reader.RmId(), 5);
    EXPECT_TRUE(reader.Success());
    EXPECT_EQ(reader.Buffer(), Hex("6869 000000"));

    // A failed push must also clear the earlier reply, or its action id would still be read.
    EXPECT_FALSE(Push(""));
    EXPECT_EQ(reader.StatusCode(), 10000);
    EXPECT_EQ(reader.ActionId(), 0);
    EXPECT_THAT(Errors(),
                ElementsAre(" Failed: NetReader's pushNetStream parse head error: buffer Length 0"));
}

TEST_F(GameCodec, MalformedPayloadsNameTheirFault) {
    // The first three end before their tag byte is satisfied; 07, for instance, promises three
    // bytes and has two. The others unpack well but have a bad head: 0400 announces four fields
    // where the padded group has room for three, and the next two point at values outside the
    // data.
    const std::pair<std::string, const char*> cases[] = {
        {Hex("FF"), "invalid unpack stream."},
        {Hex("FF00 01020304050607"), "invalid unpack stream."},
        {Hex("07 0102"), "invalid unpack stream."},
        {ZeroPacking::Pack(Hex("0400")), "invalid decode header."},
        {ZeroPacking::Pack(Hex("0300 0000")), "invalid pos."},
        {ZeroPacking::Pack(Hex("0100 0000 FFFFFFFF")), "invalid pos."},
        {ZeroPacking::Pack(Hex("0100 0000 03000000 010203")), "read invalid integer size (3)"},
    };
    for (const auto& [payload, text] : cases) {
        EXPECT_THAT([&] { Push(payload); }, ThrowsMessage<Error>(StrEq(text)));
    }
}

TEST_F(GameCodec, AJsonReplyIsReadFromItsEnvelope) {
    ASSERT_TRUE(Push(R"({"StateCode":3,"StateDescription":"x","Data":[1,2]})", ResponseContentType::Json));
    EXPECT_EQ(reader.StatusCode(), 3);
    EXPECT_THAT(reader.readValue<std::vector<int>>(), ElementsAre(1, 2));
    EXPECT_EQ(Logged("parse json ok.x"), 1);

    EXPECT_TRUE(Push("{}", ResponseContentType::Json) && reader.Success());
    // A status of the wrong type is reported by the return value and the log, whereas a malformed
    // binary payload throws.
    EXPECT_FALSE(Push(R"({"StateCode":[]})", ResponseContentType::Json));
    EXPECT_THAT(Errors(), ElementsAre(" Failed: NetReader's pushNetStream parse error."));
}

TEST_F(GameCodec, NestedRecordsSkipWhatWasNotRead) {
    // A record's size counts its own four bytes. The inner one is 10: size, short and four AA
    // bytes that are never read. The outer one is 20: its size, the inner record and the string.
    PushBody("14000000  0A000000 FEFF AAAAAAAA  02000000 6869  0000C03F 00000001 7A 000000");
    ASSERT_TRUE(reader.recordBegin());
    ASSERT_TRUE(reader.recordBegin());
    EXPECT_EQ(reader.getShort(), -2);
    // Moves to the end of the inner record, past the unread AA bytes. Without that the string's
    // length would be read from them.
    reader.recordEnd();
    EXPECT_EQ(reader.readString(), "hi");
    reader.recordEnd();
    EXPECT_EQ(reader.getFloat(), 1.5f);
    // This string has its length in big-endian order, 00000001, unlike the one above.
    EXPECT_EQ(reader.ReadReverseString(), "z");
    EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(GameCodec, ADateIsItsSecondsSince1970) {
    // Fixes the time zone, so that the expected texts hold on any machine.
    setenv("TZ", "UTC", 1);
    // The first value is 2147483648, one more than a signed 32-bit integer can hold. Both values
    // would turn negative if cut to that type.
    PushBody("00000080 00000000  7F8A67F6 00000000");
    EXPECT_EQ(reader.getDateTime().ToString(), "2038-01-19 03:14:08");
    EXPECT_EQ(reader.getDateTime().ToString(), "2100-12-31 23:59:59");
    EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(GameCodec, ReadsPastARecordOrTheBodyFail) {
    // The record claims five bytes, four of which are its size. One is left, too few for an
    // integer, although the body goes on.
    PushBody("05000000 0101 0101  FFFFFF7F FFFFFFFF");
    reader.recordBegin();
    EXPECT_EQ(reader.getInt(), 0);
    reader.recordEnd();
    EXPECT_EQ(reader.readBytes(-1), std::nullopt);
    EXPECT_EQ(reader.getDateTime().year, 1);
    EXPECT_THAT(Errors(), ElementsAre(" Failed: 记录长度越界 NetReader: getInt7",
                                      " Failed: 长度越界 NetReader: readBytes",
                                      " Failed: 长度越界 NetReader: getDateTime"));

    // A record that claims 2147483647 bytes in a body of eight. Reading a record count after it
    // throws, where the reads above log and return a default.
    PushBody("FFFFFF7F 00000000");
    reader.recordBegin();
    reader.recordEnd();
    EXPECT_THROW(reader.getRecordNumber(), Error);
}

TEST_F(GameCodec, TheTextFormIsSignedAndShapedByItsRoad) {
    // The signature is the digest of the pairs before it. The whole text is then escaped to become
    // the value of d, 93 characters, which with ?d= makes the 96 of the length 0060.
    const std::string escaped = "MsgId%3D2%26Sid%3D%26Uid%3D0%26St%3D%26actionId%3D1%26sign%3D" +
                                Digest::Md5("MsgId=2&Sid=&Uid=0&St=&actionId=1");
    EXPECT_EQ(DefaultHeadFormater().BuildHearbeatPackage(), Hex("0060") + "?d=" + escaped);

    // The key is added to the text being digested but does not itself appear in the data.
    writer.SetMd5Key("key");
    writer.setSessionID("s");
    writer.setUserID(9);
    writer.setStime("t");
    writer.resetData();
    writer.writeFloat("f", 0.1f);
    writer.writeString("text", "a&b");
    // An absent value leaves out the whole pair, so the name is missing from the expected text.
    writer.writeString("missing", std::nullopt);
    const std::string pairs = "MsgId=4&Sid=s&Uid=9&St=t&f=0.1&text=a%26b";
    writer.SetUrl("http://127.0.0.1/", ResponseContentType::Json);
    EXPECT_EQ(writer.PostData(), pairs + "&sign=" + Digest::Md5(pairs + "key"));
    // Without the Json type the same pairs are escaped once more and wrapped into d.
    writer.SetUrl("http://127.0.0.1/");
    EXPECT_THAT(writer.PostData(), testing::StartsWith("d=MsgId%3D4"));
}

TEST_F(GameCodec, ThePlainHeadMustStateThePayloadsLength) {
    // These are 27 bytes with the body. The length in front counts itself too, so 31, or 1F, is
    // the accepted value and 20 is refused.
    const std::string fields = Hex("03000000 04000000 02000000 6F6B 05000000 01000000 74") + "body";
    NetReader plain(std::make_shared<DefaultHeadFormater>());
    const auto push = [&](const std::string& payload) {
        return plain.pushNetStream(payload, NetworkType::Socket, ResponseContentType::Stream);
    };
    ASSERT_TRUE(push(Hex("1F000000") + fields));
    EXPECT_EQ(std::tuple(plain.StatusCode(), plain.RmId(), plain.Description(), plain.ActionId(),
                         plain.StrTime(), plain.Buffer()),
              std::tuple(3, 4, "ok", 5, "t", "body"));
    EXPECT_FALSE(push(Hex("20000000") + fields));
    // The total of 16 is right here, but the description's length is negative.
    EXPECT_FALSE(push(Hex("10000000 00000000 00000000 FFFFFFFF")));
}

TEST_F(GameCodec, ParameterNamesIgnoreCase) {
    ActionParam named;
    for (const auto& [name, value] : Value::Map{{"Seat", 1}, {"Bet", 2}, {"SEAT", 3}}) named.Set(name, value);
    EXPECT_EQ(named["seat"], Value(3));
    // A later spelling replaces the value but not the name: Seat stays and takes the 3 given for
    // SEAT.
    EXPECT_EQ(named.ToArray(), (Value::Map{{"Seat", 3}, {"Bet", 2}}));
    int visits = 0;
    // The visitor returns false on its first call, which must end the walk before the second pair.
    named.Foreach([&](const auto&, const auto&) { return ++visits < 1; });
    EXPECT_EQ(visits, 1);

    ActionResult single(Value(5));
    // A result made from a single value takes no named entries, so the lookup below finds none.
    single.Set("seat", 1);
    EXPECT_TRUE(single.HasValue() && single["seat"].IsNone());
    EXPECT_THROW(ActionFactory::Create(Value("1")), Error);
}

TEST_F(GameCodec, AByteBufferReadsWhatWasWrittenAndNoMore) {
    ByteBuffer buffer;
    buffer.WriteShort(0xFFFE);
    buffer.WriteString("hi");
    buffer.WriteBytes("z");
    buffer.WriteInt(-2);
    // One more than a two-byte length can state. The bytes checked next show that the failed write
    // left nothing behind.
    EXPECT_THROW(buffer.WriteString(std::string(65536, 'x')), Error);
    EXPECT_EQ(buffer.ToBytes(), Hex("FEFF 0200 6869 01000000 7A FEFFFFFF"));

    // Reads the short's FEFF as a length of 65534 and fails. The position must stay where it was,
    // since the next read still finds the short.
    EXPECT_THROW(buffer.ReadString(), Error);
    EXPECT_EQ(buffer.ReadShort(), 0xFFFE);
    EXPECT_EQ(buffer.ReadString(), "hi");
    EXPECT_EQ(buffer.ReadBytes(), "z");
    EXPECT_THROW(buffer.ReadBytes(), Error);
    // Four bytes remain where eight are needed. The integer can still be read afterwards.
    EXPECT_THROW(buffer.ReadLong(), Error);
    EXPECT_EQ(buffer.ReadInt(), -2);
}

}  // namespace
}  // namespace felt::test
