/*
 * Percent-encodes and decodes text, and inspects addresses. Both encoders share one loop and
 * differ in the marks they leave alone.
 */
#include "engine/web/Url.h"

#include <algorithm>
#include <cctype>

#include "base/Bytes.h"
#include "base/Text.h"

namespace felt::engine::Url {
namespace {

std::string EscapeAllBut(std::string_view text, std::string_view marks) {
    std::string escaped;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Letters count in ASCII alone, whatever the locale; "é" in UTF-8 becomes "%C3%A9".
        if ((byte < 0x80 && std::isalnum(byte)) || marks.find(c) != std::string_view::npos) {
            escaped += c;
        } else {
            escaped += fmt::format("%{:02X}", byte);
        }
    }
    return escaped;
}

bool IsHexDigit(char c) {
    return std::isxdigit(static_cast<unsigned char>(c));
}

}  // namespace

std::string Escape(std::string_view text) {
    return EscapeAllBut(text, "-._~");
}

std::string EscapeForbidden(std::string_view url) {
    // With "%" among the marks, "a%20b c" becomes "a%20b%20c" and its first escape is not encoded
    // twice.
    return EscapeAllBut(url, "-._~:/?#[]@!$&'()*+,;=%");
}

std::string Unescape(std::string_view text) {
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        // A decoded character is not read again: "%2541" gives "%41". A "%" with fewer than two
        // characters after it is kept.
        if (text[i] == '%' && i + 2 < text.size() && IsHexDigit(text[i + 1]) && IsHexDigit(text[i + 2])) {
            plain += Bytes::FromHex(text.substr(i + 1, 2));
            i += 2;
        } else {
            plain += text[i];
        }
    }
    return plain;
}

bool IsWebAddress(std::string_view url) {
    url = Text::Trim(url);  // as the transport does
    std::string lower(url);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const bool web = lower.starts_with("http://") || lower.starts_with("https://");
    const bool control = std::any_of(url.begin(), url.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F;
    });
    return web && !control && lower.find("%00") == std::string::npos;
}

std::string ForLog(std::string_view url) {
    // The query goes first, so that an "@" in it cannot pass for the end of a user name.
    // "u:p@host/a?k=1" gives "host/a", while in "host/a@b" the slash comes before the "@" and the
    // text stays whole.
    url = url.substr(0, url.find_first_of("?#"));
    const size_t authority = url.find("://");
    const size_t start = authority == std::string_view::npos ? 0 : authority + 3;
    const size_t at = url.find('@', start);
    if (at == std::string_view::npos || url.find('/', start) < at) return std::string(url);
    return std::string(url.substr(0, start)).append(url.substr(at + 1));
}

}  // namespace felt::engine::Url
