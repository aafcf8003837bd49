/*
 * Times the way of a bundle from its compressed container through decoding, digest and file,
 * against liblzma decoding the same container and dropping the result. While the first side runs,
 * it also samples the heap, and the highest sample is reported after the timing.
 */
#include <lzma.h>
#include <malloc.h>

#include <random>

#include "Bench.h"
#include "base/Digest.h"
#include "base/Error.h"
#include "base/Files.h"
#include "resources/CompressHelper.h"

namespace felt {
namespace {

constexpr size_t kBundleBytes = 16 << 20;
constexpr double kMiB = 1 << 20;

// Like a real bundle: pictures that no longer compress, among text that does.
std::string MakeBundle() {
    // The fixed seed matters: the topic calls this twice, once for the digest and once for the
    // container, and the two results must be equal.
    std::mt19937 random(1);
    std::string bundle;
    while (bundle.size() < kBundleBytes) {
        for (int i = 0; i < 4096; ++i) bundle += static_cast<char>(random());
        for (int i = 0; i < 256; ++i) bundle += fmt::format("local seat{} = {}\n", i % 9, random() % 999);
    }
    return bundle.substr(0, kBundleBytes);
}

void DecodeIntoNothing(const std::string& container) {
    static uint8_t nowhere[256 << 10];
    lzma_stream stream{};
    lzma_ret result = lzma_alone_decoder(&stream, UINT64_MAX);
    stream.next_in = reinterpret_cast<const uint8_t*>(container.data());
    stream.avail_in = container.size();
    // Any result but LZMA_OK ends the loop, be it the end of the stream or an error. Each pass
    // overwrites the same 256 KiB.
    while (result == LZMA_OK) {
        stream.next_out = nowhere;
        stream.avail_out = sizeof nowhere;
        result = lzma_code(&stream, LZMA_FINISH);
    }
    lzma_end(&stream);
}

size_t HeapInUse() {
    const auto heap = mallinfo2();
    // glibc maps large blocks outside its arenas and counts them in hblkhd alone, so uordblks by
    // itself would miss big buffers.
    return heap.uordblks + heap.hblkhd;
}

const bench::Topic kTopic("container", [](const test::TempFolder& folder) {
    const std::string sha1 = Digest::Sha1(MakeBundle());
    const std::string container = CompressHelper::Encode(MakeBundle());

    // Taken once the container exists, so that the container does not count as memory used for
    // decoding.
    const size_t heapBefore = HeapInUse();
    size_t heapPeak = heapBefore;
    const auto toCheckedFile = [&] {
        Files::Replacement file(folder / "data/big.bytes");
        Digest digest(Digest::Kind::Sha1);
        CompressHelper::Decode(container, [&](std::string_view piece) {
            digest.Add(piece);
            file.Write(piece);
            heapPeak = std::max(heapPeak, HeapInUse());
        });
        // Checked before Commit, so a wrong bundle throws without reaching it.
        if (digest.Finish() != sha1) throw Error("the bundle came out wrong");
        file.Commit();
    };
    const auto intoNothing = [&] { DecodeIntoNothing(container); };
    bench::Compare("a 16 MiB bundle from container to checked file", toCheckedFile,
                   "liblzma decoding it into nothing", intoNothing, 1.25);
    bench::Report("memory for that, beyond the container", (heapPeak - heapBefore) / kMiB, 16, "MiB");
});

}  // namespace
}  // namespace felt
