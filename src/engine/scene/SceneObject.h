#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/StableList.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace felt::engine {

constexpr int kDefaultLayer = 0;
constexpr int kUiLayer = 5;

// The number of the layer "Default" or "UI"; -1 for any other name.
int LayerByName(std::string_view name);

// A named node of the scene that carries components. The scene holds it until it is destroyed; there is
// one scene for the life of the process, so nothing needs marking to survive a load. Main thread only.
class SceneObject : public Object {
public:
    static std::shared_ptr<SceneObject> Create(std::string name, Transform* parent = nullptr);

    std::string name;
    std::string tag = "Untagged";
    int layer = kDefaultLayer;

    // Throws once the object is destroyed and nothing holds its node any more.
    Transform& GetTransform() const;

    bool IsActiveSelf() const { return mActiveSelf; }
    bool IsActiveInHierarchy() const { return mActiveInHierarchy; }
    void SetActive(bool active);

    // The component's OnCreate has run when this returns.
    template <class T, class... Args>
    std::shared_ptr<T> AddComponent(Args&&... args) {
        auto component = std::make_shared<T>(std::forward<Args>(args)...);
        Attach(component);
        return component;
    }

    // The first component of that class, or null.
    template <class T>
    std::shared_ptr<T> GetComponent() const {
        return std::dynamic_pointer_cast<T>(
            mComponents.Find([](const auto& component) { return dynamic_cast<T*>(component.get()); }));
    }

    // Every component of that class on this object and its active descendants, parents first.
    template <class T>
    std::vector<std::shared_ptr<T>> GetComponentsInChildren() {
        std::vector<std::shared_ptr<T>> found;
        ForEachComponentInChildren([&found](const std::shared_ptr<Component>& component) {
            if (auto match = std::dynamic_pointer_cast<T>(component)) found.push_back(std::move(match));
        });
        return found;
    }

    template <class Visit>
    void ForEachComponent(Visit visit) {
        mComponents.ForEach(visit);
    }

    // Destroys the components and the children at once; the memory stays until the end of the frame.
    // While the components' OnDestroy hooks run, all of them are still alive.
    void Destroy();

private:
    friend class Component;
    friend class Transform;

    void Attach(const std::shared_ptr<Component>& component);
    void ForEachComponentInChildren(const std::function<void(const std::shared_ptr<Component>&)>& visit);
    void UpdateActive();

    StableList<std::shared_ptr<Component>> mComponents;
    std::weak_ptr<Transform> mTransform;
    bool mActiveSelf = true;
    bool mActiveInHierarchy = true;
    bool mDestroying = false;
};

}  // namespace felt::engine
