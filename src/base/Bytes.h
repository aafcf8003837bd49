#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/Error.h"

// Byte arrays are std::string, as they are for the scripts. Failures are exceptions.
namespace felt::Bytes {

// An integer of T's width at `offset`; throws when the bytes end before it does.
template <class T>
T ReadBigEndian(std::string_view bytes, size_t offset = 0) {
    if (offset > bytes.size() || bytes.size() - offset < sizeof(T)) throw Error("the data ends too early");
    uint64_t value = 0;
    for (size_t i = 0; i < sizeof(T); ++i) value = value << 8 | static_cast<uint8_t>(bytes[offset + i]);
    return static_cast<T>(value);
}

template <class T>
T ReadLittleEndian(std::string_view bytes, size_t offset = 0) {
    auto reversed = static_cast<uint64_t>(ReadBigEndian<T>(bytes, offset));
    uint64_t value = 0;
    for (size_t i = 0; i < sizeof(T); ++i, reversed >>= 8) value = value << 8 | (reversed & 0xFF);
    return static_cast<T>(value);
}

template <class T>
void AppendBigEndian(std::string& bytes, T value) {
    for (size_t i = sizeof(T); i-- > 0;) bytes += static_cast<char>(static_cast<uint64_t>(value) >> 8 * i);
}

template <class T>
void AppendLittleEndian(std::string& bytes, T value) {
    for (size_t i = 0; i < sizeof(T); ++i) bytes += static_cast<char>(static_cast<uint64_t>(value) >> 8 * i);
}

// Two lower-case digits a byte.
std::string ToHex(std::string_view bytes, std::string_view separator = {});
std::string FromHex(std::string_view digits);

// The standard alphabet with "=" padding. Blanks in the input are skipped.
std::string ToBase64(std::string_view bytes);
std::string FromBase64(std::string_view text);

enum class Framing { Zlib, Gzip };
std::string Deflate(std::string_view bytes, Framing framing = Framing::Zlib);

// Throws on a stream that is corrupt, cut short or holds more than `limit` bytes.
std::string Inflate(std::string_view stream, size_t limit, Framing framing = Framing::Zlib);

}  // namespace felt::Bytes
