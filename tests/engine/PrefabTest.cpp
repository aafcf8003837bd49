/*
 * Loads prefabs from JSON text and instantiates them, once with every texture found and then with
 * one fault per case. The first test gives each possible source of a texture a picture of its own
 * width, so the width found on a child tells where its texture came from. The second places the
 * broken part in a nested child, to see the whole path in the message.
 */
#include "engine/prefab/Prefab.h"

#include "engine/assets/AssetLookup.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/Zip.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineTest.h"

namespace felt::test {
namespace {

using namespace engine;

using PrefabTest = EngineTest;

TEST_F(PrefabTest, FindsItsTexturesInItsBundleTheCacheAndTheBuiltInResources) {
    // Uses one name for both object and texture; more is placed among the fields and has to bring
    // its own trailing comma. Doubled braces are literal ones for fmt.
    const auto sprite = [](const std::string& name, const std::string& more = "") {
        return fmt::format(
            R"({{"name": "{0}", {1} "components": [{{"type": "SpriteRenderer", "texture": "{0}"}}]}})", name,
            more);
    };
    const std::string text =
        fmt::format(R"({{"name": "Pot", "position": [1, 2, 3], "children": [{}, {}, {}]}})", sprite("own"),
                    sprite("cached"), sprite("icon", R"("active": false,)"));
    const auto bundle = Bundle::Open(folder.Write(
        "table.bytes", WriteZip({{"Pot.prefab", text}, {"own.png", Texture(1, 1).EncodePng()}})));
    // The cache answers for any name but icon. As own still ends up 1 pixel wide, the bundle is
    // asked first, and the null for icon sends the search on to the built-in file.
    AssetLookup::cache = [](const std::string& name) {
        return name == "icon" ? nullptr : std::make_shared<Texture>(2, 2);
    };
    folder.Write("app/builtin/icon.png", Texture(3, 3).EncodePng());

    const auto prefab = std::dynamic_pointer_cast<Prefab>(bundle->LoadAsset("Pot", AssetType::Prefab));
    // The bundle is gone before the prefab is used, so the prefab must keep what it needs without
    // it.
    bundle->Unload();
    Assets::UnloadUnused();
    const auto pot = prefab->Instantiate();

    EXPECT_EQ(pot->GetTransform().localPosition, Vec3(1, 2, 3));
    std::vector<std::pair<int, bool>> children;
    for (const auto& child : pot->GetTransform().Children()) {
        // The inactive child gets its texture as well; only IsActiveAndEnabled tells it from the
        // others.
        const auto renderer = child->Owner().GetComponent<SpriteRenderer>();
        children.emplace_back(renderer->GetTexture()->Width(), renderer->IsActiveAndEnabled());
    }
    EXPECT_THAT(children, ElementsAre(std::pair(1, true), std::pair(2, true), std::pair(3, false)));
}

TEST_F(PrefabTest, AFaultSaysWhereAndLeavesNothingBehind) {
    const char* const cases[][2] = {
        {R"("children": 3)", "Pot.prefab: Pot: Chip: children: "},
        {R"("scale": [1, 2])", "prefab Pot: Pot: Chip: scale: expected 3 numbers"},
        {R"("components": [{"type": "Rocket"}])", "Chip: Rocket: there is no such component"},
        {R"("components": [{"type": "MeshRenderer", "texture": "x"}])",
         "MeshRenderer: there is no texture \"x\""},
        {R"("components": [{"type": "ParticleSystem", "sizeOverLife": []}])",
         "sizeOverLife: there are no keys"},
        {R"("components": [{"type": "Skeleton"}])", "Skeleton: it names no texture"}};
    for (const auto& [fields, message] : cases) {
        const std::string text =
            fmt::format(R"({{"name": "Pot", "children": [{{"name": "Chip", {}}}]}})", fields);
        const auto parent = SceneObject::Create("Table");
        // Decoding and instantiating share one guard because a fault may come up in either, as the
        // differing message prefixes show.
        ASSERT_FALSE(Guarded([&] {
            static_cast<Prefab&>(*Assets::Decode("Pot.prefab", text)).Instantiate(&parent->GetTransform());
        }));
        EXPECT_THAT(Errors().back(), HasSubstr(message));
        // Pot itself is sound and only its child fails, so whatever was already built has to be
        // taken off the parent again.
        EXPECT_THAT(parent->GetTransform().Children(), IsEmpty());
    }
}

}  // namespace
}  // namespace felt::test
