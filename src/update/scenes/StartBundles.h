#pragma once

#include <functional>
#include <string>
#include <vector>

// The bundles that the logo, the loading screen and the update prompts are made of. The updater cannot run
// without them, so they come from the installed app, decoded on the main thread.
namespace felt::StartBundles {

using Names = std::vector<std::string>;

// The resource groups that name them.
const Names& Groups();

// The file names of the groups' bundles, in order; one that two groups share comes twice.
Names FilesOf(const Names& groups);

// Those that are not in the persistent data folder.
Names Missing();

// Whether each one opens and holds the assets that the resource configuration expects of it. An update
// that was cut short may have brought one of the two without the other.
bool AreUsable();

// Decodes a packaged container into the persistent data folder. A failure is logged with the file's name.
void Store(const std::string& fileName, const std::string& container);

// Reads and stores one packaged file after another, and then runs `action`, whatever has failed.
void Unpack(Names fileNames, std::function<void()> action);

}  // namespace felt::StartBundles

namespace felt::ComUtil {

// Unpacks every bundle of the named resource groups from the installed app, and then runs `action`.
void DecompressBytesStartUseAsset(const std::vector<std::string>& scenePackNames,
                                  std::function<void()> action);

}  // namespace felt::ComUtil
