#include "engine/animation/ArmatureFactory.h"

#include "base/Json.h"
#include "base/LogStream.h"
#include "base/Within.h"
#include "engine/assets/AssetLookup.h"
#include "engine/frame/FrameLoop.h"
#include "engine/scene/SceneObject.h"

namespace felt::engine::ArmatureFactory {
namespace {

struct Entry {
    std::string dataName;
    std::shared_ptr<const Rig> rig;
};

std::vector<Entry> sArmatures;  // the newest first
std::map<std::string, std::shared_ptr<const Atlas>> sAtlases;

Value ReadFile(const std::string& path) {
    return Json::Parse(static_cast<TextAsset&>(*AssetLookup::Require(path, AssetType::Text)).Text());
}

std::string NameOf(const Value& file, const std::string& given) {
    return given.empty() ? Within("name", [&] { return file["name"].AsText(); }) : given;
}

void ClearAtShutdown() {
    static const FrameLoop::Listener kClear = Clear;
    FrameLoop::Unsubscribe(FrameLoop::Phase::Shutdown, kClear);
    FrameLoop::Subscribe(FrameLoop::Phase::Shutdown, kClear);
}

const Entry& FindArmature(const std::string& armatureName, const std::string& dataName) {
    for (const Entry& entry : sArmatures) {
        if (entry.rig->name == armatureName && (dataName.empty() || entry.dataName == dataName)) return entry;
    }
    throw Error("no armature \"{}\" is loaded{}", armatureName, dataName.empty() ? "" : " in " + dataName);
}

}  // namespace

void LoadData(const std::string& path, const std::string& name, float scale) {
    Within(path, [&] {
        const Value file = ReadFile(path);
        const std::string dataName = NameOf(file, name);
        std::vector<Entry> read;
        for (const Value& armature : Within("armatures", [&] { return file["armatures"].AsList(); })) {
            read.push_back({dataName, std::make_shared<Rig>(armature, scale)});
        }
        std::erase_if(sArmatures, [&](const Entry& entry) { return entry.dataName == dataName; });
        sArmatures.insert(sArmatures.begin(), read.begin(), read.end());
    });
    ClearAtShutdown();
}

void LoadAtlas(const std::string& path, const std::string& name, float scale) {
    Within(path, [&] {
        const Value file = ReadFile(path);
        const std::string atlasName = NameOf(file, name);
        const auto texture =
            AssetLookup::Require(file.Has("texture") ? file["texture"].AsText() : path, AssetType::Texture);
        sAtlases[atlasName] =
            std::make_shared<Atlas>(file, std::static_pointer_cast<Texture>(texture), scale);
    });
    ClearAtShutdown();
}

std::shared_ptr<Armature> Build(const std::string& armatureName, const std::string& dataName) {
    const auto armature = SceneObject::Create(armatureName)->AddComponent<Armature>();
    const bool built = Guarded([&] {
        const Entry& entry = FindArmature(armatureName, dataName);
        if (!sAtlases.contains(entry.dataName)) throw Error("no atlas \"{}\" is loaded", entry.dataName);
        Within(entry.dataName, [&] { armature->SetRig(entry.rig, sAtlases.at(entry.dataName)); });
    });
    if (built) return armature;
    armature->Owner().Destroy();
    return nullptr;
}

void Clear() {
    sArmatures.clear();
    sAtlases.clear();
}

}  // namespace felt::engine::ArmatureFactory
