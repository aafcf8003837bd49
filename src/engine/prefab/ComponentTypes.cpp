/*
 * Maps the type names in a prefab to functions that add a component and fill it in. Add finds the
 * Maker by name, and the Maker adds the component to the object before it reads the fields. The
 * readers build on one another: ReadRenderer handles what the drawing components share, and the
 * more special ones call it first and then read their own keys.
 */
#include "engine/prefab/ComponentTypes.h"

#include <map>

#include "engine/animation/Armature.h"
#include "engine/animation/Skeleton.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextGraphic.h"
#include "engine/render/TrailRenderer.h"

namespace felt::engine::ComponentTypes {
namespace {

// Most keys leave their field alone when they are missing, but blend and mainTexture are always
// assigned: without "additive" the blend becomes Normal, and without "texture" the texture becomes
// null.
template <class T>
void ReadRenderer(T& renderer, const PrefabFields& fields) {
    Material& material = *renderer.GetMaterial();
    bool additive = false;
    fields.Read("sortingOrder", renderer.sortingOrder);
    fields.Read("color", material.color);
    fields.Read("additive", additive);
    material.blend = additive ? Blend::Additive : Blend::Normal;
    material.mainTexture = fields.GetTexture();
}

void ReadSprite(SpriteRenderer& renderer, const PrefabFields& fields) {
    ReadRenderer(renderer, fields);
    renderer.sprite = Sprite::Over(fields.GetTexture());
}

void ReadParticles(ParticleSystem& system, const PrefabFields& fields) {
    // A range is written as a list of two numbers: "speed": [1, 3] sets least to 1 and most to 3.
    const auto readRange = [&fields](const char* key, ParticleSystem::Range& range) {
        fields.ReadNumbers(key, {&range.least, &range.most});
    };
    const auto readCurve = [&fields](const char* key, std::optional<Curve>& curve) {
        // The curve is built only if the key is there, so a missing one leaves the optional as it
        // was. Within adds the key to an error from the Curve.
        if (!fields[key].IsNone()) Within(key, [&] { curve.emplace(fields[key]); });
    };
    ReadRenderer(system, fields);
    ParticleSystem::Settings& settings = system.settings;
    fields.Read("playOnEnable", settings.playOnEnable);
    fields.Read("loop", settings.loop);
    fields.Read("duration", settings.duration);
    fields.Read("rate", settings.rate);
    fields.Read("burst", settings.burst);
    fields.Read("radius", settings.radius);
    fields.Read("gravity", settings.gravity);
    readRange("lifetime", settings.lifetime);
    readRange("speed", settings.speed);
    readRange("direction", settings.direction);
    readRange("size", settings.size);
    readRange("spin", settings.spin);
    readCurve("sizeOverLife", settings.sizeOverLife);
    readCurve("alphaOverLife", settings.alphaOverLife);
}

void ReadTrail(TrailRenderer& trail, const PrefabFields& fields) {
    ReadRenderer(trail, fields);
    fields.Read("time", trail.time);
    fields.Read("startWidth", trail.startWidth);
    fields.Read("endWidth", trail.endWidth);
    fields.Read("startColor", trail.startColor);
    fields.Read("endColor", trail.endColor);
}

// ReadRenderer puts "color" into the material, and the swap then moves it to the graphic while the
// material takes the colour that the graphic had. The swap must therefore come after ReadRenderer,
// and must happen just once.
template <class T>
void ReadGraphic(T& graphic, const PrefabFields& fields) {
    ReadRenderer(graphic, fields);
    // A mesh modifier works on the graphic's own colour, and the material's would tint its result.
    std::swap(graphic.color, graphic.GetMaterial()->color);
    fields.ReadNumbers("size", {&graphic.size.x, &graphic.size.y});
}

void ReadText(TextGraphic& text, const PrefabFields& fields) {
    ReadGraphic(text, fields);
    fields.Read("text", text.text);
    fields.Read("font", text.font);
    fields.Read("fontSize", text.fontSize);
    fields.Read("fontStyle", text.fontStyle);
}

// Unlike the other renderers, a rig cannot do without its texture, because the atlas is built over
// it. The rig and the atlas are parsed and built anew for each component.
template <class T>
void ReadRig(T& renderer, const PrefabFields& fields) {
    ReadRenderer(renderer, fields);
    const auto texture = fields.GetTexture();
    if (!texture) throw Error("it names no texture");
    const Value rig = fields.GetJson("rig"), atlas = fields.GetJson("atlas");
    // The errors of each constructor are prefixed with the name of the asset at fault, since the
    // message alone would not tell the rig from the atlas.
    renderer.SetRig(
        Within(fields["rig"].AsText(), [&] { return std::make_shared<Rig>(rig, 1.f); }),
        Within(fields["atlas"].AsText(), [&] { return std::make_shared<Atlas>(atlas, texture, 1.f); }));
}

// The rig is set before Play is called, so that the armature has something to play. Without
// "play", or with an empty name, nothing is started.
void ReadArmature(Armature& armature, const PrefabFields& fields) {
    ReadRig(armature, fields);
    std::string endless;
    fields.Read("play", endless);
    if (!endless.empty()) armature.Play(endless, 0);
}

// The map is built on the first call, so Register works even from another file's static
// initialiser, whatever the order of initialisation.
std::map<std::string, Maker>& Makers() {
    static std::map<std::string, Maker> makers = {
        {"Armature", MakerOf(ReadArmature)},        {"Graphic", MakerOf(ReadGraphic<Graphic>)},
        {"MeshFilter", MakerOf<MeshFilter>()},      {"MeshRenderer", MakerOf(ReadRenderer<MeshRenderer>)},
        {"ParticleSystem", MakerOf(ReadParticles)}, {"Skeleton", MakerOf(ReadRig<Skeleton>)},
        {"SpriteRenderer", MakerOf(ReadSprite)},    {"TextGraphic", MakerOf(ReadText)},
        {"TrailRenderer", MakerOf(ReadTrail)},
    };
    return makers;
}

}  // namespace

void Register(const std::string& name, Maker make) {
    Makers()[name] = std::move(make);
}

void Add(SceneObject& object, const std::string& name, const PrefabFields& fields) {
    const auto found = Makers().find(name);
    // The message leaves out the name because Prefab::Fill wraps the call in Within with the type.
    // If a reader throws later, the half-filled component stays on the object, and it is for the
    // caller to destroy that.
    if (found == Makers().end()) throw Error("there is no such component");
    found->second(object, fields);
}

}  // namespace felt::engine::ComponentTypes
