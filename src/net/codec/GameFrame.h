#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "base/Bytes.h"

namespace felt {

// A payload behind its big-endian length, as it travels between the client and the game server.
template <class Length, size_t kLimit = std::numeric_limits<Length>::max()>
struct GameFrame {
    static constexpr size_t kMaxPayload = kLimit;

    // Throws on a payload above the limit.
    static std::string Encode(std::string_view payload) {
        CheckSize(payload.size());
        std::string frame;
        Bytes::AppendBigEndian(frame, static_cast<Length>(payload.size()));
        return frame += payload;
    }

    // Takes one frame off the front of `stream` and answers its payload; nothing while it is incomplete.
    // Throws as soon as a length above the limit is seen.
    static std::optional<std::string_view> Take(std::string_view& stream) {
        if (stream.size() < sizeof(Length)) return std::nullopt;
        const size_t size = Bytes::ReadBigEndian<Length>(stream);
        CheckSize(size);
        if (stream.size() - sizeof(Length) < size) return std::nullopt;
        const std::string_view payload = stream.substr(sizeof(Length), size);
        stream.remove_prefix(sizeof(Length) + size);
        return payload;
    }

private:
    static void CheckSize(size_t size) {
        if (size > kLimit) throw Error("a payload of {} bytes is above the limit of {}", size, kLimit);
    }
};

// Servers expect the two directions to differ in the width of the length.
using RequestFrame = GameFrame<uint16_t>;
using ReplyFrame = GameFrame<uint32_t, 16 * 1024 * 1024>;

}  // namespace felt
