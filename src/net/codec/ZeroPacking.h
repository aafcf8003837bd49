#pragma once

#include <string>
#include <string_view>

// The game server's compression, which leaves out zero bytes in groups of eight. See docs/protocols.md.
namespace felt::ZeroPacking {

std::string Pack(std::string_view bytes);

// The result is a whole number of groups, so it keeps the zeros that padded the last one. Throws on
// input that ends inside a group or a run.
std::string Unpack(std::string_view packed);

}  // namespace felt::ZeroPacking
