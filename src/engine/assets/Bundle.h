#pragma once

#include <functional>
#include <future>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/frame/Routine.h"

namespace felt::engine {

class AudioClip;
class Prefab;
class Texture;
class ZipReader;

template <class T>
constexpr AssetType kAssetTypeOf = std::is_same_v<T, TextAsset>   ? AssetType::Text
                                   : std::is_same_v<T, Texture>   ? AssetType::Texture
                                   : std::is_same_v<T, AudioClip> ? AssetType::AudioClip
                                   : std::is_same_v<T, Prefab>    ? AssetType::Prefab
                                                                  : AssetType::Any;

// An open ZIP archive whose entries are assets. An asset is decoded when it is first asked for, is the same
// object for as long as it is in use, and stays usable after the bundle is unloaded. Main thread only.
class Bundle : public Object {
public:
    using AssetCallback = std::function<void(const std::shared_ptr<Asset>&)>;

    Bundle(std::string name, std::shared_ptr<ZipReader> archive);

    // Null when the file is missing or is no bundle.
    static std::shared_ptr<Bundle> Open(const std::string& path);

    // Told the name of a bundle that lacks an asset asked of it, here or by the asset cache, or an asset of
    // which does not read back as it was written: the file may have been damaged since. An asset that reads
    // but does not decode is the content's own fault. The wiring sets it. Main thread.
    static inline std::function<void(const std::string& bundleName)> suspect;

    const std::string name;  // its file's name without the extension

    // The file names of its assets, in the archive's order.
    std::vector<std::string> AssetNames() const;

    // By its name with or without the extension.
    bool Has(const std::string& assetName) const { return mPlaces.contains(assetName); }

    // `assetName` comes with or without its extension. Null when there is none of that type, and, with an
    // error line, when it is damaged.
    std::shared_ptr<Asset> LoadAsset(const std::string& assetName, AssetType type = AssetType::Any);
    std::shared_ptr<TextAsset> LoadText(const std::string& assetName);

    // The same, with the reading off the main thread. The caller holds the bundle meanwhile.
    Routine LoadAssetAsync(std::string assetName, AssetType type, AssetCallback done);

    // In the archive's order; a damaged one is logged and left out.
    std::vector<std::shared_ptr<Asset>> LoadAllAssets(AssetType type = AssetType::Any);

    // Closes the file. From then on the bundle is dead and holds nothing.
    void Unload();

private:
    struct Entry {
        std::string fileName;
        size_t index = 0;  // in the archive
        std::weak_ptr<Asset> asset;
    };

    // Null, and the bundle suspected, when it has no such asset.
    Entry* Find(const std::string& assetName, AssetType type);
    void Suspect() const;
    std::shared_ptr<Asset> Load(Entry& entry);
    std::shared_ptr<Asset> Load(Entry& entry, const std::function<std::string()>& read);

    std::shared_ptr<ZipReader> mArchive;
    std::vector<Entry> mEntries;
    // Places in mEntries, by file name and by stem.
    std::unordered_map<std::string, std::vector<size_t>> mPlaces;
};

// Opens a bundle off the main thread.
class BundleRequest {
public:
    explicit BundleRequest(const std::string& path);

    bool IsDone() const;

    // Waits for the end if need be. Null when the file is missing or is no bundle.
    std::shared_ptr<Bundle> Result();

private:
    std::string mName;
    std::future<std::shared_ptr<ZipReader>> mOpening;
    std::shared_ptr<Bundle> mBundle;
};

}  // namespace felt::engine
