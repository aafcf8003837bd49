/*
 * Unpacks one packet at a time and hands out its fields. pushNetStream has the formater split the
 * packet, and the getters then take values from the front of mBody in the order in which they lie
 * there; the data of a JSON reply goes to mData instead. Reads through Take are checked against
 * the end of the body and of the innermost open record. A failed one is logged and disconnects the
 * script socket, and a number getter then gives 0, which looks like a real 0.
 */
#include "net/codec/NetReader.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "base/Bytes.h"
#include "base/Text.h"
#include "core/log/Log.h"
#include "net/socket/NetworkManager.h"

namespace felt {
namespace {

// A record's size counts its own 4 bytes, so 4 is the size of an empty record.
constexpr int32_t kRecordSizeWidth = sizeof(int32_t);
constexpr DateTime kEarliestDate{.year = 1};

std::nullopt_t Fail(std::string_view fault, std::string_view reader) {
    Log::Error(fmt::format(" Failed: {} NetReader: {}", fault, reader));
    // The script socket, although the packet came over the session: scripts may rely on it.
    if (auto* manager = NetworkManager::Instance()) manager->Disconnect();
    return std::nullopt;
}

}  // namespace

bool NetReader::pushNetStream(std::string_view buffer, NetworkType type, ResponseContentType contentType) {
    mPosition = 0;
    mRecords.clear();
    if (contentType == ResponseContentType::Json) return ParseJson(buffer, type);
    if (mFormater->TryParse(buffer, mHead, mBody)) return true;
    Log::Error(
        fmt::format(" Failed: NetReader's pushNetStream parse head error: buffer Length {}", buffer.size()));
    return false;
}

bool NetReader::ParseJson(std::string_view buffer, NetworkType type) {
    const std::string text = Text::ValidUtf8(buffer);
    Log::Debug("response json:" + text);
    // Emptied so that no getter reads on in the body of an earlier packet.
    mBody.clear();
    if (!mFormater->TryParse(text, type, mHead, mData)) {
        Log::Error(" Failed: NetReader's pushNetStream parse error.");
        return false;
    }
    Log::Debug("parse json ok." + Description());
    return true;
}

std::optional<std::string_view> NetReader::Take(int32_t width, std::string_view reader) {
    if (width < 0 || std::cmp_greater(width, mBody.size() - mPosition)) return Fail("长度越界", reader);
    // A view into mBody, good only until the next packet is pushed, so the getters copy what they
    // return.
    const auto bytes = std::string_view(mBody).substr(mPosition, width);
    mPosition += width;
    if (!mRecords.empty()) {
        RECORDINFO& record = mRecords.back();
        if (record.RecordReadSize + width > record.RecordSize) return Fail("记录长度越界", reader);
        record.RecordReadSize += width;
    }
    return bytes;
}

template <class T>
std::optional<T> NetReader::Read(std::string_view reader) {
    const auto bytes = Take(sizeof(T), reader);
    if (!bytes) return std::nullopt;
    return Bytes::ReadLittleEndian<T>(*bytes);
}

bool NetReader::recordBegin() {
    const auto size = Read<int32_t>("recordBegin");
    if (!size) return false;
    // Pushed after its size is read, so that those 4 bytes count as read in the enclosing record.
    // A size below 4 is raised to 4. The answer for an empty record is false, though it is pushed
    // all the same.
    mRecords.push_back({std::max(*size, kRecordSizeWidth), kRecordSizeWidth});
    return *size > kRecordSizeWidth;
}

void NetReader::recordEnd() {
    if (mRecords.empty()) return;
    const RECORDINFO record = mRecords.back();
    mRecords.pop_back();
    // Skips what the caller left unread: in a record of 12 with one int read, 8 are counted and 4
    // are skipped. The lower bound of 0 matters when an inner record announced more than the outer
    // one had left, since the difference is then negative.
    mPosition += std::clamp<int64_t>(record.RecordSize - record.RecordReadSize, 0, mBody.size() - mPosition);
    // The 4 bytes of the size were counted in recordBegin, so an inner record of 12 adds 8 here.
    if (!mRecords.empty()) mRecords.back().RecordReadSize += record.RecordSize - kRecordSizeWidth;
}

uint8_t NetReader::getRecordNumber() {
    const auto number = Bytes::ReadLittleEndian<uint8_t>(mBody, mPosition);
    ++mPosition;
    return number;
}

uint8_t NetReader::getByte() {
    return Read<uint8_t>("getByte").value_or(0);
}

int8_t NetReader::getSByte() {
    return Read<int8_t>("getSByte").value_or(0);
}

int16_t NetReader::getShort() {
    return Read<int16_t>("getShort").value_or(0);
}

uint16_t NetReader::getUShort() {
    return Read<uint16_t>("getUShort").value_or(0);
}

uint32_t NetReader::getUInt() {
    return Read<uint32_t>("getUInt").value_or(0);
}

uint64_t NetReader::getULong() {
    return Read<uint64_t>("getULong").value_or(0);
}

int64_t NetReader::getLong() {
    return Read<int64_t>("getLong").value_or(0);
}

int64_t NetReader::readInt64() {
    return Read<int64_t>("readInt64").value_or(0);
}

int32_t NetReader::getInt() {
    return Read<int32_t>(fmt::format("getInt{}", ActionId())).value_or(0);
}

float NetReader::getFloat() {
    // The wire carries the bit pattern, lowest byte first: 00 00 80 3F gives 1.0.
    return std::bit_cast<float>(Read<uint32_t>("getFloat").value_or(0));
}

double NetReader::getDouble() {
    return std::bit_cast<double>(Read<uint64_t>("getDouble").value_or(0));
}

DateTime NetReader::getDateTime() {
    const auto seconds = Read<int64_t>("getDateTime");
    // A failed read gives the year 1, which differs from the 1970 that 0 seconds stand for.
    return seconds ? DateTime::FromUnixSeconds(*seconds) : kEarliestDate;
}

std::optional<std::string> NetReader::getString(int32_t length) {
    const auto bytes = Take(length, "getString");
    if (!bytes) return std::nullopt;
    return Text::ValidUtf8(*bytes);
}

std::optional<std::string> NetReader::readString() {
    // The length counts bytes, not characters. One that cannot be read becomes 0, so getString is
    // then asked for no bytes.
    return getString(getInt());
}

std::optional<std::string> NetReader::readBytes(int32_t length) {
    // Copied as they are, without the UTF-8 check of getString; a failed Take stays none.
    return std::optional<std::string>(Take(length, "readBytes"));
}

std::optional<std::string> NetReader::readBytes() {
    return readBytes(getInt());
}

int32_t NetReader::ReverseInt() {
    const auto bytes = Take(sizeof(int32_t), "ReverseInt");
    // The bytes 00 00 00 05 give 5 here, where getInt would give 83886080.
    return bytes ? Bytes::ReadBigEndian<int32_t>(*bytes) : 0;
}

std::optional<std::string> NetReader::ReadReverseString() {
    // Only the length is big-endian; the text itself is read in its usual order.
    return getString(ReverseInt());
}

}  // namespace felt
