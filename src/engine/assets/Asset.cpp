/*
 * Chooses a decoder by a file's extension, makes the asset and names it after the file. Each
 * decoded asset also goes into one shared list, which holds it until UnloadUnused finds no other
 * owner or the shutdown phase empties the list. Callers can therefore keep weak references between
 * sweeps.
 */
#include "engine/assets/Asset.h"

#include <vector>

#include "base/Error.h"
#include "base/Files.h"
#include "base/Text.h"
#include "engine/audio/AudioClip.h"
#include "engine/frame/FrameLoop.h"
#include "engine/graphics/Texture.h"
#include "engine/prefab/Prefab.h"

namespace felt::engine {
namespace {

struct Format {
    std::string_view extension;
    AssetType type;
    std::shared_ptr<Asset> (*decode)(std::string bytes);
};

std::shared_ptr<Asset> DecodeText(std::string bytes) {
    return std::make_shared<TextAsset>(std::move(bytes));
}

std::shared_ptr<Asset> DecodeSound(std::string bytes) {
    return std::make_shared<AudioClip>(std::move(bytes));
}

std::shared_ptr<Asset> DecodeImage(std::string bytes) {
    return Texture::Decode(bytes);
}

std::shared_ptr<Asset> DecodePrefab(std::string bytes) {
    return std::make_shared<Prefab>(bytes);
}

// Stands on its own because it is both a row of the table and the answer for unknown extensions.
constexpr Format kTextFormat{"", AssetType::Text, DecodeText};

constexpr Format kFormats[] = {
    kTextFormat,
    {".jpeg", AssetType::Texture, DecodeImage},
    {".jpg", AssetType::Texture, DecodeImage},
    {".png", AssetType::Texture, DecodeImage},
    {".ogg", AssetType::AudioClip, DecodeSound},
    {".wav", AssetType::AudioClip, DecodeSound},
    {".prefab", AssetType::Prefab, DecodePrefab},
};

const Format& FormatOf(std::string_view fileName) {
    // Extensions compare in lower case, so "A.PNG" is a texture, while "a.json" matches no row and
    // becomes text.
    const std::string extension = Text::ToLower(Files::Extension(fileName));
    for (const Format& format : kFormats) {
        if (format.extension == extension) return format;
    }
    return kTextFormat;
}

std::vector<std::shared_ptr<Asset>>& Decoded() {
    static std::vector<std::shared_ptr<Asset>> decoded = [] {
        // Runs once, when the list is first used, so that the assets go in the shutdown phase and
        // not among the destructors of static objects.
        FrameLoop::Subscribe(FrameLoop::Phase::Shutdown, [] { Decoded().clear(); });
        return std::vector<std::shared_ptr<Asset>>();
    }();
    return decoded;
}

}  // namespace

std::string TextAsset::Text() const {
    return Text::Decode(bytes);
}

bool Assets::IsOfType(std::string_view fileName, AssetType type) {
    return type == AssetType::Any || type == FormatOf(fileName).type;
}

std::shared_ptr<Asset> Assets::Decode(const std::string& fileName, std::string bytes) {
    try {
        auto asset = FormatOf(fileName).decode(std::move(bytes));
        asset->name = Files::Stem(fileName);
        return Decoded().emplace_back(std::move(asset));
    } catch (const Error& error) {
        throw Error("{}: {}", fileName, error.what());
    }
}

// A use count of 1 means that only the list holds the asset; weak references do not count.
void Assets::UnloadUnused() {
    // Freeing one asset may release the last hold on another.
    while (std::erase_if(Decoded(), [](const auto& asset) { return asset.use_count() == 1; }) > 0) {
    }
}

}  // namespace felt::engine
