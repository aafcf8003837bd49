/*
 * Makes the rendering types available to scripts: camera, materials, renderers, meshes, sprites,
 * particles and trails. BindRender registers the common types, Renderer among them, and then calls
 * three helpers whose mesh, sprite, particle and trail renderers name it as their base. Members
 * shared by these renderers, such as sortingOrder and material, are therefore registered once.
 * Helper functions from ComUtil are added next to the types they work on.
 */
#include "core/RenderUtil.h"
#include "engine/prefab/Prefab.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "script/binding/Class.h"

namespace felt::script {
namespace {

using namespace engine;

void BindMeshes(ScriptState& vm) {
    // Scripts can create a mesh and assign its arrays directly. The fields have no setters, so
    // writing vertices does not trigger RecalculateNormals; a script calls it afterwards when it
    // wants the normals to follow.
    Class<Mesh>(vm, "Mesh")
        .Constructors<Mesh()>()
        .Field("name", &Mesh::name)
        .Field("vertices", &Mesh::vertices)
        .Field("uv", &Mesh::uv)
        .Field("triangles", &Mesh::triangles)
        .Field("normals", &Mesh::normals)
        .Method("RecalculateNormals", &Mesh::RecalculateNormals);

    // Both properties write through SetMesh and differ only in their getter, so assigning either
    // has the same effect while reading them may not.
    Class<MeshFilter, Component>(vm, "MeshFilter")
        .Addable()
        .Property("mesh", &MeshFilter::OwnMesh, &MeshFilter::SetMesh)
        .Property("sharedMesh", &MeshFilter::SharedMesh, &MeshFilter::SetMesh);

    Class<MeshRenderer, Renderer>(vm, "MeshRenderer").Addable();
}

void BindSprites(ScriptState& vm) {
    // The constructor takes texture, rectangle and pivot in that order, and the same three stay
    // writable as fields.
    Class<Sprite>(vm, "Sprite")
        .Constructors<Sprite(std::shared_ptr<Texture>, Rect, Vec2)>()
        .Field("texture", &Sprite::texture)
        .Field("rect", &Sprite::rect)
        .Field("pivot", &Sprite::pivot);

    Class<SpriteRenderer, Renderer>(vm, "SpriteRenderer").Addable().Field("sprite", &SpriteRenderer::sprite);

    // The lambda accepts any script value and unwraps it with AsObject, because ComUtil expects an
    // object there and not a script Value.
    Table(vm, "ComUtil").Function("SetSpriteRender", [](SpriteRenderer* renderer, const Value& sprite) {
        ComUtil::SetSpriteRender(renderer, sprite.AsObject());
    });
}

void BindParticlesAndTrails(ScriptState& vm) {
    // Unlike the mesh, sprite and trail renderers, this class is not marked Addable. Play, Stop
    // and Clear each take true when their argument is omitted.
    Class<ParticleSystem, Renderer>(vm, "ParticleSystem")
        .Property("isPlaying", &ParticleSystem::IsPlaying)
        .Property("particleCount", &ParticleSystem::ParticleCount)
        .Method("Play", &ParticleSystem::Play, Defaults(true))
        .Method("Stop", &ParticleSystem::Stop, Defaults(true))
        .Method("Clear", &ParticleSystem::Clear, Defaults(true));

    // The size and color settings are plain fields, while positionCount has a getter alone, so a
    // script cannot shorten the trail by assigning it.
    Class<TrailRenderer, Renderer>(vm, "TrailRenderer")
        .Addable()
        .Field("time", &TrailRenderer::time)
        .Field("startWidth", &TrailRenderer::startWidth)
        .Field("endWidth", &TrailRenderer::endWidth)
        .Field("startColor", &TrailRenderer::startColor)
        .Field("endColor", &TrailRenderer::endColor)
        .Property("positionCount", &TrailRenderer::PositionCount)
        .Method("Clear", &TrailRenderer::Clear);

    // Uses the same table name as the sprite helper, so scripts find these functions together
    // under ComUtil.
    Table(vm, "ComUtil")
        .Function("ClearTrailRenderer", &ComUtil::ClearTrailRenderer)
        .Function("ClearAllTrailRenderer", &ComUtil::ClearAllTrailRenderer);
}

}  // namespace

void BindRender(ScriptState& vm) {
    // The static property main is read on the class, as Camera.main, and needs no instance. The
    // size goes through a getter and a setter instead of a raw field.
    Class<Camera, Component>(vm, "Camera")
        .StaticProperty("main", &Camera::Main)
        .Property("orthographicSize", &Camera::OrthographicSize, &Camera::SetOrthographicSize)
        .Method("WorldToScreenPoint", &Camera::WorldToScreenPoint)
        .Method("ScreenToWorldPoint", &Camera::ScreenToWorldPoint);

    Enum<Blend>(vm, "Blend", {{"Normal", Blend::Normal}, {"Additive", Blend::Additive}});

    Class<Material>(vm, "Material")
        .Constructors<Material()>()
        .Field("mainTexture", &Material::mainTexture)
        .Field("color", &Material::color)
        .Field("blend", &Material::blend)
        .Method("SetColor", &Material::SetColor);

    // The material passes through GetMaterial and SetMaterial, so script assignments run the
    // setter's code and do not overwrite a member directly.
    Class<Renderer, Component>(vm, "Renderer")
        .Field("sortingOrder", &Renderer::sortingOrder)
        .Property("material", &Renderer::GetMaterial, &Renderer::SetMaterial)
        .Method("HitTest", &Renderer::HitTest);

    Class<Prefab, Asset>(vm, "Prefab").Method("Instantiate", &Prefab::Instantiate);

    // These three calls come after the Renderer registration above, whose class they extend; keep
    // that order when moving them.
    BindMeshes(vm);
    BindSprites(vm);
    BindParticlesAndTrails(vm);
}

}  // namespace felt::script
