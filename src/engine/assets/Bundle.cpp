/*
 * Opens an archive, indexes its entries by name and decodes each when it is asked for. LoadAsset
 * and LoadAssetAsync both go through Find, which picks an entry, and Load, which returns the live
 * asset or reads and decodes it anew. Entries hold their assets weakly, so unloading the bundle
 * leaves assets in use alone. BundleRequest does the opening on another thread and builds the
 * bundle where its result is taken.
 */
#include "engine/assets/Bundle.h"

#include "base/Error.h"
#include "base/Files.h"
#include "base/LogStream.h"
#include "engine/assets/Zip.h"
#include "engine/prefab/Prefab.h"

namespace felt::engine {
namespace {

template <class T>
bool IsReady(const std::future<T>& future) {
    // Waiting for no time only asks for the state and does not block.
    return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace

Bundle::Bundle(std::string name, std::shared_ptr<ZipReader> archive)
    : name(std::move(name)), mArchive(std::move(archive)) {
    for (size_t index = 0; index < mArchive->Names().size(); ++index) {
        const std::string fileName = Files::FileName(mArchive->Names()[index]);
        if (fileName.empty()) continue;  // a folder
        // Places are indices, since pointers would not survive the growth of mEntries. With
        // hero.png and hero.json, "hero" leads to both and the type decides.
        mPlaces[fileName].push_back(mEntries.size());
        mPlaces[Files::Stem(fileName)].push_back(mEntries.size());
        mEntries.push_back({fileName, index});
    }
}

std::shared_ptr<Bundle> Bundle::Open(const std::string& path) {
    auto archive = ZipReader::Open(path);
    return archive ? std::make_shared<Bundle>(Files::Stem(path), std::move(archive)) : nullptr;
}

std::vector<std::string> Bundle::AssetNames() const {
    std::vector<std::string> names;
    for (const Entry& entry : mEntries) names.push_back(entry.fileName);
    return names;
}

std::shared_ptr<Asset> Bundle::LoadAsset(const std::string& assetName, AssetType type) {
    Entry* entry = Find(assetName, type);
    return entry ? Load(*entry) : nullptr;
}

std::shared_ptr<TextAsset> Bundle::LoadText(const std::string& assetName) {
    return std::static_pointer_cast<TextAsset>(LoadAsset(assetName, AssetType::Text));
}

Routine Bundle::LoadAssetAsync(std::string assetName, AssetType type, AssetCallback done) {
    Entry* entry = Find(assetName, type);
    std::future<std::string> bytes;
    // The task gets its own share of the archive, so an Unload during the read does not take it
    // away.
    if (entry) bytes = std::async(std::launch::async, &ZipReader::Read, mArchive, entry->index);
    // Gives up at least one frame even when there is no entry, so `done` does not run at once.
    do {
        co_await NextFrame();
    } while (entry && !IsReady(bytes));
    // Unload empties mEntries and leaves `entry` dangling, so it is used only while the bundle is
    // alive. A failed read is rethrown by get() inside Load, which logs it.
    done(entry && IsAlive() ? Load(*entry, [&bytes] { return bytes.get(); }) : nullptr);
}

std::vector<std::shared_ptr<Asset>> Bundle::LoadAllAssets(AssetType type) {
    std::vector<std::shared_ptr<Asset>> assets;
    for (Entry& entry : mEntries) {
        if (!Assets::IsOfType(entry.fileName, type)) continue;
        if (auto asset = Load(entry)) assets.push_back(std::move(asset));
    }
    return assets;
}

void Bundle::Unload() {
    mPlaces.clear();
    mEntries.clear();
    mArchive.reset();
    MarkDead();
}

Bundle::Entry* Bundle::Find(const std::string& assetName, AssetType type) {
    Entry* firstByStem = nullptr;
    if (const auto places = mPlaces.find(assetName); places != mPlaces.end()) {
        for (const size_t place : places->second) {
            Entry& entry = mEntries[place];
            if (!Assets::IsOfType(entry.fileName, type)) continue;
            // A full file name beats a stem: "a.json" finds a.json even if a.json.png comes first.
            if (entry.fileName == assetName) return &entry;
            if (!firstByStem) firstByStem = &entry;
        }
    }
    if (!firstByStem) Suspect();
    return firstByStem;
}

void Bundle::Suspect() const {
    if (suspect && IsAlive()) Guarded([this] { suspect(name); });
}

std::shared_ptr<Asset> Bundle::Load(Entry& entry) {
    return Load(entry, [&] { return mArchive->Read(entry.index); });
}

std::shared_ptr<Asset> Bundle::Load(Entry& entry, const std::function<std::string()>& read) {
    auto asset = entry.asset.lock();
    if (Exists(asset)) return asset;
    std::string bytes;
    try {
        bytes = read();
    } catch (const std::exception& error) {
        LogStream::Error(fmt::format("bundle {}: {}", name, error.what()));
        Suspect();
        return nullptr;
    }
    try {
        asset = Assets::Decode(entry.fileName, std::move(bytes));
    } catch (const std::exception& error) {
        LogStream::Error(fmt::format("bundle {}: {}", name, error.what()));
        return nullptr;
    }
    // Stored before linking, so that a lookup that comes back to this entry during Link finds the
    // asset instead of decoding it again.
    entry.asset = asset;
    if (const auto prefab = std::dynamic_pointer_cast<Prefab>(asset)) {
        prefab->Link([this](const std::string& named, AssetType type) { return LoadAsset(named, type); });
    }
    return asset;
}

// Destroying the request before the archive is open waits for it, as futures from std::async do.
BundleRequest::BundleRequest(const std::string& path)
    : mName(Files::Stem(path)), mOpening(std::async(std::launch::async, ZipReader::Open, path)) {}

bool BundleRequest::IsDone() const {
    // Result empties the future, so one that is no longer valid means that the opening is over.
    return !mOpening.valid() || IsReady(mOpening);
}

std::shared_ptr<Bundle> BundleRequest::Result() {
    // A future gives its value only once, so the bundle is kept for later calls, which get the
    // same one.
    if (mOpening.valid()) {
        if (auto archive = mOpening.get()) mBundle = std::make_shared<Bundle>(mName, std::move(archive));
    }
    return mBundle;
}

}  // namespace felt::engine
