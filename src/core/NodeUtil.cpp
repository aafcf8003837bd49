/*
 * Searches the scene's node tree by path, name or tag, and changes parents, poses and layers in
 * it. Collect flattens a subtree into a list, children first or parents first, and the searches
 * built on it strike out the nodes that do not match, leaving the tree as it was. The order of the
 * list matters, because the single-name lookup simply returns its front.
 */
#include "core/NodeUtil.h"

#include <algorithm>

#include "base/Error.h"
#include "base/Text.h"
#include "core/log/Log.h"
#include "engine/scene/Scene.h"

namespace felt::ComUtil {
namespace {

using engine::SceneObject;
using engine::Transform;

// The size of `names` when the node's name is not among them.
size_t IndexOfName(const Transform& node, const NameList& names) {
    return std::find(names.begin(), names.end(), node.Name()) - names.begin();
}

bool IsListed(const Transform& node, const NameList& names) {
    return IndexOfName(node, names) < names.size();
}

void Collect(Transform& node, bool parentFirst, NodeList& nodes) {
    if (parentFirst) nodes.push_back(Shared(&node));
    for (const auto& child : node.Children()) Collect(*child, parentFirst, nodes);
    if (!parentFirst) nodes.push_back(Shared(&node));
}

// As in a dictionary: letter case only breaks ties, lower case first.
bool IsAlphabeticallyBefore(const std::string& a, const std::string& b) {
    const int order = Text::ToLower(a).compare(Text::ToLower(b));
    // Lower case letters have the higher codes, so "ab" > "Ab" puts "ab" first; equal names give
    // false, as std::sort requires.
    return order != 0 ? order < 0 : a > b;
}

}  // namespace

NodeList NodesChildrenFirst(Transform& root) {
    NodeList nodes;
    Collect(root, false, nodes);
    return nodes;
}

std::shared_ptr<SceneObject> FindObjectByLocalPath(SceneObject* go, const std::string& localPath) {
    std::shared_ptr<SceneObject> found;
    if (!go) {
        found = engine::Scene::Find(localPath);
    } else if (!go->GetTransform().Children().empty()) {
        if (const Transform* node = go->GetTransform().Find(localPath)) found = Shared(&node->Owner());
    }
    if (!found) Log::LogWarningFormat("GetComponentByLocalPath Null={}", localPath);
    return found;
}

NodeList FindTransformInChild(Transform* tan, const NameList& names, bool oneLevel) {
    if (!tan) {
        Log::Error("ComUtil.FindTransformInChild -> tan Is Null");
        return {};
    }
    NodeList nodes = oneLevel ? tan->Children() : NodesChildrenFirst(*tan);
    // Added last to keep the order of the deep search, in which the start node also follows its
    // children.
    if (oneLevel) nodes.push_back(Shared(tan));
    std::erase_if(nodes, [&](const auto& node) { return !IsListed(*node, names); });
    return nodes;
}

std::shared_ptr<Transform> FindTransformInChild(Transform* tan, const std::string& name, bool /*oneLevel*/) {
    // In a children-first list a match inside a child comes before that child, and `tan` is
    // returned only when nothing below it matches.
    const NodeList nodes = FindTransformInChild(tan, NameList{name});
    return nodes.empty() ? nullptr : nodes.front();
}

NodeList FindTransformInChildSort(Transform* tan, const NameList& names, bool oneLevel) {
    NodeList nodes = FindTransformInChild(tan, names, oneLevel);
    // Stable, so that nodes of one name stay children first.
    std::stable_sort(nodes.begin(), nodes.end(), [&](const auto& a, const auto& b) {
        return IndexOfName(*a, names) < IndexOfName(*b, names);
    });
    return nodes;
}

NodeList FindTransformNameAll(Transform& tan, const std::string& name) {
    NodeList nodes;
    Collect(tan, true, nodes);
    std::erase_if(nodes, [&](const auto& node) { return node->Name() != name; });
    return nodes;
}

NodeList FindTransformAllActiveChild(Transform& tran) {
    NodeList nodes = tran.Children();
    std::erase_if(nodes, [](const auto& node) { return !node->Owner().IsActiveInHierarchy(); });
    return nodes;
}

void GetTransformInChilds(const NameList& listName, Transform& tran, NodeList& trans) {
    if (IsListed(tran, listName)) trans.push_back(Shared(&tran));
    // The count includes what the caller left in `trans`, and it stops the descent but not the
    // siblings: with 2 names and 3 matching leaves under an unlisted root, all 3 are appended, as
    // each is added before this test.
    if (trans.size() >= listName.size()) return;
    for (const auto& child : tran.Children()) GetTransformInChilds(listName, *child, trans);
}

NodeList SortRoutePoint(Transform& root, const std::string& tag, bool isExclude) {
    const NodeList& children = root.Children();
    NameList names;
    for (const auto& child : children) {
        if ((child->Owner().tag == tag) != isExclude) names.push_back(child->Name());
    }
    // Names compare as text, so "Point10" comes before "Point2".
    std::sort(names.begin(), names.end(), IsAlphabeticallyBefore);

    // Points go by name, so two children of one name give the first of them twice.
    NodeList points;
    for (const std::string& name : names) {
        // The search cannot fail, since each name was taken from these children, so its result is
        // used without a test.
        points.push_back(*std::find_if(children.begin(), children.end(),
                                       [&](const auto& child) { return child->Name() == name; }));
    }
    return points;
}

NodeList SortRoutePointWithTag(Transform& root, const std::string& tag) {
    return SortRoutePoint(root, tag, false);
}

NodeList SortRoutePointExcludeTag(Transform& root, const std::string& tag) {
    return SortRoutePoint(root, tag, true);
}

void AddObjectToZeroPos(Transform* transChild, Transform* transParent) {
    if (!transChild || !transParent) return;
    transChild->SetParent(transParent);
    // Set after SetParent, so the result does not depend on what re-parenting did to the local
    // pose.
    transChild->localPosition = Vec3(0);
    transChild->localRotation = Quat(1, 0, 0, 0);
    transChild->localScale = Vec3(1);
}

void AddObjectTo(Transform* transChild, Transform* transParent) {
    // Without the parent test a repeated call would fold the ancestors into the pose again.
    if (!transChild || !transParent || transChild->Parent() == transParent) return;
    transChild->SetParent(transParent);
    // Goes from the nearest ancestor up to the root. With a root parent at x = 10 and scale 2, a
    // local x of 3 becomes 10 + 2 * 3 = 16, and the scale doubles.
    for (const Transform* above = transParent; above; above = above->Parent()) {
        transChild->localPosition = above->localPosition + above->localScale * transChild->localPosition;
        transChild->localRotation = above->localRotation * transChild->localRotation;
        transChild->localScale *= above->localScale;
    }
}

int GetLayer(const std::string& name) {
    return engine::LayerByName(name);
}

void SetObjLayer(const std::string& name, SceneObject& obj) {
    const int layer = GetLayer(name);
    // Checked before the first node is touched, so an unknown name leaves the layers as they were.
    if (layer < 0) throw Error("there is no layer \"{}\"", name);
    for (const auto& node : NodesChildrenFirst(obj.GetTransform())) node->Owner().layer = layer;
}

}  // namespace felt::ComUtil
