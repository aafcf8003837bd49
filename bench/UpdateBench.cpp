// An update of many small bundles, run by the real client against its own back end on loopback.

#include <curl/curl.h>
#include <lzma.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>

#include "Bench.h"
#include "base/Digest.h"
#include "base/Error.h"
#include "resources/CompressHelper.h"
#include "server/VersionRoutes.h"
#include "support/LocalRelease.h"
#include "update/lists/VerInfo.h"

namespace felt::bench {
namespace {

using test::LocalRelease;

constexpr size_t kBundleBytes = 16 << 10;
// The next three are waited for in the client's output, so they must match what it prints,
// character for character.
constexpr const char* kDownloadsBegin = "检查需要下载的文件个数";
constexpr const char* kDownloadsEnd = "----资源检测-------";
constexpr const char* kUpdated = "the update has arrived";
// At one bundle a frame, 200 bundles take at least 6.67 s and 2,000 take 66.67 s, which is printed
// beside the measured time.
constexpr double kFramesPerSecond = 30;

// Counts from an arbitrary point, so only the difference between two calls means anything.
double Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Pictures, say, which no longer compress.
std::string Noise(uint32_t seed) {
    // The seed alone decides the bytes: equal seeds give equal bundles, and Update relies on
    // different seeds to change them.
    std::mt19937 random(seed);
    std::string bytes(kBundleBytes, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random());
    return bytes;
}

// The yardstick: each container fetched over one connection, decoded and digested as it arrives.
class Pipeline {
public:
    // The handle lives as long as the object, which lets curl keep the connection open from one
    // Fetch to the next. curl also holds the object's address for Receive.
    Pipeline() : mCurl(curl_easy_init()) {
        curl_easy_setopt(mCurl, CURLOPT_WRITEFUNCTION, &Pipeline::Receive);
        curl_easy_setopt(mCurl, CURLOPT_WRITEDATA, this);
    }
    ~Pipeline() { curl_easy_cleanup(mCurl); }

    std::string Fetch(const std::string& url) {
        mDigest = std::make_unique<Digest>(Digest::Kind::Sha1);
        // Sets the decoder up anew for each container; the digest above is replaced for the same
        // reason, as neither may carry anything over.
        if (lzma_alone_decoder(&mStream, UINT64_MAX) != LZMA_OK) throw Error("no decoder");
        curl_easy_setopt(mCurl, CURLOPT_URL, url.c_str());
        if (curl_easy_perform(mCurl) != CURLE_OK) throw Error("cannot fetch {}", url);
        lzma_end(&mStream);
        return mDigest->Finish();
    }

private:
    // curl calls this with each piece as it arrives. The unnamed size is always 1, so `count` is
    // the number of bytes.
    static size_t Receive(char* bytes, size_t, size_t count, void* self) {
        auto& pipeline = *static_cast<Pipeline*>(self);
        uint8_t out[64 << 10];
        pipeline.mStream.next_in = reinterpret_cast<const uint8_t*>(bytes);
        pipeline.mStream.avail_in = count;
        while (pipeline.mStream.avail_in > 0) {
            pipeline.mStream.next_out = out;
            pipeline.mStream.avail_out = sizeof out;
            const lzma_ret result = lzma_code(&pipeline.mStream, LZMA_RUN);
            // Adds only what this pass wrote: with 48 KiB of the 64 still free, that is 16 KiB.
            pipeline.mDigest->Add({reinterpret_cast<char*>(out), sizeof out - pipeline.mStream.avail_out});
            // The normal end of the stream leaves the loop here too, as does an error. An error is
            // not reported from here; it shows in the digest, which Update compares.
            if (result != LZMA_OK) break;
        }
        // Any other number would make curl abort the transfer.
        return count;
    }

    CURL* mCurl;
    lzma_stream mStream = LZMA_STREAM_INIT;
    std::unique_ptr<Digest> mDigest;
};

struct Figures {
    double seconds = 0;           // from the first download to the last
    double processorSeconds = 0;  // the client's own, over the same span
    double referenceSeconds = 0;  // the yardstick over the same containers
};

// A device that holds `count` bundles of version 1.0.0 is offered 1.0.1, in which every one has changed.
Figures Update(int count) {
    LocalRelease release(LocalRelease::Content::StartUpOnly);
    release.SkipLogo();
    // The doubled braces are fmt's escape for single ones. The script prints the line that Update
    // waits for last, which shows that the scripts run after the update.
    release.Write("scripts/Main.lua", fmt::format("return {{Main = function() print('{}') end}}", kUpdated));
    for (int i = 0; i < count; ++i) release.Write(fmt::format("bundles/b{}/Data.txt", i), Noise(i));
    release.Install();

    // The state in which a first start leaves the device, without its thousands of frames.
    const auto packaged = VerInfo::Parse(Files::Read(release.Path("app/packaged/1ver.txt")));
    // Unpacks every file of the packaged list into the data folder, and then writes the list there
    // as well, so the client finds version 1.0.0 in place and has only the changes to fetch.
    for (const auto& entry : packaged->files) {
        CompressHelper::DecompressFileLZMA(release.Path("app/packaged/" + entry->fileName),
                                           release.Path("data/" + entry->fileName));
    }
    packaged->verName = "1ver";
    Files::Replace(release.Path("data/1ver.txt"), packaged->ToString());

    // Seeds from `count` upwards were not used for 1.0.0, so no bundle keeps its bytes: with 200
    // bundles, b7 goes from seed 7 to seed 207.
    for (int i = 0; i < count; ++i) release.Write(fmt::format("bundles/b{}/Data.txt", i), Noise(count + i));
    release.Publish("1.0.1", 10001);
    // The new version and its routes must be in place before the client starts and asks for them.
    server::AddVersionRoutes(release.server, {.type = 3});

    Figures figures;
    const auto client = release.Start("");
    if (!client->Await(kDownloadsBegin)) throw Error("no update begins:\n{}", client->Output());
    const double start = Now();
    const double processorAtStart = ProcessorSeconds(client->Id());
    if (!client->Await(kDownloadsEnd)) throw Error("the update does not end:\n{}", client->Output());
    // Read as soon as the downloads end, so the start of the game that follows is not part of
    // either figure.
    figures.processorSeconds = ProcessorSeconds(client->Id()) - processorAtStart;
    figures.seconds = Now() - start;
    if (!client->Await(kUpdated)) throw Error("the update does not start the game:\n{}", client->Output());
    // The client is stopped before the yardstick runs, so the two do not compete for the
    // processor.
    client->Signal(SIGTERM);
    client->Wait();

    const std::string root = release.web.Url() + "/storage/1/10001/1.0.1/and/";
    const auto offered = VerInfo::Parse(
        CompressHelper::DecompressBytesLZMA(Files::Read(release.Path("storage/1/10001/1.0.1/and/1ver.txt"))));
    Pipeline pipeline;
    const double referenceStart = Now();
    for (int i = 0; i < count; ++i) {
        const std::string name = fmt::format("b{}.bytes", i);
        // Comparing with the digest in the published list proves that the yardstick did the whole
        // job, and for the same bundles.
        if (pipeline.Fetch(root + name) != offered->GetABDownLoadInfo(name)->sha1) {
            throw Error("{} came out wrong", name);
        }
    }
    figures.referenceSeconds = Now() - referenceStart;
    return figures;
}

const Topic kTopic("update", [](const test::TempFolder&) {
    constexpr int kFew = 200;
    constexpr int kMany = 2000;
    const Figures few = Update(kFew);
    const Figures many = Update(kMany);
    for (const auto& [count, figures] : {std::pair{kFew, few}, std::pair{kMany, many}}) {
        // A runner takes a bundle a frame, and the start runs at 30 frames a second: that alone is most of
        // it.
        fmt::print(
            "       an update of {} changed bundles of 16 KiB: {:.2f} s ({:.2f} s in frames, one a bundle), "
            "the client's processor {:.2f} ms a bundle; fetching, decoding and digesting the same "
            "containers: {:.2f} s; {:.1f}x\n",
            count, figures.seconds, count / kFramesPerSecond, figures.processorSeconds / count * 1e3,
            figures.referenceSeconds, figures.seconds / figures.referenceSeconds);
    }
    // Compares cost per bundle, not totals: 0.8 s for 2,000 and 0.08 s for 200 are both 0.4 ms a
    // bundle, which gives 1. A ratio above 1.3 means that a bundle gets dearer as the list grows.
    Report(fmt::format("the client's processor time a bundle, {} bundles against {}", kMany, kFew),
           (many.processorSeconds / kMany) / (few.processorSeconds / kFew), 1.3, "x");
});

}  // namespace
}  // namespace felt::bench
