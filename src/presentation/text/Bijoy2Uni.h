#pragma once

#include <string>
#include <string_view>

#include "presentation/text/ConversionMap.h"

// Bangla from the Bijoy encoding, in the order of drawing, to Unicode, in spoken order.
namespace felt::Bijoy2Uni {

std::string ConvertToUnicode(const ConversionMap& conversion_map, std::string_view line);

// Puts each reph in front of its conjunct and each vowel sign behind it.
std::string ReArrangeUnicodeConvertedText(std::string_view str);

}  // namespace felt::Bijoy2Uni
