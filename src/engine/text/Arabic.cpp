#include "engine/text/Arabic.h"

#include <fribidi.h>
#include <glib.h>

#include <algorithm>
#include <vector>

#include "base/Error.h"
#include "base/Text.h"

namespace felt::engine::Arabic {

bool HasLetters(std::string_view text) {
    return std::ranges::any_of(Text::ToUtf32(text), [](char32_t character) {
        return g_unichar_isalpha(character) && g_unichar_get_script(character) == G_UNICODE_SCRIPT_ARABIC;
    });
}

std::string ToVisualOrder(std::string_view line) {
    if (line.empty()) return {};
    const std::u32string characters = Text::ToUtf32(line);
    const std::vector<FriBidiChar> logical(characters.begin(), characters.end());
    std::vector<FriBidiChar> visual(logical.size());
    FriBidiParType direction = FRIBIDI_PAR_RTL;
    if (!fribidi_log2vis(logical.data(), static_cast<FriBidiStrIndex>(logical.size()), &direction,
                         visual.data(), nullptr, nullptr, nullptr)) {
        throw Error("cannot order the text");
    }
    std::erase(visual, FRIBIDI_CHAR_FILL);  // stands where a ligature took a letter's place
    return Text::FromUtf32(std::u32string(visual.begin(), visual.end()));
}

}  // namespace felt::engine::Arabic
