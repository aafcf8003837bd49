#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "net/codec/IHeadFormater.h"

namespace felt {

// Builds the process's outgoing packets, one at a time, and counts them. A packet with a head is binary;
// one without is the signed text form. While a session is open, hold `Lock()` around every use.
class NetWriter {
public:
    static NetWriter* Instance();

    [[nodiscard]] std::unique_lock<std::mutex> Lock() { return std::unique_lock(mMutex); }

    // The id of the packet being built: 2 for the first, and never reset.
    int32_t MsgId() const { return mCounter; }

    void SetHeadBuffer(std::string head) { mHead = std::move(head); }
    void SetBodyData(std::string body) { mBody = std::move(body); }

    // Head and body, packed; empty while either is missing.
    std::string GetDataBuffer() const;

    // What goes on the wire. Throws when a socket frame cannot hold it.
    std::string PostData() const;

    // Ends the packet and begins the next.
    void resetData();

    // Begins the packet anew, under the same id.
    void Discard();

    void SetUrl(std::string url, felt::ResponseContentType contentType = felt::ResponseContentType::Stream,
                bool isGet = false);
    const std::string& GetUrl() const { return mUrl; }
    bool IsSocket() const;
    bool IsGet() const { return mIsGet; }
    felt::ResponseContentType ResponseContentType() const { return mContentType; }

    // The text form. The session id, user id and time text show from the next packet on.
    void SetMd5Key(std::string key) { mMd5Key = std::move(key); }
    void setSessionID(std::string id) { mSessionId = std::move(id); }
    void setUserID(uint64_t id) { mUserId = id; }
    void setStime(std::string time) { mTime = std::move(time); }
    const std::string& SessionID() const { return mSessionId; }
    uint64_t UserID() const { return mUserId; }
    const std::string& St() const { return mTime; }

    void writeInt32(std::string_view name, int32_t value) { writeInt64(name, value); }
    void writeWord(std::string_view name, uint16_t value) { writeInt64(name, value); }
    void writeInt64(std::string_view name, int64_t value);
    void writeFloat(std::string_view name, float value);
    void writeString(std::string_view name, const std::optional<std::string>& value);
    // The text form has no way to carry raw bytes.
    void writeBuf(std::string_view /*name*/, std::string_view /*bytes*/) {}

    static std::optional<std::string> url_encode(const std::optional<std::string>& text);
    static std::string getMd5String(std::string_view bytes);

private:
    NetWriter() { resetData(); }

    std::string TextForm() const;

    std::mutex mMutex;
    std::optional<std::string> mHead;
    std::optional<std::string> mBody;
    int32_t mCounter = 1;
    std::string mUrl;
    felt::ResponseContentType mContentType = felt::ResponseContentType::Stream;
    uint64_t mUserId = 0;
    std::string mSessionId;
    std::string mTime;
    std::string mMd5Key;
    std::string mPairs;
    bool mIsGet = false;
};

}  // namespace felt
