/*
 * Converts byte strings to and from hexadecimal, Base64 and zlib or gzip streams, using OpenSSL
 * and zlib. The functions share no state and build their result in a new string. Bad input ends in
 * an exception, never in a partial result. Deflate and Inflate both start from StreamOver and
 * WindowBits, and must be given the same framing to read each other's output.
 */
#include "base/Bytes.h"

#define ZLIB_CONST
#include <openssl/evp.h>
#include <zlib.h>

#include <charconv>

#include "base/ScopeExit.h"

namespace felt::Bytes {
namespace {

const uint8_t* Unsigned(std::string_view bytes) {
    return reinterpret_cast<const uint8_t*>(bytes.data());
}

uint8_t* Unsigned(std::string& bytes) {
    return reinterpret_cast<uint8_t*>(bytes.data());
}

int WindowBits(Framing framing) {
    constexpr int kGzipFlag = 16;
    // zlib takes the framing from this number: 15 means a zlib header, 15 + 16 = 31 a gzip one.
    return MAX_WBITS + (framing == Framing::Gzip ? kGzipFlag : 0);
}

z_stream StreamOver(std::string_view input) {
    // Zeroed, which selects zlib's default allocators. The stream points into the input, which
    // must outlive it.
    z_stream stream{};
    stream.next_in = Unsigned(input);
    stream.avail_in = static_cast<uInt>(input.size());
    return stream;
}

}  // namespace

std::string ToHex(std::string_view bytes, std::string_view separator) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string digits;
    // Taking each char as unsigned keeps the shift below from giving a negative index for bytes
    // from 0x80 up.
    for (const uint8_t byte : bytes) {
        // Separates pairs without a leading or trailing separator: 0A FF with ":" gives "0a:ff".
        if (!digits.empty()) digits += separator;
        digits += kDigits[byte >> 4];
        digits += kDigits[byte & 0xF];
    }
    return digits;
}

std::string FromHex(std::string_view digits) {
    std::string bytes;
    for (; !digits.empty(); digits.remove_prefix(2)) {
        uint8_t byte = 0;
        const char* first = digits.data();
        // Both characters must be consumed, so "1g", an odd last digit and separators throw, while
        // either letter case passes. The size test comes first, so nothing is read past the end.
        if (digits.size() < 2 || std::from_chars(first, first + 2, byte, 16).ptr != first + 2) {
            throw Error("the text is not hexadecimal");
        }
        bytes += static_cast<char>(byte);
    }
    return bytes;
}

std::string ToBase64(std::string_view bytes) {
    // Four characters for each started group of three bytes, plus one for the NUL that
    // EVP_EncodeBlock writes: 4 bytes need 8 + 1. The resize then drops the NUL.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Unsigned(text), Unsigned(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::string FromBase64(std::string_view text) {
    std::string packed(text);
    std::erase_if(packed, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    const size_t padding = packed.ends_with("==") ? 2 : packed.ends_with('=') ? 1 : 0;

    std::string bytes(packed.size() / 4 * 3, '\0');
    // "=" may stand only in the counted padding, so "====" fails. Without any "=", find returns
    // npos, which passes the comparison.
    const bool wellFormed = packed.size() % 4 == 0 && packed.find('=') >= packed.size() - padding;
    if (!wellFormed || EVP_DecodeBlock(Unsigned(bytes), Unsigned(packed), static_cast<int>(packed.size())) !=
                           static_cast<int>(bytes.size())) {
        throw Error("the text is not Base64");
    }
    // The decoder yields three bytes for every four characters, padding included: "Zg==" gives 3
    // bytes, of which 2 are cut to leave "f".
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string Deflate(std::string_view bytes, Framing framing) {
    constexpr int kMemoryLevel = 8;
    z_stream stream = StreamOver(bytes);
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, WindowBits(framing), kMemoryLevel,
                     Z_DEFAULT_STRATEGY) != Z_OK) {
        throw Error("cannot start compressing");
    }
    // Set up only after a successful init, and frees the stream when a later step throws too.
    const ScopeExit end([&] { deflateEnd(&stream); });

    // deflateBound is the worst case, so a single Z_FINISH call must reach the end of the stream;
    // any other status is a failure.
    std::string output(deflateBound(&stream, stream.avail_in), '\0');
    stream.next_out = Unsigned(output);
    stream.avail_out = static_cast<uInt>(output.size());
    if (deflate(&stream, Z_FINISH) != Z_STREAM_END) throw Error("cannot compress");
    output.resize(stream.total_out);
    return output;
}

std::string Inflate(std::string_view input, size_t limit, Framing framing) {
    z_stream stream = StreamOver(input);
    if (inflateInit2(&stream, WindowBits(framing)) != Z_OK) throw Error("cannot start decompressing");
    const ScopeExit end([&] { inflateEnd(&stream); });

    std::string output;
    std::string block(16 * 1024, '\0');
    for (int status = Z_OK; status != Z_STREAM_END;) {
        stream.next_out = Unsigned(block);
        stream.avail_out = static_cast<uInt>(block.size());
        status = inflate(&stream, Z_NO_FLUSH);
        // Input that ends early leaves inflate without progress, which it reports as Z_BUF_ERROR,
        // so the loop cannot spin.
        if (status != Z_OK && status != Z_STREAM_END) {
            throw Error("the compressed data is corrupt or cut short");
        }
        output.append(block, 0, block.size() - stream.avail_out);
        // Checked after each block, so at most 16 KiB beyond the limit is ever held. With a limit
        // of 20000, a full first block of 16384 passes and a full second one throws.
        if (output.size() > limit) throw Error("the compressed data holds more than {} bytes", limit);
    }
    return output;
}

}  // namespace felt::Bytes
