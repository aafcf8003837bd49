#pragma once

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

// Hands the decoded data to `sink` piece by piece; only a normal return vouches for them.
void Decode(std::string_view container, const Sink& sink);
std::string Encode(std::string_view bytes);

// For small data: more than 64 MiB is an error.
std::string DecompressBytesLZMA(std::string_view bytes);

void DecompressBytesLZMA(std::string_view bytes, const std::string& outFile);
void DecompressFileLZMA(const std::string& inFile, const std::string& outFile);
void DecompressWWWLZMA(const engine::WebRequest& www, const std::string& outFile);
void LZMADecode(std::unique_ptr<std::istream> inStream, std::ostream& outStream);

void CompressBytesLZMA(std::string_view bytes, const std::string& outFile);
void CompressFileLZMA(const std::string& inFile, const std::string& outFile);
void LZMAEncode(std::istream& inStream, std::ostream& outStream);

inline void test() {}

}  // namespace felt::CompressHelper
