#include "base/Regex.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include "base/Error.h"

namespace felt {
namespace {

// An empty view may hold a null pointer, which PCRE2 refuses.
PCRE2_SPTR Units(std::string_view text) {
    return reinterpret_cast<PCRE2_SPTR>(text.empty() ? "" : text.data());
}

[[noreturn]] void Fail(int code) {
    PCRE2_UCHAR message[256];
    pcre2_get_error_message(code, message, sizeof message);
    throw Error("regular expression: {}", reinterpret_cast<const char*>(message));
}

// PCRE2 refuses a dollar sign that refers to no group, and in some legacy encodings it is a letter.
std::string WithLoneDollarsDoubled(std::string_view replacement) {
    constexpr std::string_view kAfterDollar = "${0123456789";
    std::string escaped;
    for (size_t i = 0; i < replacement.size(); ++i) {
        escaped += replacement[i];
        if (replacement[i] != '$') continue;
        const bool isLone =
            i + 1 == replacement.size() || kAfterDollar.find(replacement[i + 1]) == std::string_view::npos;
        escaped += isLone ? '$' : replacement[++i];
    }
    return escaped;
}

}  // namespace

Regex::Regex(std::string_view pattern) {
    int error = 0;
    PCRE2_SIZE offset = 0;
    // ALT_BSUX reads \uXXXX as a code point.
    mCode.reset(pcre2_compile(Units(pattern), pattern.size(), PCRE2_UTF | PCRE2_UCP | PCRE2_ALT_BSUX, &error,
                              &offset, nullptr),
                pcre2_code_free);
    if (!mCode) Fail(error);
}

std::string Regex::Replace(std::string_view text, std::string_view replacement) const {
    constexpr uint32_t kOptions =
        PCRE2_SUBSTITUTE_GLOBAL | PCRE2_SUBSTITUTE_OVERFLOW_LENGTH | PCRE2_SUBSTITUTE_UNSET_EMPTY;
    const std::string escaped = WithLoneDollarsDoubled(replacement);
    std::string result(text.size() + escaped.size() + 1, '\0');
    for (;;) {
        PCRE2_SIZE length = result.size();
        const int status = pcre2_substitute(mCode.get(), Units(text), text.size(), 0, kOptions, nullptr,
                                            nullptr, Units(escaped), escaped.size(),
                                            reinterpret_cast<PCRE2_UCHAR*>(result.data()), &length);
        const bool tooShort = status == PCRE2_ERROR_NOMEMORY && length > result.size();
        if (status < 0 && !tooShort) Fail(status);
        result.resize(length);
        if (!tooShort) return result;
    }
}

std::optional<std::string> Regex::Find(std::string_view text, size_t group) const {
    const std::unique_ptr<pcre2_match_data, void (*)(pcre2_match_data*)> match(
        pcre2_match_data_create_from_pattern(mCode.get(), nullptr), pcre2_match_data_free);
    const int groups = pcre2_match(mCode.get(), Units(text), text.size(), 0, 0, match.get(), nullptr);
    if (groups == PCRE2_ERROR_NOMATCH) return std::nullopt;
    if (groups < 0) Fail(groups);

    const PCRE2_SIZE* bounds = pcre2_get_ovector_pointer(match.get());
    if (group >= static_cast<size_t>(groups) || bounds[2 * group] == PCRE2_UNSET) return std::nullopt;
    return std::string(text.substr(bounds[2 * group], bounds[2 * group + 1] - bounds[2 * group]));
}

}  // namespace felt
