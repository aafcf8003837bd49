#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/assets/Asset.h"

// How one asset finds another that it names. Main thread only.
namespace felt::engine::AssetLookup {

// The loaded asset of that name, or null. The wiring sets it.
inline std::function<std::shared_ptr<Asset>(const std::string& name)> cache;

// From the cache by name, else from the built-in resources by path. Throws when neither has one of that type.
std::shared_ptr<Asset> Require(const std::string& name, AssetType type);

}  // namespace felt::engine::AssetLookup
