#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"

// Searching and rearranging the scene's node tree. A pointer may be null. Main thread only.
namespace felt::ComUtil {

using NodeList = engine::Transform::List;
using NameList = std::vector<std::string>;

// The object at a path below `go`, or in the whole scene without one. Null, with a warning, when there is
// none, and whenever `go` has no children.
std::shared_ptr<engine::SceneObject> FindObjectByLocalPath(engine::SceneObject* go,
                                                           const std::string& localPath);

// The nodes whose name is listed, children before their parent and `tan` itself last.
NodeList FindTransformInChild(engine::Transform* tan, const NameList& names, bool oneLevel = false);

// The first of them, or null. It always searches deep, as scripts have come to expect.
std::shared_ptr<engine::Transform> FindTransformInChild(engine::Transform* tan, const std::string& name,
                                                        bool oneLevel = false);

// The same nodes in the order of `names`.
NodeList FindTransformInChildSort(engine::Transform* tan, const NameList& names, bool oneLevel = false);

// Every node of that name from `tan` down, parents first.
NodeList FindTransformNameAll(engine::Transform& tan, const std::string& name);

NodeList FindTransformAllActiveChild(engine::Transform& tran);

// Appends the listed nodes to `trans`, parents first, and goes no deeper once it has as many as names.
void GetTransformInChilds(const NameList& listName, engine::Transform& tran, NodeList& trans);

// The children with that tag, or without it, in alphabetical order.
NodeList SortRoutePoint(engine::Transform& root, const std::string& tag, bool isExclude);
NodeList SortRoutePointWithTag(engine::Transform& root, const std::string& tag);
NodeList SortRoutePointExcludeTag(engine::Transform& root, const std::string& tag);

inline NameList GetOneListStr() {
    return {};
}

inline NodeList GetOneListTran() {
    return {};
}

// Re-parents, and resets the local pose.
void AddObjectToZeroPos(engine::Transform* transChild, engine::Transform* transParent);

// Re-parents so that the pose which was the child's in the world becomes its local one.
void AddObjectTo(engine::Transform* transChild, engine::Transform* transParent);

// -1 when no layer has that name.
int GetLayer(const std::string& name);

// For the object and everything below it. Throws when no layer has that name.
void SetObjLayer(const std::string& name, engine::SceneObject& obj);

// Every node from `root` down, children before their parent.
NodeList NodesChildrenFirst(engine::Transform& root);

template <class T>
std::shared_ptr<T> CreateOrGetComponent(engine::SceneObject* target) {
    if (!target) return nullptr;
    const auto component = target->GetComponent<T>();
    return component ? component : target->AddComponent<T>();
}

template <class T>
std::shared_ptr<T> FindComponentInChild(engine::Transform* tan, const std::string& name) {
    const auto node = FindTransformInChild(tan, name);
    return node ? node->Owner().GetComponent<T>() : nullptr;
}

template <class T>
std::shared_ptr<T> GetComponentByLocalPath(engine::SceneObject* go, const std::string& localPath) {
    const auto object = FindObjectByLocalPath(go, localPath);
    return object ? object->GetComponent<T>() : nullptr;
}

template <class T>
std::vector<std::shared_ptr<T>> FindAllComponentsUnderRoot(engine::Transform& root) {
    std::vector<std::shared_ptr<T>> found;
    for (const auto& node : NodesChildrenFirst(root)) {
        if (auto component = node->Owner().GetComponent<T>()) found.push_back(std::move(component));
    }
    return found;
}

}  // namespace felt::ComUtil
