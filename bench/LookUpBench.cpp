/*
 * Times look-ups by name in a configuration and an asset cache at two sizes. Each Library writes a
 * bundle, loads it and keeps its own configuration and cache, so the large and the small one can
 * be timed by turns.
 */
#include <vector>

#include "Bench.h"
#include "base/Json.h"
#include "engine/assets/Zip.h"
#include "engine/scene/SceneObject.h"
#include "resources/ABMgr.h"
#include "resources/GameCfgMgr.h"
#include "resources/ResMgr.h"

namespace felt {
namespace {

// A configuration and a cache of `count` assets.
class Library {
public:
    Library(const test::TempFolder& folder, int count) {
        const std::string bundle = fmt::format("b{}", count);
        std::vector<engine::ZipEntry> entries;
        Value::List resources;
        for (int i = 0; i < count; ++i) {
            mNames.push_back(fmt::format("asset_{}", i));
            entries.push_back({mNames.back() + ".txt", "x"});
            resources.push_back(Value::Map{{"name", mNames.back()}, {"ABName", bundle}});
        }
        folder.Write("data/" + bundle + ".bytes", engine::WriteZip(entries));
        // The shared manager ends up with the configuration of the Library made last; LookUpAll
        // uses the one kept in mCfg.
        GameCfgMgr::Instance()->resCfg = mCfg =
            ResCfg::Parse(Json::Write(Value::Map{{"resources", resources}}));
        ABMgr::Require().LoadAB(bundle);
        mCache->LoadAll(bundle, nullptr);
    }

    void LookUpAll() const {
        for (const std::string& name : mNames) {
            // A missing asset throws, so a failed look-up cannot pass for a fast one.
            if (!mCfg->GetResInfo(name) || !mCache->GetAsset(name)) throw Error("{} is missing", name);
        }
    }

private:
    std::vector<std::string> mNames;
    std::shared_ptr<ResCfg> mCfg;
    // This initialiser runs before the constructor's body, which already loads into the cache.
    std::shared_ptr<ResMgr> mCache = engine::SceneObject::Create("Cache")->AddComponent<ResMgr>();
};

const bench::Topic kTopic("look-up", [](const test::TempFolder& folder) {
    // Must come before the first Library, whose constructor requires an ABMgr.
    engine::SceneObject::Create("Bundles")->AddComponent<ABMgr>();
    const Library large(folder, 10'000);
    const Library small(folder, 1'000);
    const auto many = [&] { large.LookUpAll(); };
    const auto few = [&] { small.LookUpAll(); };
    // Ten times the names with a constant cost per look-up gives about 10x; a linear search would
    // give about 100x.
    bench::Compare("10,000 assets looked up", many, "1,000 of them", few, 15);
});

}  // namespace
}  // namespace felt
