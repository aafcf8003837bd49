/*
 * Reads the fields that need more than a plain conversion: fixed-length number lists, and assets
 * that are named by a key and fetched through the Prefab.
 */
#include "engine/prefab/PrefabFields.h"

#include "engine/graphics/Texture.h"
#include "engine/prefab/Prefab.h"

namespace felt::engine {

void PrefabFields::ReadNumbers(const char* key, std::initializer_list<float*> numbers) const {
    // The optional tells a missing key from an empty list, which throws. The length is checked
    // before anything is written, so a colour of three numbers changes no channel.
    std::optional<std::vector<float>> read;
    Read(key, read);
    if (!read) return;
    if (read->size() != numbers.size()) throw Error("{}: expected {} numbers", key, numbers.size());
    auto next = read->begin();
    for (float* number : numbers) *number = *next++;
}

std::shared_ptr<Texture> PrefabFields::GetTexture() const {
    if (!mFields.Has("texture")) return nullptr;
    // The cast is unchecked and relies on Require to return an asset of the type asked for.
    return std::static_pointer_cast<Texture>(
        mPrefab.Require(mFields["texture"].AsText(), AssetType::Texture));
}

Value PrefabFields::GetJson(const char* key) const {
    return Within(key, [&] {
        const auto asset = mPrefab.Require(mFields[key].AsText(), AssetType::Text);
        return Within(asset->name, [&] { return Json::Parse(static_cast<TextAsset&>(*asset).Text()); });
    });
}

}  // namespace felt::engine
