/*
 * Times a round trip through ZeroPacking against a crc32 over the same packets. Both sides walk
 * the whole set in each call, and the set's size brings the figures down to one packet.
 */
#include <zlib.h>

#include <random>
#include <vector>

#include "Bench.h"
#include "net/codec/ZeroPacking.h"

namespace felt {
namespace {

constexpr size_t kPacketSize = 1024;

// Of every density, and too many for the branch predictor to learn.
std::vector<std::string> MakePackets() {
    // The fixed seed gives the same packets in every run.
    std::mt19937 random(1);
    std::vector<std::string> packets;
    for (unsigned percent = 0; percent <= 100; ++percent) {
        for (char& byte : packets.emplace_back(kPacketSize, '\0')) {
            // At 0 percent every byte is zero, at 25 about three quarters are, and at 100 none is,
            // since 1 + random() % 255 lies between 1 and 255.
            byte = static_cast<char>(random() % 100 < percent ? 1 + random() % 255 : 0);
        }
    }
    return packets;
}

const bench::Topic kTopic("codec", [](const test::TempFolder&) {
    const std::vector<std::string> packets = MakePackets();
    const auto packAndUnpack = [&] {
        for (const std::string& packet : packets) {
            benchmark::DoNotOptimize(ZeroPacking::Unpack(ZeroPacking::Pack(packet)));
        }
    };
    const auto checksum = [&] {
        for (const std::string& packet : packets) {
            benchmark::DoNotOptimize(crc32(0, reinterpret_cast<const Bytef*>(packet.data()), kPacketSize));
        }
    };
    bench::Compare("packing and unpacking a 1 KiB packet", packAndUnpack, "zlib's crc32 of it", checksum, 10,
                   static_cast<int>(packets.size()));
});

}  // namespace
}  // namespace felt
