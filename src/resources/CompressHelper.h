#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

namespace felt::engine {
class WebRequest;
}

// The LZMA container in which bundles and file lists travel: a 13-byte header (properties, dictionary size,
// length) and one raw stream. A container that is corrupt or cut short is an exception, and an output file
// is replaced whole or not at all. Any thread.
namespace felt::CompressHelper {

using Sink = std::function<void(std::string_view piece)>;

// Decodes a container that arrives piece by piece, handing the decoded data to `sink` as it comes; only a
// normal return of `Finish` vouches for them. Bytes after the end of the stream are ignored, and more than
// `maxBytes` of decoded data is an error, found as soon as the decoder passes it. One thread at a time.
class Decoder {
public:
    explicit Decoder(Sink sink, uint64_t maxBytes = UINT64_MAX);
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;
    ~Decoder();

    void Add(std::string_view bytes);
    void Finish();

private:
    struct Stream;
    void Start();
    void Run(bool finishing);

    Sink mSink;
    const uint64_t mMaxBytes;
    uint64_t mDecoded = 0;
    std::string mHeader;
    std::unique_ptr<Stream> mStream;
    bool mEnded = false;
};

// Hands the decoded data to `sink` piece by piece; only a normal return vouches for them.
void Decode(std::string_view container, const Sink& sink);
std::string Encode(std::string_view bytes);

// For small data: more than `maxBytes` is an error, found as soon as the decoder passes it.
std::string DecompressBytesLZMA(std::string_view bytes, size_t maxBytes = size_t{64} << 20);

void DecompressBytesLZMA(std::string_view bytes, const std::string& outFile);
void DecompressFileLZMA(const std::string& inFile, const std::string& outFile);
void DecompressWWWLZMA(const engine::WebRequest& www, const std::string& outFile);
void LZMADecode(std::unique_ptr<std::istream> inStream, std::ostream& outStream);

void CompressBytesLZMA(std::string_view bytes, const std::string& outFile);
void CompressFileLZMA(const std::string& inFile, const std::string& outFile);
void LZMAEncode(std::istream& inStream, std::ostream& outStream);

inline void test() {}

}  // namespace felt::CompressHelper
