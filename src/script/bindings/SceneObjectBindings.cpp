/*
 * Registers scene objects, components and transforms with the script state, together with the node
 * searches of the ComUtil table. A script names a component class by a ClassName argument, and the
 * helpers at the top test it at run time through `type.info->Includes`, where C++ callers would
 * use a template argument. The same GetComponent and AddComponent helpers serve the methods on
 * SceneObject and Component and the ComUtil functions. BindSceneObject is the entry point: it
 * registers Object, SceneObject and Component, then Transform, which names Component as its base,
 * and last the two halves of ComUtil.
 */
#include "core/NodeUtil.h"
#include "engine/scene/Scene.h"
#include "script/binding/Class.h"

namespace felt::script {
namespace {

using engine::Component;
using engine::SceneObject;
using engine::Transform;
using Components = std::vector<std::shared_ptr<Component>>;

// Works on its own copy of the list, because the parameter is taken by value, and keeps the order
// of the components that stay. The test dereferences every entry, so the list must hold no null
// pointers.
Components OfClass(Components components, ClassName type) {
    std::erase_if(components, [type](const auto& component) { return !type.info->Includes(*component); });
    return components;
}

// Returns the first match in visiting order, or null if the class includes no component of the
// object. The callback returns nothing and so cannot end the walk; `!first` keeps later matches
// from replacing the first. If the second and fourth components match, the second is returned.
std::shared_ptr<Component> GetComponent(SceneObject& object, ClassName type) {
    std::shared_ptr<Component> first;
    object.ForEachComponent([&](const auto& component) {
        if (!first && type.info->Includes(*component)) first = component;
    });
    return first;
}

Components GetComponentsInChildren(SceneObject& object, ClassName type) {
    // The template is asked for plain Component because the wanted class is known only at run
    // time; OfClass then drops what does not fit.
    return OfClass(object.GetComponentsInChildren<Component>(), type);
}

std::shared_ptr<Component> AddComponent(SceneObject& object, ClassName type) {
    // A class without an `addTo` function cannot be added from a script. Testing it first gives
    // the script an error with the class name instead of a call through an empty function.
    if (!type.info->addTo) throw Error("a script cannot add a {}", type.info->name);
    return type.info->addTo(object);
}

Transform& GetChild(const Transform& parent, size_t index) {
    // Indexes count from zero and `size_t` has no negative values, so one comparison covers the
    // range: with three children, 0 to 2 pass and 3 throws.
    if (index >= parent.Children().size()) throw Error("{} has no child {}", parent.Name(), index);
    return *parent.Children()[index];
}

void BindObject(ScriptState& vm) {
    Class<Object>(vm, "Object")
        .Function("Exists", [](const Value& value) { return Exists(value.AsObject()); })
        .Function("Is", [](const Value& value, ClassName type) {
            const auto object = value.AsObject();
            // The null test must come first, since Includes gets the dereferenced object. A value
            // that yields no object answers false.
            return object && type.info->Includes(*object);
        });
}

void BindTransform(ScriptState& vm) {
    // World position can be assigned, but world rotation and scale have no setter here, so scripts
    // change those through the local values. A member pointer carries no default arguments:
    // `Defaults(true)` supplies the last argument of SetParent for scripts, while the `parent`
    // setter uses a lambda to call it with the new parent alone.
    Class<Transform, Component>(vm, "Transform")
        .Field("localPosition", &Transform::localPosition)
        .Field("localRotation", &Transform::localRotation)
        .Field("localScale", &Transform::localScale)
        .Property("localEulerAngles", &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles)
        .Property("position", &Transform::WorldPosition, &Transform::SetWorldPosition)
        .Property("rotation", &Transform::WorldRotation)
        .Property("scale", &Transform::WorldScale)
        .Property("parent", &Transform::Parent, [](Transform& self, Transform* to) { self.SetParent(to); })
        .Property("children", &Transform::Children)
        .Property("childCount", [](Transform& self) { return self.Children().size(); })
        .Method("GetChild", GetChild)
        .Method("SetParent", &Transform::SetParent, Defaults(true))
        .Method("Find", &Transform::Find);
}

// ComUtil's templates, with the component's class as the last argument.
void BindComponentSearch(ScriptState& vm) {
    Table(vm, "ComUtil")
        .Function("CreateOrGetComponent",
                  [](SceneObject* target, ClassName type) {
                      const auto component = target ? GetComponent(*target, type) : nullptr;
                      // Three cases meet here: a null target returns null, a component that is
                      // already there is returned as it is, and otherwise a new one is added. The
                      // last case can throw, as AddComponent does for classes that scripts may not
                      // add.
                      return target && !component ? AddComponent(*target, type) : component;
                  })
        .Function("FindComponentInChild",
                  [](Transform* tan, const std::string& name, ClassName type) {
                      const auto node = ComUtil::FindTransformInChild(tan, name);
                      // The component is looked up on the one node the search returned. Null
                      // therefore means either that no node was found or that this node lacks the
                      // component; the search does not go on to another node of the same name.
                      return node ? GetComponent(node->Owner(), type) : nullptr;
                  })
        .Function("GetComponentByLocalPath",
                  [](SceneObject* go, const std::string& path, ClassName type) {
                      const auto object = ComUtil::FindObjectByLocalPath(go, path);
                      return object ? GetComponent(*object, type) : nullptr;
                  })
        .Function("FindAllComponentsUnderRoot", [](Transform& root, ClassName type) {
            Components found;
            for (const auto& node : ComUtil::NodesChildrenFirst(root)) {
                // Adds at most one component per node, in the order the nodes are visited, so a
                // node with two matches contributes its first. GetComponentsInChildren differs in
                // this, as it filters the full list.
                if (auto component = GetComponent(node->Owner(), type)) found.push_back(std::move(component));
            }
            return found;
        });
}

void BindNodeSearch(ScriptState& vm) {
    using ComUtil::FindTransformInChild;
    // Continues the table that BindComponentSearch also fills; the two sets of names do not
    // overlap. FindTransformInChild is registered twice under one name, and Pick selects the C++
    // overload by its parameter types, one for a single name and one for a NameList.
    Table(vm, "ComUtil")
        .Function("FindTransformInChild", Pick<Transform*, const std::string&, bool>(FindTransformInChild),
                  Defaults(false))
        .Function("FindTransformInChild",
                  Pick<Transform*, const ComUtil::NameList&, bool>(FindTransformInChild), Defaults(false))
        .Function("FindTransformInChildSort", &ComUtil::FindTransformInChildSort, Defaults(false))
        .Function("FindObjectByLocalPath", &ComUtil::FindObjectByLocalPath)
        .Function("FindTransformNameAll", &ComUtil::FindTransformNameAll)
        .Function("FindTransformAllActiveChild", &ComUtil::FindTransformAllActiveChild)
        .Function("GetTransformInChilds", &ComUtil::GetTransformInChilds)
        .Function("SortRoutePoint", &ComUtil::SortRoutePoint)
        .Function("SortRoutePointWithTag", &ComUtil::SortRoutePointWithTag)
        .Function("SortRoutePointExcludeTag", &ComUtil::SortRoutePointExcludeTag)
        .Function("GetOneListStr", &ComUtil::GetOneListStr)
        .Function("GetOneListTran", &ComUtil::GetOneListTran)
        .Function("AddObjectToZeroPos", &ComUtil::AddObjectToZeroPos)
        .Function("AddObjectTo", &ComUtil::AddObjectTo)
        .Function("GetLayer", &ComUtil::GetLayer)
        .Function("SetObjLayer", &ComUtil::SetObjLayer);
}

}  // namespace

void BindSceneObject(ScriptState& vm) {
    BindObject(vm);

    Class<SceneObject>(vm, "SceneObject")
        .Function("New", &SceneObject::Create)
        .Function("Find", &engine::Scene::Find)
        .Function("LayerByName", &engine::LayerByName)
        .Field("name", &SceneObject::name)
        .Field("tag", &SceneObject::tag)
        .Field("layer", &SceneObject::layer)
        .Property("transform", &SceneObject::GetTransform)
        .Property("activeSelf", &SceneObject::IsActiveSelf)
        .Property("activeInHierarchy", &SceneObject::IsActiveInHierarchy)
        .Method("SetActive", &SceneObject::SetActive)
        .Method("AddComponent", AddComponent)
        .Method("GetComponent", GetComponent)
        .Method("GetComponentsInChildren", GetComponentsInChildren)
        .Method("Destroy", &SceneObject::Destroy);

    // A component shows its owner's name as its own. GetComponent also goes to the owner, so a
    // script can reach a sibling component without fetching the scene object first.
    Class<Component>(vm, "Component")
        .Property("sceneObject", &Component::Owner)
        .Property("transform", &Component::GetTransform)
        .Property("name", [](Component& self) { return self.Owner().name; })
        .Property("enabled", &Component::IsEnabled, &Component::SetEnabled)
        .Property("isActiveAndEnabled", &Component::IsActiveAndEnabled)
        .Method("GetComponent",
                [](Component& self, ClassName type) { return GetComponent(self.Owner(), type); })
        .Method("StartRoutine", &Component::StartRoutine)
        .Method("Destroy", &Component::Destroy);

    BindTransform(vm);
    BindComponentSearch(vm);
    BindNodeSearch(vm);
}

}  // namespace felt::script
