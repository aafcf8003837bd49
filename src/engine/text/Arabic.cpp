/*
 * Has FriBidi join and reorder one line of text, then gives it back as it stands from the left or
 * in reading order. Both ways share Order, and drop the fill characters last.
 */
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
        // The script alone would also match signs that are no letters, such as Persian digits.
        return g_unichar_isalpha(character) && g_unichar_get_script(character) == G_UNICODE_SCRIPT_ARABIC;
    });
}

namespace {

// The joined forms, and where each character of the line stands once it is laid out from the left.
struct Ordering {
    std::vector<FriBidiChar> visual;
    std::vector<FriBidiStrIndex> logicalToVisual;
};

Ordering Order(std::string_view line) {
    const std::u32string characters = Text::ToUtf32(line);
    const std::vector<FriBidiChar> logical(characters.begin(), characters.end());
    Ordering order{std::vector<FriBidiChar>(logical.size()), std::vector<FriBidiStrIndex>(logical.size())};
    // Fixed, so a line that begins with a Latin word is still laid out from the right.
    FriBidiParType direction = FRIBIDI_PAR_RTL;
    if (!logical.empty() &&
        !fribidi_log2vis(logical.data(), static_cast<FriBidiStrIndex>(logical.size()), &direction,
                         order.visual.data(), order.logicalToVisual.data(), nullptr, nullptr)) {
        throw Error("cannot order the text");
    }
    return order;
}

std::string WithoutFill(std::vector<FriBidiChar> characters) {
    std::erase(characters, FRIBIDI_CHAR_FILL);  // stands where a ligature took a letter's place
    return Text::FromUtf32(std::u32string(characters.begin(), characters.end()));
}

}  // namespace

std::string ToVisualOrder(std::string_view line) {
    return WithoutFill(Order(line).visual);
}

std::string Joined(std::string_view line) {
    const Ordering order = Order(line);
    std::vector<FriBidiChar> joined;
    // Takes the shaped characters back through the index map: with 2, 1, 0 the visual line c b a
    // becomes a b c. The indices count the fill characters, so these must still be there.
    for (const FriBidiStrIndex at : order.logicalToVisual) joined.push_back(order.visual[at]);
    return WithoutFill(std::move(joined));
}

}  // namespace felt::engine::Arabic
