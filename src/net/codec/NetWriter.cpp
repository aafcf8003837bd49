/*
 * Builds the payload of one request at a time and wraps it for its transport. The setters and
 * write methods fill shared fields; PostData takes the binary form when a head is set and the
 * signed text form otherwise, and frames the result for a socket address. resetData and Discard
 * then clear the packet and rebuild its leading pairs.
 */
#include "net/codec/NetWriter.h"

#include "base/Digest.h"
#include "base/Text.h"
#include "core/log/Log.h"
#include "engine/web/Url.h"
#include "net/codec/GameFrame.h"
#include "net/codec/ZeroPacking.h"

namespace felt {

NetWriter* NetWriter::Instance() {
    static NetWriter sWriter;
    return &sWriter;
}

std::string NetWriter::GetDataBuffer() const {
    if (!mHead || mHead->empty() || !mBody) return {};
    return ZeroPacking::Pack(*mHead + *mBody);
}

std::string NetWriter::PostData() const {
    const std::string payload = mHead ? GetDataBuffer() : TextForm();
    return IsSocket() ? RequestFrame::Encode(payload) : payload;
}

std::string NetWriter::TextForm() const {
    // The signature covers the pairs in the order they were written, with the key appended for the
    // hash only, so the key itself is not sent.
    const std::string signedPairs = mPairs + "&sign=" + getMd5String(mPairs + mMd5Key);
    if (mContentType == felt::ResponseContentType::Json) {
        Log::Debug("request param:" + signedPairs);
        return signedPairs;
    }
    // String values were escaped when written, so they are escaped a second time here.
    return (IsSocket() ? "?d=" : "d=") + *url_encode(signedPairs);
}

void NetWriter::resetData() {
    // The sum is unsigned because signed overflow would be undefined. The constructor's call takes
    // the counter from 1 to 2.
    mCounter = static_cast<int32_t>(static_cast<uint32_t>(mCounter) + 1);
    Discard();
}

void NetWriter::Discard() {
    mHead.reset();
    mBody.reset();
    mPairs = fmt::format("MsgId={}&Sid={}&Uid={}&St={}", mCounter, mSessionId, mUserId, mTime);
}

void NetWriter::SetUrl(std::string url, felt::ResponseContentType contentType, bool isGet) {
    mUrl = std::move(url);
    mContentType = contentType;
    mIsGet = isGet;
}

bool NetWriter::IsSocket() const {
    // An empty address counts as a socket too.
    return !Text::Contains(mUrl, "http");
}

void NetWriter::writeInt64(std::string_view name, int64_t value) {
    mPairs += fmt::format("&{}={}", name, value);
}

void NetWriter::writeFloat(std::string_view name, float value) {
    mPairs += fmt::format("&{}={}", name, value);
}

void NetWriter::writeString(std::string_view name, const std::optional<std::string>& value) {
    if (value) mPairs += fmt::format("&{}={}", name, *url_encode(value));
}

std::optional<std::string> NetWriter::url_encode(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    return engine::Url::Escape(*text);
}

std::string NetWriter::getMd5String(std::string_view bytes) {
    return Digest::Md5(bytes);
}

}  // namespace felt
