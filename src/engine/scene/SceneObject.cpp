/*
 * Creates, activates and destroys scene objects along with their components and children. Activity
 * in the hierarchy is cached: SetActive and Transform::SetParent both end in UpdateActive, which
 * works it out from the object's own flag and its parent and passes a change down. Destroy runs
 * the hooks of this object first, then destroys the children, and retires the components last.
 */
#include "engine/scene/SceneObject.h"

#include "base/Error.h"
#include "base/LogStream.h"
#include "engine/scene/Scene.h"

namespace felt::engine {

int LayerByName(std::string_view name) {
    if (name == "Default") return kDefaultLayer;
    if (name == "UI") return kUiLayer;
    return -1;
}

std::shared_ptr<SceneObject> SceneObject::Create(std::string name, Transform* parent) {
    auto object = std::make_shared<SceneObject>();
    object->name = std::move(name);
    // The transform comes before everything else because SetParent below needs it. The member is a
    // weak pointer, as the component list already holds the transform.
    object->mTransform = object->AddComponent<Transform>();
    Scene::Add(object);
    object->GetTransform().SetParent(parent, false);
    return object;
}

Transform& SceneObject::GetTransform() const {
    const auto transform = mTransform.lock();
    if (!transform) throw Error("the object {} has been destroyed", name);
    return *transform;
}

void SceneObject::SetActive(bool active) {
    mActiveSelf = active;
    UpdateActive();
}

void SceneObject::Destroy() {
    if (std::exchange(mDestroying, true)) return;
    const auto self = Shared(this);
    const auto transform = Shared(&GetTransform());

    mComponents.ForEach([](const auto& component) { component->RunDestroyHooks(); });
    while (!transform->Children().empty()) {
        // Reads the front anew in each round, since a destroyed child leaves the list and its
        // hooks may change the list further.
        const auto child = transform->Children().front();
        child->Owner().Destroy();
        // A child that is itself in the middle of its destruction has not left yet.
        if (child->Parent() == transform.get()) child->LeaveParent();
    }
    transform->LeaveParent();

    MarkDead();
    mActiveInHierarchy = false;
    mComponents.ForEach([](const auto& component) { component->Retire(); });
    Scene::Remove(self);
}

void SceneObject::Attach(const std::shared_ptr<Component>& component) {
    if (mDestroying) throw Error("the object {} has been destroyed", name);
    component->mOwner = Shared(this);
    mComponents.Add(component);
    Scene::Add(component);
    // The owner and both lists are set by now, so OnCreate can use Owner() and look up sibling
    // components. UpdateActive follows, which puts OnEnable after OnCreate.
    Guarded([&] { component->OnCreate(); });
    component->UpdateActive();
}

void SceneObject::ForEachComponentInChildren(
    const std::function<void(const std::shared_ptr<Component>&)>& visit) {
    if (!IsAlive()) return;
    mComponents.ForEach(visit);
    for (const auto& child : GetTransform().Children()) {
        // The object the walk starts from is visited even when it is inactive. Below it, a child
        // that is switched off hides its whole subtree.
        if (child->Owner().mActiveSelf) child->Owner().ForEachComponentInChildren(visit);
    }
}

void SceneObject::UpdateActive() {
    if (!IsAlive()) return;
    const auto transform = Shared(&GetTransform());
    const bool active =
        mActiveSelf && (!transform->Parent() || transform->Parent()->Owner().mActiveInHierarchy);
    if (active == mActiveInHierarchy) return;

    // Stored before the calls below, because components and children read this value to work out
    // their own.
    mActiveInHierarchy = active;
    mComponents.ForEach([](const auto& component) { component->UpdateActive(); });
    for (const auto& child : Transform::List(transform->Children())) child->Owner().UpdateActive();
}

}  // namespace felt::engine
