/*
 * Makes prefab instances ready for the UI, runs the particle systems inside them and builds radar
 * polygons. The two effect getters differ only in where the asset comes from and then share
 * WrapEffect, which zooms the particle systems and wraps the object. Playing, stopping and scaling
 * go through GetParticleSystems, whose empty list for a missing object makes them do nothing.
 */
#include "presentation/effects/EffectUtil.h"

#include <cmath>

#include "core/log/Log.h"
#include "engine/assets/BuiltIn.h"
#include "engine/prefab/Prefab.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "resources/ResMgr.h"

namespace felt::ComUtil {
namespace {

using engine::SceneObject;

constexpr float kRadiansPerDegree = 0.017453292f;
constexpr double kFullValue = 100;
constexpr double kLeastValue = 5;

std::shared_ptr<SceneObject> Instantiate(const std::shared_ptr<engine::Asset>& asset,
                                         const std::string& name) {
    // The cast gives null for a missing asset as well as for one of another type, so both end in
    // the same error.
    const auto prefab = std::dynamic_pointer_cast<engine::Prefab>(asset);
    if (!prefab) throw Error("no prefab \"{}\" is loaded", name);
    return prefab->Instantiate();
}

std::shared_ptr<ui::Wrapper> WrapEffect(const std::shared_ptr<engine::Asset>& asset) {
    if (!asset) return nullptr;
    const auto effect = Instantiate(asset, asset->name);
    // Multiplies the scale that the prefab came with, once: a later change of EffectZoom does not
    // reach effects wrapped before it.
    for (const auto& system : GetParticleSystems(effect)) system->GetTransform().localScale *= EffectZoom;
    return WrapForUi(effect);
}

std::shared_ptr<engine::Mesh> RadarMesh(std::vector<double>& values, float fullRadius) {
    const auto count = static_cast<int32_t>(values.size());
    // Whole degrees, which scripts may have lined their art up with: the last wedge takes up the rest.
    const int32_t step = 360 / count;
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->vertices.emplace_back(0);
    for (int32_t i = 0; i < count; ++i) {
        // The negated test catches NaN as well as zero and negative values.
        if (!(values[i] > 0)) values[i] = kLeastValue;
        // Above 100 the spoke stops at the full radius, though the caller's value stays as it is:
        // with a radius of 80, a value of 50 gives a spoke of 40 and 150 gives one of 80.
        const auto share = static_cast<float>(std::min(values[i] / kFullValue, 1.0));
        const float angle = static_cast<float>(i * step) * kRadiansPerDegree;
        mesh->vertices.emplace_back(share * std::cos(angle) * fullRadius,
                                    share * std::sin(angle) * fullRadius, 0);
        // Value i sits at vertex i + 1, as vertex 0 is the centre, so each wedge joins this spoke
        // to the one before. Three values give 0 2 1, then 0 3 2 and, closing the ring after the
        // loop, 0 1 3.
        if (i > 0) mesh->triangles.insert(mesh->triangles.end(), {0, i + 1, i});
    }
    mesh->triangles.insert(mesh->triangles.end(), {0, 1, count});
    return mesh;
}

}  // namespace

std::shared_ptr<ui::Wrapper> WrapForUi(const std::shared_ptr<SceneObject>& obj) {
    auto wrapper = ui::Wrapper::Create(obj);
    wrapper->SetLayer(engine::kUiLayer);
    return wrapper;
}

std::shared_ptr<ui::Wrapper> GetEffectWrapperObj(const std::string& name) {
    return WrapEffect(ResMgr::Require().GetAsset(name));
}

std::shared_ptr<ui::Wrapper> GetResourceWrapperObj(const std::string& path) {
    return WrapEffect(engine::BuiltIn::Load(path, engine::AssetType::Prefab));
}

std::vector<std::shared_ptr<engine::ParticleSystem>> GetParticleSystems(
    const std::shared_ptr<SceneObject>& obj) {
    if (!Exists(obj)) return {};
    return obj->GetComponentsInChildren<engine::ParticleSystem>();
}

void PlayParticles(const std::shared_ptr<SceneObject>& obj, bool withChildren) {
    for (const auto& system : GetParticleSystems(obj)) system->Play(withChildren);
}

void StopParticles(const std::shared_ptr<SceneObject>& obj, bool withChildren) {
    for (const auto& system : GetParticleSystems(obj)) system->Stop(withChildren);
}

void SetEffectScale(const std::shared_ptr<SceneObject>& obj, Vec3 scale) {
    // Replaces the scale outright, including what EffectZoom contributed in WrapEffect.
    for (const auto& system : GetParticleSystems(obj)) system->GetTransform().localScale = scale;
}

std::shared_ptr<engine::Sprite> Texture2Sprite(const std::shared_ptr<engine::Texture>& texture) {
    return engine::Sprite::Over(texture);
}

std::shared_ptr<SceneObject> GetMeshObj(std::vector<double>& datas, int max, Color color,
                                        std::shared_ptr<SceneObject> obj) {
    if (!Exists(obj)) obj = Instantiate(ResMgr::Require().GetAsset("Mesh"), "Mesh");
    if (datas.size() < 3) {
        Log::Warning("创建 mesh 失败 传入的参数小于3");
        // An object that was passed in keeps whatever mesh it had.
        return obj;
    }
    const auto filter = obj->GetComponent<engine::MeshFilter>();
    const auto renderer = obj->GetComponent<engine::MeshRenderer>();
    // Tested before RadarMesh runs, so a throw here leaves `datas` and the old mesh as they were.
    if (!filter || !renderer) throw Error("{} needs a mesh filter and a mesh renderer", obj->name);
    filter->SetMesh(RadarMesh(datas, static_cast<float>(max)));
    renderer->GetMaterial()->SetColor("_Color", color);
    return obj;
}

}  // namespace felt::ComUtil
