/*
 * Writes and reads the script socket's frames: an 11-byte header with big-endian numbers, then the
 * body. Take is meant to be called repeatedly on a receive buffer, and moves the view forward only
 * once a whole frame is there.
 */
#include "net/codec/ScriptFrame.h"

#include <utility>

#include "base/Bytes.h"

namespace felt {
namespace {

// Written, but never checked on receipt: servers may put anything there.
constexpr std::string_view kMagic = "KVZ";
// Fills the last two header bytes, at offsets 9 and 10, which brings the header to HEADER_LEN.
constexpr std::string_view kFiller = "00";

constexpr size_t kLengthOffset = 3;
constexpr size_t kMainCmdOffset = 5;
constexpr size_t kSubCmdOffset = 7;

}  // namespace

std::string ScriptFrame::Encode() const {
    if (!std::in_range<uint16_t>(body.size())) {
        throw Error("a body of {} bytes is above the limit of {}", body.size(), UINT16_MAX);
    }
    std::string frame(kMagic);
    Bytes::AppendBigEndian(frame, static_cast<uint16_t>(body.size()));
    Bytes::AppendBigEndian(frame, mainCmd);
    Bytes::AppendBigEndian(frame, subCmd);
    frame += kFiller;
    return frame += body;
}

std::optional<ScriptFrame> ScriptFrame::Take(std::string_view& stream) {
    if (stream.size() < HEADER_LEN) return std::nullopt;
    const size_t length = Bytes::ReadBigEndian<uint16_t>(stream, kLengthOffset);
    // The check above keeps this subtraction from wrapping around.
    if (stream.size() - HEADER_LEN < length) return std::nullopt;
    const ScriptFrame frame{Bytes::ReadBigEndian<uint16_t>(stream, kMainCmdOffset),
                            Bytes::ReadBigEndian<uint16_t>(stream, kSubCmdOffset),
                            stream.substr(HEADER_LEN, length)};
    // Only the view moves. The frame's body still points into the caller's buffer and is valid as
    // long as those bytes are.
    stream.remove_prefix(HEADER_LEN + length);
    return frame;
}

}  // namespace felt
