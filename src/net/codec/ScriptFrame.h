#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace felt {

// One message of the script socket, in either direction. It only points at its body.
struct ScriptFrame {
    static constexpr size_t HEADER_LEN = 11;

    uint16_t mainCmd = 0;
    uint16_t subCmd = 0;
    std::string_view body;

    // Throws on a body that the 16-bit length cannot express.
    std::string Encode() const;

    // Takes one frame off the front of `stream`; nothing while it is incomplete.
    static std::optional<ScriptFrame> Take(std::string_view& stream);
};

}  // namespace felt
