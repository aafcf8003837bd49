#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Regex.h"

namespace felt {

// Regular expressions and their replacements, applied one after another. Each is compiled once.
class ConversionMap {
public:
    // A malformed pattern or a missing replacement is kept, and makes Apply fail.
    void Add(const std::string& pattern, std::optional<std::string> replacement);

    // Throws, naming the pattern, when a member is faulty.
    std::string Apply(std::string_view text) const;

private:
    struct Member {
        Regex pattern;
        std::string replacement;
    };

    std::vector<Member> mMembers;
    std::string mFault;
};

}  // namespace felt
