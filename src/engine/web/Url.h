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

}  // namespace felt::engine::Url
