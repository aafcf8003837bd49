/*
 * Measures text by adding up the advances of its characters, and cuts it to a width. LongestPrefix
 * does the work for all three functions.
 */
#include "presentation/text/QDTextExtension.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

#include "base/Text.h"

namespace felt::QDTextExtension {
namespace {

struct Prefix {
    size_t length = 0;
    int width = 0;
};

// Goes by whole characters, so that a cut never falls inside one.
Prefix LongestPrefix(const engine::TextGraphic& text, std::u32string_view characters,
                     int64_t maxWidth = std::numeric_limits<int>::max()) {
    // Each distinct character is measured only once per call.
    std::unordered_map<char32_t, int> advances;
    Prefix prefix;
    for (const char32_t character : characters) {
        const auto [known, isNew] = advances.try_emplace(character);
        if (isNew) known->second = text.Advance(character);
        // Subtracting avoids an overflow of the sum. With a limit of 10 and advances of 4, the
        // third character exceeds the remaining 2, which leaves length 2 and width 8.
        if (known->second > maxWidth - prefix.width) break;
        prefix.width += known->second;
        ++prefix.length;
    }
    return prefix;
}

int WidthOf(const engine::TextGraphic& text, const std::string& str) {
    return LongestPrefix(text, Text::ToUtf32(str)).width;
}

}  // namespace

int GetTextLeng(const engine::TextGraphic& text, const std::string& str) {
    return WidthOf(text, str.empty() ? text.text : str);
}

std::string StripLength(const engine::TextGraphic& text, int width) {
    const std::u32string characters = Text::ToUtf32(text.text);
    return Text::FromUtf32(characters.substr(0, LongestPrefix(text, characters, width).length));
}

void StringIntercept(engine::TextGraphic& text, int maxWidth, const std::string& suffix) {
    if (GetTextLeng(text) <= maxWidth) return;
    // The suffix's width is set aside first: a limit of 50 and a suffix of 12 leave 38. If the
    // suffix is wider than the limit, it stands alone. WidthOf is needed here because GetTextLeng
    // would measure the whole text for an empty suffix.
    text.text = StripLength(text, std::max(maxWidth, 0) - WidthOf(text, suffix)) + suffix;
}

}  // namespace felt::QDTextExtension
