#pragma once

#include <memory>
#include <string>

#include "engine/assets/Asset.h"

// The resources inside the installed app. Main thread only.
namespace felt::engine::BuiltIn {

// The asset at a path without extension, whatever its letter case; the same object for as long as it is
// in use. Null when there is none of that type, and, with an error line, when it is malformed.
std::shared_ptr<Asset> Load(const std::string& path, AssetType type = AssetType::Any);

std::shared_ptr<TextAsset> LoadText(const std::string& path);

}  // namespace felt::engine::BuiltIn
