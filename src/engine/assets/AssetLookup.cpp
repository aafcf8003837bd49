/*
 * Finds an asset by name in the cache, then among the built-in resources.
 */
#include "engine/assets/AssetLookup.h"

#include "base/Error.h"
#include "engine/assets/BuiltIn.h"

namespace felt::engine {

std::shared_ptr<Asset> AssetLookup::Require(const std::string& name, AssetType type) {
    // A cached asset that is dead or of another type counts as not found, and the search goes on.
    if (auto cached = cache ? cache(name) : nullptr; Exists(cached) && cached->Type() == type) return cached;
    if (auto builtIn = BuiltIn::Load(name, type)) return builtIn;
    throw Error("there is no {} \"{}\"", type == AssetType::Texture ? "texture" : "asset", name);
}

}  // namespace felt::engine
