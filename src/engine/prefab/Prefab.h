#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "base/Value.h"
#include "engine/assets/Asset.h"
#include "engine/scene/SceneObject.h"

namespace felt::engine {

// A tree of scene objects and their components, described in JSON. See docs/animation.md.
class Prefab final : public Asset {
public:
    using Finder = std::function<std::shared_ptr<Asset>(const std::string& name, AssetType type)>;

    // Throws when it is no tree of objects. The components' fields are read only by Instantiate.
    explicit Prefab(std::string_view text);

    AssetType Type() const override { return AssetType::Prefab; }

    // Asks for each asset that it names, and keeps those it gets: its bundle may be closed later.
    void Link(const Finder& find);

    // A linked asset, else one from the cache or the built-in resources. Throws when there is none.
    std::shared_ptr<Asset> Require(const std::string& assetName, AssetType type) const;

    // New objects, which become active only when all are there. Throws, naming the prefab and the place
    // in it, and then leaves nothing behind.
    std::shared_ptr<SceneObject> Instantiate(Transform* parent = nullptr) const;

private:
    void NoteReferences(const Value& description);
    void Fill(SceneObject& object, const Value& description) const;

    Value mRoot;
    std::map<std::pair<std::string, AssetType>, std::shared_ptr<Asset>> mReferences;
};

}  // namespace felt::engine
