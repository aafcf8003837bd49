#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/Object.h"

namespace felt::engine {

enum class AssetType { Any, Text, Texture, AudioClip, Prefab };

// Something loaded from a bundle or from the built-in resources. Main thread only.
class Asset : public Object {
public:
    std::string name;  // its file's name without the extension

    virtual AssetType Type() const = 0;
};

// Any file that is no other kind of asset: scripts, JSON, tables.
class TextAsset : public Asset {
public:
    explicit TextAsset(std::string bytes) : bytes(std::move(bytes)) {}

    AssetType Type() const override { return AssetType::Text; }

    // The bytes as UTF-8, without a byte-order mark.
    std::string Text() const;

    const std::string bytes;
};

namespace Assets {

// Whether a file is an asset of that type, going by its extension.
bool IsOfType(std::string_view fileName, AssetType type);

// Makes the asset that a file holds; throws, naming the file, when it is malformed. The asset lives at
// least until the next sweep, so a cache may hold it weakly.
std::shared_ptr<Asset> Decode(const std::string& fileName, std::string bytes);

// The sweep: frees every decoded asset that nothing holds.
void UnloadUnused();

}  // namespace Assets

}  // namespace felt::engine
