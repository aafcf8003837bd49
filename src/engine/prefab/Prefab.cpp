/*
 * Parses a tree of object descriptions and builds scene objects from it. The constructor walks the
 * whole tree once, checking names and types and noting each asset it refers to; Link then fills in
 * those assets, and Require prefers them over a lookup. Instantiate walks the tree again through
 * Fill, with the root switched off until everything is in place.
 */
#include "engine/prefab/Prefab.h"

#include "base/Json.h"
#include "base/Within.h"
#include "engine/assets/AssetLookup.h"
#include "engine/prefab/ComponentTypes.h"

namespace felt::engine {
namespace {

// The fields of a component that name an asset.
constexpr std::pair<const char*, AssetType> kReferenceKeys[] = {
    {"texture", AssetType::Texture}, {"rig", AssetType::Text}, {"atlas", AssetType::Text}};

const Value::List& ListAt(const Value& description, const char* key) {
    static const Value::List kEmpty;
    if (description[key].IsNone()) return kEmpty;
    // The lambda returns a pointer because its deduced return type would drop the reference and
    // copy the list, and the result would then refer to a temporary.
    return *Within(key, [&] { return &description[key].AsList(); });
}

std::string TextAt(const Value& description, const char* key) {
    return Within(key, [&] { return description[key].AsText(); });
}

// The rotation is always set, to zero if the key is missing, while position, scale and tag keep
// what the new object has.
void ReadPlace(SceneObject& object, const PrefabFields& fields) {
    Transform& node = object.GetTransform();
    Vec3 rotation(0);
    fields.Read("position", node.localPosition);
    fields.Read("rotation", rotation);
    fields.Read("scale", node.localScale);
    node.SetLocalEulerAngles(rotation);
    fields.Read("tag", object.tag);
}

bool StartsActive(const Value& description) {
    return description["active"] != Value(false);
}

}  // namespace

Prefab::Prefab(std::string_view text) : mRoot(Json::Parse(text)) {
    NoteReferences(mRoot);
}

void Prefab::Link(const Finder& find) {
    // A finder may return null. The entry then stays empty, and Require goes on to AssetLookup.
    for (auto& [reference, asset] : mReferences) asset = find(reference.first, reference.second);
}

std::shared_ptr<Asset> Prefab::Require(const std::string& assetName, AssetType type) const {
    const auto linked = mReferences.find({assetName, type});
    // A linked asset that has been destroyed since counts as missing.
    if (linked != mReferences.end() && Exists(linked->second)) return linked->second;
    return AssetLookup::Require(assetName, type);
}

std::shared_ptr<SceneObject> Prefab::Instantiate(Transform* parent) const {
    const auto root = SceneObject::Create(TextAt(mRoot, "name"), parent);
    // Switched off before the first component is added, so that none runs with half of its fields
    // or without its siblings.
    root->SetActive(false);
    try {
        Fill(*root, mRoot);
    } catch (const Error& error) {
        root->Destroy();
        throw Error("prefab {}: {}", name, error.what());
    }
    root->SetActive(StartsActive(mRoot));
    return root;
}

void Prefab::NoteReferences(const Value& description) {
    Within(TextAt(description, "name"), [&] {
        for (const Value& component : ListAt(description, "components")) {
            TextAt(component, "type");
            for (const auto& [key, type] : kReferenceKeys) {
                // Indexing alone creates the entry, with a null asset for Link to fill. A texture
                // that ten components name is one entry and is asked for once.
                if (component.Has(key)) mReferences[{TextAt(component, key), type}];
            }
        }
        for (const Value& child : ListAt(description, "children")) NoteReferences(child);
    });
}

// Components are added in the order listed, and before the children exist, so a reader cannot look
// for a child object.
void Prefab::Fill(SceneObject& object, const Value& description) const {
    Within(TextAt(description, "name"), [&] {
        ReadPlace(object, {description, *this});
        for (const Value& component : ListAt(description, "components")) {
            const std::string type = TextAt(component, "type");
            Within(type, [&] { ComponentTypes::Add(object, type, {component, *this}); });
        }
        for (const Value& childDescription : ListAt(description, "children")) {
            const auto child = SceneObject::Create(TextAt(childDescription, "name"), &object.GetTransform());
            // The child's own flag can be set before it is filled, because the root above it is
            // still inactive.
            child->SetActive(StartsActive(childDescription));
            Fill(*child, childDescription);
        }
    });
}

}  // namespace felt::engine
