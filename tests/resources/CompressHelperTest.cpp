/*
 * Checks LZMA packing and unpacking against the xz program and against damaged input. The fixture
 * makes repeatable sample data, and Xz runs the tool on files in a temporary folder, so either
 * side can read what the other wrote. Further tests compare the byte, file and stream forms, feed
 * the decoder in pieces and watch its memory.
 */
#include "resources/CompressHelper.h"

#include <filesystem>
#include <random>
#include <sstream>

#include "base/Bytes.h"
#include "base/Files.h"
#include "support/EngineTest.h"
#include "support/Process.h"

namespace felt::test {
namespace {

using namespace CompressHelper;

class Container : public testing::Test {
protected:
    Container() {
        // A fixed seed gives the same data in every run.
        std::mt19937 random(7);
        while (data.size() < 600'000) data += fmt::format("seat {} ", random() % 5000);
    }

    // Runs xz on `input`, and returns what it wrote.
    std::string Xz(const std::string& options, const std::string& input) const {
        // The shell receives the two paths as $0 and $1, so they need no escaping, while the
        // options are part of the command and split into words.
        Process xz({"sh", "-c", "xz --format=lzma " + options + " <\"$0\" >\"$1\"", folder.Write("in", input),
                    folder / "out"});
        EXPECT_EQ(xz.Wait(), 0) << xz.Output();
        return Files::Read(folder / "out");
    }

    TempFolder folder;
    std::string data;
};

TEST_F(Container, GoesBothWaysWithXz) {
    for (const std::string& bytes : {data, std::string()}) {
        EXPECT_EQ(Xz("-d", Encode(bytes)), bytes);
        EXPECT_EQ(DecompressBytesLZMA(Xz("-z", bytes)), bytes);
        // Other properties than Encode uses, so the decoder has to take them from the header.
        EXPECT_EQ(DecompressBytesLZMA(Xz("-z --lzma1=lc=1,lp=2,pb=0,dict=64KiB", bytes)), bytes);
    }
}

TEST_F(Container, HasItsLengthInTheHeaderAndNoEndMarker) {
    std::string container = Encode("hello");
    // One byte of properties, four for the dictionary size and eight for the length, lowest byte
    // first: 00004000 is 4 MiB, and the length is 5.
    EXPECT_EQ(Bytes::ToHex(container.substr(0, 13)), "5d000040000500000000000000");
    // Only an end marker could end the stream once its length is unknown.
    EXPECT_THROW(DecompressBytesLZMA(container.replace(5, 8, 8, '\xFF')), Error);
}

TEST_F(Container, EveryFormGivesTheSameBytes) {
    CompressFileLZMA(folder.Write("plain", data), folder / "packed");
    // The target starts out longer than the result, so any tail that was not cut off would show.
    DecompressFileLZMA(folder / "packed", folder.Write("back", data + "an older, longer file"));
    EXPECT_EQ(Files::Read(folder / "back"), data);

    std::istringstream plain(data);
    std::ostringstream packed, back;
    LZMAEncode(plain, packed);
    EXPECT_EQ(packed.str(), Files::Read(folder / "packed"));
    LZMADecode(std::make_unique<std::istringstream>(packed.str()), back);
    EXPECT_EQ(back.str(), data);
}

TEST_F(Container, ABadOneIsAnErrorAndLeavesTheOldFile) {
    const std::string good = Encode(data);
    const auto patched = [&good](size_t at, const std::string& bytes) {
        return std::string(good).replace(at, bytes.size(), bytes);
    };
    const std::string out = folder.Write("kept/file", "old");
    for (const std::string& bad :
         {std::string(), good.substr(0, 12), good.substr(0, good.size() / 2), good.substr(0, good.size() - 1),
          patched(0, "\xFF"), patched(12, "\x7F"), patched(good.size() / 2, "damage"),
          std::string("<html>Not found</html>")}) {
        EXPECT_THROW(DecompressBytesLZMA(bad), Error);
        EXPECT_THROW(DecompressBytesLZMA(bad, out), Error);
    }
    EXPECT_EQ(Files::Read(out), "old");
    // A failed unpacking must not leave a partial file beside the old one either.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder / "kept"), {}), 1);
}

TEST_F(Container, DecodesPiecesOfAnySizeAndIgnoresWhatFollowsTheStream) {
    const std::string good = Encode(data);
    // The header has 13 bytes, so pieces of 1 and 12 split it. With the last size, the trailing
    // bytes arrive as a piece of their own after the stream has ended.
    for (const size_t size : {size_t{1}, size_t{12}, size_t{4099}, good.size()}) {
        const auto decode = [size](std::string_view container) {
            std::string decoded;
            Decoder decoder([&decoded](std::string_view piece) { decoded += piece; });
            for (size_t at = 0; at < container.size(); at += size) decoder.Add(container.substr(at, size));
            decoder.Finish();
            return decoded;
        };
        EXPECT_EQ(decode(good + "trailing bytes"), data) << size;
        EXPECT_THROW(decode(good.substr(0, good.size() - 1)), Error) << size;
        EXPECT_THROW(decode(good.substr(0, 12)), Error) << size;
    }
}

TEST_F(Container, AHeaderCannotClaimMuchMemory) {
    const auto addressSpace = [] {
        const std::string status = Files::Read("/proc/self/status");
        // The number after the label is in units of 1024 bytes.
        return std::stoll(status.substr(status.find("VmSize:") + 7)) * 1024;
    };
    const std::string greedy =
        Xz("-z", data).replace(1, 4, 4, '\xFF');  // 4 GiB of dictionary, length unknown
    const int64_t before = addressSpace();
    std::string decoded;
    Decode(greedy, [&](std::string_view piece) {
        decoded += piece;
        // Measured while pieces are being delivered, when the decoder still holds its buffers.
        EXPECT_LT(addressSpace() - before, 256 << 20);
    });
    EXPECT_EQ(decoded, data);
    // One repeated letter packs into very little, so a small container could otherwise fill memory
    // with its output.
    EXPECT_THROW(DecompressBytesLZMA(Xz("-z -0", std::string(65 << 20, 'a'))), Error);
}

}  // namespace
}  // namespace felt::test
