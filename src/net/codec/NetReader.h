#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/DateTime.h"
#include "base/Json.h"
#include "net/codec/IHeadFormater.h"

namespace felt {

// One received packet: its head, its body, and a reader of the little-endian values in the body. It
// belongs to one thread at a time.
class NetReader : public Object {
public:
    explicit NetReader(std::shared_ptr<const IHeadFormater> formater) : mFormater(std::move(formater)) {}

    // False, and logged, when the payload has no head. What the formatter throws passes.
    bool pushNetStream(std::string_view buffer, NetworkType type, ResponseContentType contentType);

    const std::string& Buffer() const { return mBody; }
    size_t HeldBytes() const override { return mBody.capacity(); }
    int32_t StatusCode() const { return mHead ? static_cast<int32_t>(mHead->StatusCode) : kNoHeadCode; }
    int32_t ActionId() const { return mHead ? static_cast<int32_t>(mHead->ActionId) : 0; }
    int32_t RmId() const { return mHead ? static_cast<int32_t>(mHead->MsgId) : 0; }
    std::string Description() const { return mHead ? mHead->Description : ""; }
    std::string StrTime() const { return mHead ? mHead->StrTime : ""; }
    bool Success() const { return mHead && mHead->StatusCode == 0; }

    // The data of a JSON reply. Throws when it is not a T.
    template <class T>
    T readValue() const {
        T value{};
        Json::FromValue(mData, value);
        return value;
    }

    // Opens a record, which starts with its whole size, and tells whether anything is in it.
    bool recordBegin();
    // Skips what is left of the innermost open record.
    void recordEnd();

    // One byte that no record is charged for. Throws at the end of the body.
    uint8_t getRecordNumber();

    // A read past the end of the body or of the open record is logged, closes the script socket and
    // answers 0, none or the earliest date.
    uint8_t getByte();
    int8_t getSByte();
    int16_t getShort();
    uint16_t getUShort();
    int32_t getInt();
    uint32_t getUInt();
    float getFloat();
    double getDouble();
    uint64_t getULong();
    int64_t getLong();
    int64_t readInt64();
    DateTime getDateTime();
    std::optional<std::string> getString(int32_t length);
    std::optional<std::string> readString();
    std::optional<std::string> readBytes(int32_t length);
    std::optional<std::string> readBytes();
    // These two read their integer big-endian.
    int32_t ReverseInt();
    std::optional<std::string> ReadReverseString();

private:
    static constexpr int32_t kNoHeadCode = 10000;

    struct RECORDINFO {
        int64_t RecordSize = 0;
        int64_t RecordReadSize = 0;
    };

    bool ParseJson(std::string_view buffer, NetworkType type);
    std::optional<std::string_view> Take(int32_t width, std::string_view reader);
    template <class T>
    std::optional<T> Read(std::string_view reader);

    std::optional<PackageHead> mHead;
    std::shared_ptr<const IHeadFormater> mFormater;
    std::string mBody;
    size_t mPosition = 0;
    std::vector<RECORDINFO> mRecords;
    Value mData;
};

}  // namespace felt
