#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The game server's compression, which leaves out zero bytes in groups of eight. See docs/protocols.md.
namespace felt::ZeroPacking {

std::string Pack(std::string_view bytes);

// What Unpack makes of `packed`, found without making it. Throws on input that ends inside a group or a
// run.
size_t UnpackedSize(std::string_view packed);

// The result is a whole number of groups, so it keeps the zeros that padded the last one. Throws on
// input that ends inside a group or a run, and, before it unpacks anything, on input that unpacks to more
// than `limit` bytes.
std::string Unpack(std::string_view packed, size_t limit = SIZE_MAX);

}  // namespace felt::ZeroPacking
