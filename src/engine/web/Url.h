#pragma once

#include <string>
#include <string_view>

// Percent-encoding. Any thread.
namespace felt::engine::Url {

// For a value inside a query or a form: everything but letters, digits and "-._~" is encoded.
std::string Escape(std::string_view text);

// For a whole address: only what no address may hold is encoded, so escapes that are there stay.
std::string EscapeForbidden(std::string_view url);

// A "%" that starts no escape stays as it is.
std::string Unescape(std::string_view text);

// An "http" or "https" address that holds no NUL, escaped or not, and no other control character: the only
// kind that the transport fetches as it is written.
bool IsWebAddress(std::string_view url);

// The address without what may be secret in it, for the log: no query, no fragment, no user or password.
std::string ForLog(std::string_view url);

}  // namespace felt::engine::Url
