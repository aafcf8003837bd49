#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/SceneObject.h"

namespace felt::engine {

// All scene objects and their components, in the order of their creation. Main thread only.
class Scene {
public:
    // The first active object of that name, or at that slash-separated path. A path that begins with
    // a slash starts at a root.
    static std::shared_ptr<SceneObject> Find(std::string_view path);

    // Offers a message to the components of every active object of that name, and logs an error when
    // none of them has the method. The text is never logged.
    static void SendMessage(std::string_view objectName, std::string_view method, const std::string& text);

    // Calls `visit` for each component of an active object, logging failures.
    static void Notify(const std::function<void(Component&)>& visit);

    // For the frame loop.
    static void StartNewComponents();
    static void CallStarted(void (Component::*hook)());
    static void ReleaseDestroyed();
    static void DestroyAll();

private:
    friend class Component;
    friend class SceneObject;

    static void Add(std::shared_ptr<SceneObject> object);
    static void Add(std::shared_ptr<Component> component);
    static void Remove(const std::shared_ptr<SceneObject>& object);
    static void Remove(const std::shared_ptr<Component>& component);
};

}  // namespace felt::engine
