#pragma once

#include <string>

#include "base/Object.h"

namespace felt {

// Converts Hindi text from Unicode for the fonts of the Kruti Dev layout. It has no state.
class UnicodeToKrutidev : public Object {
public:
    // A reph at the very start or end of the text stays in place, as a ra with its halant.
    std::string UnicodeToKrutiDev(const std::string& unicode_substring) const;

    std::string ReplaceFirstOccurrence(const std::string& Source, const std::string& Find,
                                       const std::string& Replace) const;

    // These only move each short i in front of the character before it in its word; HindiFixer also
    // passes a nukta.
    std::string ChangeHindiGlyph(const std::string& originalText) const;
    std::string HindiFixer(const std::string& originalText) const;
};

}  // namespace felt
