#pragma once

#include <string>
#include <string_view>

#include "presentation/text/ConversionMap.h"

// Bangla from Unicode, in spoken order, to the Bijoy encoding, in the order of drawing. Both functions
// throw for a text that begins with a left-hand vowel sign.
namespace felt::Uni2Bijoy {

std::string ConvertToASCII(const ConversionMap& conversion_map, std::string_view line);

// Puts each left-hand vowel sign in front of its conjunct and each reph behind it.
std::string ReArrangeUnicodeText(std::string_view str);

}  // namespace felt::Uni2Bijoy
