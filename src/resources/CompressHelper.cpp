/*
 * Reads and writes LZMA containers with liblzma's raw coders and handles the header itself. In a
 * `Decoder`, `Add` collects the header, `Start` sets up the raw decoder from it, `Run` passes
 * decoded pieces to the sink, and `Finish` insists on a proper end of the stream. Encoding writes
 * the header and then the stream, both from the same options. The remaining functions are wrappers
 * that differ in where the bytes come from and where they go; they hold the whole container in
 * memory.
 */
#include "resources/CompressHelper.h"

#include <lzma.h>

#include <algorithm>
#include <istream>
#include <iterator>
#include <ostream>

#include "base/Bytes.h"
#include "base/Files.h"
#include "base/ScopeExit.h"
#include "core/log/Log.h"
#include "engine/web/WebRequest.h"

namespace felt::CompressHelper {
namespace {

// Byte 0 holds the properties, bytes 1 to 4 the dictionary size and bytes 5 to 12 the length, both
// little-endian.
constexpr size_t kDictionaryOffset = 1;
constexpr size_t kLengthOffset = 5;
constexpr size_t kHeaderBytes = 13;
constexpr size_t kPieceBytes = 256 << 10;

// Keeps what a hostile header can claim under 256 MiB, with the 64 MiB of small data in memory.
constexpr uint64_t kMaxDictionaryBytes = 128 << 20;

// `Encode` takes the header from these options and `EncodeInto` the stream. The two must agree,
// because a raw stream does not carry its own settings.
lzma_options_lzma WriterOptions() {
    lzma_options_lzma options{};
    options.lc = 3;
    options.lp = 0;
    options.pb = 2;
    options.dict_size = 4 << 20;
    options.nice_len = 32;
    options.mode = LZMA_MODE_NORMAL;
    options.mf = LZMA_MF_BT4;
    return options;
}

std::string WriteHeader(const lzma_options_lzma& options, uint64_t length) {
    // With lc 3, lp 0 and pb 2 this is (2 * 5 + 0) * 9 + 3 = 93.
    std::string header(1, static_cast<char>((options.pb * 5 + options.lp) * 9 + options.lc));
    Bytes::AppendLittleEndian<uint32_t>(header, options.dict_size);
    Bytes::AppendLittleEndian<uint64_t>(header, length);
    return header;
}

// The dictionary need not be larger than what the stream may decode to.
lzma_options_lzma ReadHeader(std::string_view container, uint64_t maxBytes = UINT64_MAX) {
    if (container.size() < kHeaderBytes) throw Error("the LZMA container is cut short");
    const auto properties = static_cast<uint8_t>(container[0]);
    const uint64_t dictionary = Bytes::ReadLittleEndian<uint32_t>(container, kDictionaryOffset);
    const auto length = Bytes::ReadLittleEndian<uint64_t>(container, kLengthOffset);

    lzma_options_lzma options{};
    // Undoes the packing: 93 gives lc 3, lp 10 % 5 = 0 and pb 2. Combinations that LZMA does not
    // allow, such as pb 5 from 225, are refused when the raw decoder is set up.
    options.lc = properties % 9;
    options.lp = properties / 9 % 5;
    options.pb = properties / 45;
    // A smaller dictionary does as well, unless the stream reaches further back; the decoder notices that.
    options.dict_size = static_cast<uint32_t>(std::clamp<uint64_t>(std::min({dictionary, length, maxBytes}),
                                                                   LZMA_DICT_SIZE_MIN, kMaxDictionaryBytes));
    // Accepts an end marker even when the length is known. A length with all bits set means
    // unknown, and then the marker is what ends the stream.
    options.ext_flags = LZMA_LZMA1EXT_ALLOW_EOPM;
    lzma_set_ext_size(options, length);
    return options;
}

// `LZMA_OK` would count as corrupt here, so callers that may hold it test for it first.
void ThrowUnlessEnded(lzma_ret result) {
    if (result == LZMA_MEM_ERROR) throw Error("not enough memory for the LZMA container");
    if (result == LZMA_BUF_ERROR) throw Error("the LZMA container is cut short");
    if (result != LZMA_STREAM_END) throw Error("the LZMA container is corrupt");
}

void EncodeInto(std::string_view input, const Sink& sink) {
    lzma_options_lzma options = WriterOptions();
    // No extended flags are set, so the encoder writes no end marker and the length in the header
    // tells a decoder where to stop.
    const lzma_filter filters[] = {{LZMA_FILTER_LZMA1EXT, &options}, {LZMA_VLI_UNKNOWN, nullptr}};
    lzma_stream stream{};
    // Frees the encoder when the sink throws as well. On a zeroed stream whose set-up failed it
    // does nothing.
    const ScopeExit end([&stream] { lzma_end(&stream); });
    lzma_ret result = lzma_raw_encoder(&stream, filters);
    stream.next_in = reinterpret_cast<const uint8_t*>(input.data());
    stream.avail_in = input.size();

    std::string piece(kPieceBytes, '\0');
    // A failed set-up skips the loop and is reported below. All input is there from the start,
    // hence `LZMA_FINISH` in each call.
    while (result == LZMA_OK) {
        stream.next_out = reinterpret_cast<uint8_t*>(piece.data());
        stream.avail_out = piece.size();
        result = lzma_code(&stream, LZMA_FINISH);
        sink({piece.data(), piece.size() - stream.avail_out});
    }
    ThrowUnlessEnded(result);
}

void DecodeToFile(std::string_view container, const std::string& outFile) {
    Files::Replacement file(outFile);
    Decode(container, [&file](std::string_view piece) { file.Write(piece); });
    // Reached only when decoding has succeeded; an exception leaves the function without the
    // commit.
    file.Commit();
}

std::string ReadRest(std::istream& stream) {
    if (!stream) throw Error("cannot read the stream");
    return {std::istreambuf_iterator<char>(stream), {}};
}

void WriteAndFlush(std::ostream& stream, std::string_view bytes) {
    // The flush makes a failure of buffered output show here, while it can still be reported.
    if (!(stream << bytes << std::flush)) throw Error("cannot write the stream");
}

}  // namespace

// Owns the liblzma state, and is defined here so that the header need not include `lzma.h`.
struct Decoder::Stream {
    lzma_stream lzma{};
    std::string piece = std::string(kPieceBytes, '\0');
    ~Stream() { lzma_end(&lzma); }
};

Decoder::Decoder(Sink sink, uint64_t maxBytes) : mSink(std::move(sink)), mMaxBytes(maxBytes) {}

// Has to stand where `Stream` is complete, since `unique_ptr` deletes it here.
Decoder::~Decoder() = default;

// The header may arrive in parts: after 5 bytes, a piece of 20 gives 8 to the header and leaves 12
// for the stream.
void Decoder::Add(std::string_view bytes) {
    if (mEnded) return;
    if (!mStream) {
        const size_t taken = std::min(bytes.size(), kHeaderBytes - mHeader.size());
        mHeader.append(bytes.substr(0, taken));
        bytes.remove_prefix(taken);
        if (mHeader.size() < kHeaderBytes) return;
        Start();
    }
    // Points into the caller's bytes. `Run` uses them up, meets the end of the stream or throws,
    // so nothing is read from them after the return.
    mStream->lzma.next_in = reinterpret_cast<const uint8_t*>(bytes.data());
    mStream->lzma.avail_in = bytes.size();
    Run(false);
}

void Decoder::Finish() {
    if (mEnded) return;
    if (!mStream) throw Error("the LZMA container is cut short");
    Run(true);
    // `Run` comes back without the end when the decoder can make no more progress.
    if (!mEnded) throw Error("the LZMA container is cut short");
}

void Decoder::Start() {
    lzma_options_lzma options = ReadHeader(mHeader, mMaxBytes);
    const lzma_filter filters[] = {{LZMA_FILTER_LZMA1EXT, &options}, {LZMA_VLI_UNKNOWN, nullptr}};
    // Created before the set-up, so that its destructor also frees what a failed set-up leaves.
    mStream = std::make_unique<Stream>();
    const lzma_ret result = lzma_raw_decoder(&mStream->lzma, filters);
    if (result != LZMA_OK) ThrowUnlessEnded(result);
}

// Decodes what was given, and with `finishing` whatever the decoder still holds.
void Decoder::Run(bool finishing) {
    lzma_stream& lzma = mStream->lzma;
    std::string& piece = mStream->piece;
    // Without `finishing` the loop stops once the input is used up. Output that did not fit the
    // piece stays in the decoder until the next `Add` or `Finish`.
    while (finishing || lzma.avail_in > 0) {
        lzma.next_out = reinterpret_cast<uint8_t*>(piece.data());
        lzma.avail_out = piece.size();
        const lzma_ret result = lzma_code(&lzma, finishing ? LZMA_FINISH : LZMA_RUN);
        const size_t made = piece.size() - lzma.avail_out;
        // Written as a subtraction because a sum could overflow; `mDecoded` never exceeds the
        // limit. With a limit of 100 and 90 decoded, a piece of 20 fails against the 10 left,
        // before the sink sees it.
        if (made > mMaxBytes - mDecoded) throw Error("the LZMA container is too large");
        mDecoded += made;
        if (made > 0) mSink({piece.data(), made});
        if (result == LZMA_STREAM_END) {
            mEnded = true;
            return;
        }
        if (result != LZMA_OK) ThrowUnlessEnded(result);
        // Nothing came out and nothing is left to read, so another round would not help.
        if (made == 0 && lzma.avail_in == 0) return;
    }
}

void Decode(std::string_view container, const Sink& sink) {
    Decoder decoder(sink);
    decoder.Add(container);
    decoder.Finish();
}

std::string Encode(std::string_view bytes) {
    std::string container = WriteHeader(WriterOptions(), bytes.size());
    EncodeInto(bytes, [&container](std::string_view piece) { container += piece; });
    return container;
}

std::string DecompressBytesLZMA(std::string_view bytes, size_t maxBytes) {
    std::string decoded;
    Decoder decoder([&decoded](std::string_view piece) { decoded += piece; }, maxBytes);
    decoder.Add(bytes);
    decoder.Finish();
    return decoded;
}

void DecompressBytesLZMA(std::string_view bytes, const std::string& outFile) {
    Log::Debug("移动资源位置 ： " + outFile);
    DecodeToFile(bytes, outFile);
}

void DecompressFileLZMA(const std::string& inFile, const std::string& outFile) {
    DecodeToFile(Files::Read(inFile), outFile);
}

void DecompressWWWLZMA(const engine::WebRequest& www, const std::string& outFile) {
    DecodeToFile(www.Bytes(), outFile);
}

// Takes over `inStream` and destroys it. Pieces written to `outStream` before an error remain
// there, unlike with the file functions.
void LZMADecode(std::unique_ptr<std::istream> inStream, std::ostream& outStream) {
    Decode(ReadRest(*inStream), [&outStream](std::string_view piece) { WriteAndFlush(outStream, piece); });
}

void CompressBytesLZMA(std::string_view bytes, const std::string& outFile) {
    // Encoding is complete before the file is touched.
    Files::Replace(outFile, Encode(bytes));
}

void CompressFileLZMA(const std::string& inFile, const std::string& outFile) {
    CompressBytesLZMA(Files::Read(inFile), outFile);
}

void LZMAEncode(std::istream& inStream, std::ostream& outStream) {
    WriteAndFlush(outStream, Encode(ReadRest(inStream)));
}

}  // namespace felt::CompressHelper
