/*
 * Checks which names may become files in the data folder: a plain name does, while a reserved,
 * empty or climbing one gives no path.
 */
#include "presentation/CacheName.h"

#include "support/EngineTest.h"

namespace felt::test {
namespace {

using CacheName = EngineTest;

TEST_F(CacheName, MustBePlainAndNoneOfTheClientsOwnFiles) {
    EXPECT_EQ(CachePathFor("face.png"), folder / "data/face.png");
    EXPECT_EQ(CachePathForUrl("http://127.0.0.1/faces/1234"), folder / "data/1234");
    EXPECT_EQ(CachePathForUrl("http://127.0.0.1/faces/"), std::nullopt);
    // Neither case nor a trailing dot may hide a reserved name, as "lua.BYTES." shows.
    for (const char* name : {"", "..", "../a.png", "a\\b.png", "gamecfg.bytes", "lua.BYTES.", "ver.txt",
                             "prefs.json", "Log.zip", "Log", "Screenshot"}) {
        EXPECT_EQ(CachePathFor(name), std::nullopt) << name;
    }
}

}  // namespace
}  // namespace felt::test
