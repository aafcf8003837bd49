#pragma once

#include <string>

#include "base/Object.h"
#include "presentation/text/ConversionMap.h"

namespace felt {

// Converts Bangla text for the fonts of the Bijoy encoding, with the app's built-in map. Main thread only.
class UnicodeToBangla : public Object {
public:
    // Loads the map at first use, and throws when that fails.
    static UnicodeToBangla* Instance();

    // The members of a built-in JSON object, in their order. Throws when it is missing or malformed.
    static ConversionMap GetDicFromJson(const std::string& jsonPath);

    // A failure is logged and gives the empty text.
    std::string UnicodeConvert(const std::string& line) const;

    // Despite its name this converts to Bijoy as well; scripts rely on it.
    std::string Convert2Unicode(const std::string& line) const { return UnicodeConvert(line); }

private:
    const ConversionMap ar = GetDicFromJson("Bangla/uni2bijoy");
};

}  // namespace felt
