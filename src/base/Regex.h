#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct pcre2_real_code_8;

namespace felt {

// A compiled pattern over UTF-8 text, in PCRE syntax. Compile it once; it may be shared by threads.
class Regex {
public:
    // Throws on a malformed pattern.
    explicit Regex(std::string_view pattern);

    // Replaces every match. `replacement` may refer to groups as $1, ${name} or $0; "$$" is a dollar sign,
    // and so is one that begins none of these.
    std::string Replace(std::string_view text, std::string_view replacement) const;

    // A group of the first match; nothing when there is no match or the group took no part in it.
    std::optional<std::string> Find(std::string_view text, size_t group = 0) const;

private:
    std::shared_ptr<pcre2_real_code_8> mCode;
};

}  // namespace felt
