#pragma once

#include <memory>
#include <string>

#include "engine/animation/Armature.h"

// Keeps armature data and texture atlases by name, and builds armatures from them. A path is an asset's
// name in the cache or a built-in resource's path. Main thread only.
namespace felt::engine::ArmatureFactory {

// An empty `name` takes the one in the file. What was loaded under that name before is replaced, and
// armatures already built keep theirs. Both throw, naming the file, when it is missing or malformed.
void LoadData(const std::string& path, const std::string& name = "", float scale = 0.01f);
void LoadAtlas(const std::string& path, const std::string& name = "", float scale = 1);

// On a new scene object, with the atlas that has the data's name. An empty `dataName` takes the data
// loaded last that has such an armature. Null, with an error line, when something is missing.
std::shared_ptr<Armature> Build(const std::string& armatureName, const std::string& dataName = "");

// Forgets all that was loaded.
void Clear();

}  // namespace felt::engine::ArmatureFactory
