/*
 * Collects patterns and applies them in the order of adding, each to the result of the one before.
 */
#include "presentation/text/ConversionMap.h"

#include "base/Error.h"

namespace felt {

void ConversionMap::Add(const std::string& pattern, std::optional<std::string> replacement) {
    try {
        // Caught just below, so a missing replacement is recorded like a malformed pattern.
        if (!replacement) throw Error("it has no replacement");
        mMembers.push_back({Regex(pattern), std::move(*replacement)});
    } catch (const Error& error) {
        // Only the first fault is kept.
        if (mFault.empty()) mFault = fmt::format("conversion map member \"{}\": {}", pattern, error.what());
    }
}

std::string ConversionMap::Apply(std::string_view text) const {
    if (!mFault.empty()) throw Error(mFault);
    std::string result(text);
    for (const Member& member : mMembers) result = member.pattern.Replace(result, member.replacement);
    return result;
}

}  // namespace felt
