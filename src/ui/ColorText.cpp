/*
 * Turns a hexadecimal color text into a Color by way of one 32-bit number.
 */
#include "ui/ColorText.h"

#include <charconv>

#include "engine/graphics/Texture.h"

namespace felt::ui {

std::optional<Color> ParseColor(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return {};
    uint32_t rgba = 0;
    const char* end = text.data() + text.size();
    // A bad digit stops the parsing short of `end`.
    if (std::from_chars(text.data() + 1, end, rgba, 16).ptr != end) return {};
    // Adds full opacity: "#102030" becomes 0x102030FF.
    if (text.size() == 7) rgba = rgba << 8 | 0xFF;
    const auto byte = [rgba](int shift) { return static_cast<uint8_t>(rgba >> shift); };
    return engine::Pixel{byte(24), byte(16), byte(8), byte(0)}.ToColor();
}

}  // namespace felt::ui
