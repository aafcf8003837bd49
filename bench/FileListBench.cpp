/*
 * Times the comparison of two file lists at two sizes, to show that the cost grows in step with
 * their length. The lists are built before the timing starts.
 */
#include <fmt/core.h>

#include "Bench.h"
#include "base/Digest.h"
#include "update/version/HotUpdateRessMgr.h"

namespace felt {
namespace {

// Compares a list of `count` bundles with one in which every other one has changed.
bench::Work Comparison(int count) {
    const auto local = std::make_shared<VerInfo>();
    const auto remote = std::make_shared<VerInfo>();
    for (int i = 0; i < count; ++i) {
        ABInfo& held = *local->files.emplace_back(std::make_shared<ABInfo>());
        held.fileName = fmt::format("bundle_{}.bytes", i);
        held.sha1 = Digest::Sha1(held.fileName);
        ABInfo& offered = *remote->files.emplace_back(held.Clone());
        // Entries with an odd index get another digest, so 5,000 of 10,000 differ.
        if (i % 2) offered.sha1 = Digest::Sha1(held.sha1);
    }
    // Captures by value, so the returned work shares ownership of both lists after this function
    // ends.
    return [=] { benchmark::DoNotOptimize(VerInfo::ComparisonVer(*local, remote.get(), false)); };
}

const bench::Topic kTopic("file-lists", [](const test::TempFolder&) {
    HotUpdateRessMgr::Instance()->updateGameType = UpdateGameType::Increment;
    // Ten times the entries should cost about ten times as much; a quadratic comparison would come
    // near 100 and miss the 15.
    bench::Compare("10,000 list entries compared", Comparison(10'000), "1,000 of them", Comparison(1'000),
                   15);
});

}  // namespace
}  // namespace felt
