/*
 * Checks that stored data comes back as it went in, and that unusable input has a defined result.
 * Each test puts its input in place through Configure, Prefs or folder, then reads it back through
 * static calls. Calling Configure again stands for a new run.
 */
#include "base/Error.h"
#include "engine/assets/BuiltIn.h"
#include "engine/system/Prefs.h"
#include "engine/system/Settings.h"
#include "support/EngineTest.h"

namespace felt::test {
namespace {

using namespace engine;
using Storage = EngineTest;

TEST_F(Storage, PreferencesOutliveTheRunAndABrokenFileCountsAsEmpty) {
    Prefs::SetInt("count", -3);
    Prefs::SetFloat("volume", 0.3f);
    Prefs::SetString("name", "你");
    Prefs::Save();
    Configure("{}");
    EXPECT_EQ(Prefs::GetInt("count"), -3);
    EXPECT_EQ(Prefs::GetFloat("volume"), 0.3f);
    EXPECT_EQ(Prefs::GetString("name"), "你");
    // The key exists but holds text, so an integer read falls back to the given 9.
    EXPECT_EQ(Prefs::GetInt("name", 9), 9);

    // The JSON breaks off inside its second key, and the complete first pair is dropped with it.
    folder.Write("data/prefs.json", R"({"count": 1, "volu)");
    Configure("{}");
    EXPECT_FALSE(Prefs::HasKey("count"));
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("prefs.json")));
}

TEST_F(Storage, SettingsGoByClassAndField) {
    Configure(R"({"Net": {"port": 7}})");
    EXPECT_EQ(Settings::GetInt("Net", "port"), 7);
    EXPECT_EQ(Settings::GetText("Net", "serverIp", "none"), "none");
    EXPECT_THROW(Settings::GetText("Net", "port"), Error);
    EXPECT_THROW(Configure("{"), Error);
}

TEST_F(Storage, BuiltInAssetsAreSharedUntilSweptAndStayInsideTheirFolder) {
    folder.Write("app/builtin/Maps/Table.json", "{}");
    folder.Write("app/outside.txt", "");
    // A weak pointer, since a shared one held here would keep the asset alive through the sweep.
    const std::weak_ptr<Asset> asset = BuiltIn::Load("Maps/Table");
    EXPECT_EQ(BuiltIn::LoadText("/maps/table"), asset.lock());
    EXPECT_EQ(asset.lock()->name, "Table");
    EXPECT_EQ(BuiltIn::Load("Maps/Table", AssetType::Texture), nullptr);
    EXPECT_EQ(BuiltIn::Load("../outside"), nullptr);

    Assets::UnloadUnused();
    EXPECT_TRUE(asset.expired());
}

}  // namespace
}  // namespace felt::test
