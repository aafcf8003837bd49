/*
 * Holds the process-wide lists of objects and components and walks them for lookups, messages and
 * frame hooks. Remove puts a reference into sDestroyed before it drops the one in the list, and
 * ReleaseDestroyed lets go of it later. A new component gets its frame hooks only after
 * StartNewComponents has marked it as started, because CallStarted skips the others.
 */
#include "engine/scene/Scene.h"

#include <fmt/core.h>

#include "base/LogStream.h"

namespace felt::engine {
namespace {

StableList<std::shared_ptr<SceneObject>> sObjects;
StableList<std::shared_ptr<Component>> sComponents;

// Keeps what was destroyed until the frame ends, so that no `this` further up the stack dangles.
std::vector<std::shared_ptr<Object>> sDestroyed;

}  // namespace

std::shared_ptr<SceneObject> Scene::Find(std::string_view path) {
    const bool fromRoot = path.starts_with('/');
    if (fromRoot) path.remove_prefix(1);
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);

    // For "/a/b/c", first is "a" and rest is "b/c", and only a root named "a" qualifies. The whole
    // path has to end at an active object, so an "a" without one lets the search go on to the next
    // "a".
    const auto start = sObjects.Find([&](const auto& object) {
        if (object->name != first || (fromRoot && object->GetTransform().Parent())) return false;
        const Transform* end = object->GetTransform().Find(rest);
        return end && end->Owner().IsActiveInHierarchy();
    });
    return start ? Shared(&start->GetTransform().Find(rest)->Owner()) : nullptr;
}

void Scene::SendMessage(std::string_view objectName, std::string_view method, const std::string& text) {
    bool received = false;
    Notify([&](Component& component) {
        if (component.Owner().name != objectName) return;
        // A handler that fails still counts as having received the message, since an error about a
        // missing method would be misleading.
        if (!Guarded([&] { received |= component.OnMessage(method, text); })) received = true;
    });
    if (!received) LogStream::Error(fmt::format("No object {} has a method {}", objectName, method));
}

void Scene::Notify(const std::function<void(Component&)>& visit) {
    sComponents.ForEach([&](const auto& component) {
        if (component->Owner().IsActiveInHierarchy()) Guarded([&] { visit(*component); });
    });
}

void Scene::StartNewComponents() {
    sComponents.ForEach([](const auto& component) {
        // An inactive component keeps its turn until it becomes active. The flag is set before the
        // hook runs, so a failing OnFirstFrame is not tried again.
        if (component->mActive && !std::exchange(component->mStarted, true)) {
            Guarded([&] { component->OnFirstFrame(); });
        }
    });
}

void Scene::CallStarted(void (Component::*hook)()) {
    sComponents.ForEach([hook](const auto& component) {
        if (component->mActive && component->mStarted) Guarded([&] { (component.get()->*hook)(); });
    });
}

// The list is swapped out before it is cleared, because a destructor that runs here may add to
// sDestroyed. The loop goes on until nothing new has arrived.
void Scene::ReleaseDestroyed() {
    while (!sDestroyed.empty()) std::exchange(sDestroyed, {}).clear();
}

// Repeats the walk because a destroy hook may create further objects.
void Scene::DestroyAll() {
    while (!sObjects.Empty()) sObjects.ForEach([](const auto& object) { object->Destroy(); });
    ReleaseDestroyed();
}

void Scene::Add(std::shared_ptr<SceneObject> object) {
    sObjects.Add(std::move(object));
}

void Scene::Add(std::shared_ptr<Component> component) {
    sComponents.Add(std::move(component));
}

void Scene::Remove(const std::shared_ptr<SceneObject>& object) {
    sDestroyed.push_back(object);
    sObjects.Remove(object);
}

void Scene::Remove(const std::shared_ptr<Component>& component) {
    sDestroyed.push_back(component);
    sComponents.Remove(component);
}

}  // namespace felt::engine
