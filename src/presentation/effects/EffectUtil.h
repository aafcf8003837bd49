#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "ui/widgets/Wrapper.h"

// Effects, sprites and meshes for the UI. Where an object is missing, nothing happens unless a comment
// says otherwise. Main thread only.
namespace felt::ComUtil {

// Scales the particle systems of every effect that is wrapped below.
inline float EffectZoom = 1;

// Screen pixels a world unit at start-up, for the scripts.
inline float StageZoom = 1;

// A visible wrapper on the layer "UI".
std::shared_ptr<ui::Wrapper> WrapForUi(const std::shared_ptr<engine::SceneObject>& obj);

// A new instance of a prefab from the asset cache, or from the built-in resources; null when there is none.
// Throws when the asset is no prefab or is malformed.
std::shared_ptr<ui::Wrapper> GetEffectWrapperObj(const std::string& name);
std::shared_ptr<ui::Wrapper> GetResourceWrapperObj(const std::string& path);

// These go over the particle systems on the object and its active descendants.
std::vector<std::shared_ptr<engine::ParticleSystem>> GetParticleSystems(
    const std::shared_ptr<engine::SceneObject>& obj);
void PlayParticles(const std::shared_ptr<engine::SceneObject>& obj, bool withChildren);
void StopParticles(const std::shared_ptr<engine::SceneObject>& obj, bool withChildren);
void SetEffectScale(const std::shared_ptr<engine::SceneObject>& obj, Vec3 scale);

std::shared_ptr<engine::Sprite> Texture2Sprite(const std::shared_ptr<engine::Texture>& texture);

// Gives `obj`, or a new instance of the cached prefab "Mesh", a radar polygon: a spoke for each value, of
// length `max` at 100. A value that is not positive becomes 5, in `datas` too. With fewer than three values
// it warns and makes no mesh. Throws without the prefab, a mesh filter or a mesh renderer.
std::shared_ptr<engine::SceneObject> GetMeshObj(std::vector<double>& datas, int max, Color color,
                                                std::shared_ptr<engine::SceneObject> obj = nullptr);

}  // namespace felt::ComUtil
