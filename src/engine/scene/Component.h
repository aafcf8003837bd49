#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "base/Object.h"
#include "engine/frame/Routine.h"

namespace felt::engine {

class SceneObject;
class Transform;

// A piece of behaviour on a scene object, made by `SceneObject::AddComponent`. The engine calls the
// hooks of all components in the order of their creation, and logs a failure in any. Main thread only.
class Component : public Object {
public:
    // Known from OnCreate on, and also after the component is destroyed.
    SceneObject& Owner() const { return *mOwner; }
    Transform& GetTransform() const;

    bool IsEnabled() const { return mEnabled; }
    void SetEnabled(bool enabled);

    // Alive, enabled, and on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const { return mActive; }

    // Takes effect at once; the memory stays until the end of the frame.
    virtual void Destroy();

    // Runs `routine` to its first wait. It ends with this component at the latest.
    std::shared_ptr<RunningRoutine> StartRoutine(Routine routine);

    // Calls `action` after `delay` seconds of game time and then every `period` seconds.
    std::shared_ptr<RunningRoutine> InvokeRepeating(std::function<void()> action, float delay, float period);

    // Inside AddComponent, whether or not the object is active.
    virtual void OnCreate() {}
    // Whenever IsActiveAndEnabled changes, which includes creation and destruction.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    // These four run while IsActiveAndEnabled; OnFirstFrame comes once, before the others.
    virtual void OnFirstFrame() {}
    virtual void OnFixedStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    // These three run while the object is active.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnDestroy() {}

    // A message that names one of this component's methods. False when it has no such method.
    virtual bool OnMessage(std::string_view /*method*/, const std::string& /*text*/) { return false; }

private:
    friend class Scene;
    friend class SceneObject;

    void UpdateActive();
    void RunDestroyHooks();
    void Retire();

    std::shared_ptr<SceneObject> mOwner;  // the object lets go of its components when they are destroyed
    bool mEnabled = true;
    bool mActive = false;
    bool mStarted = false;
    bool mDestroying = false;
};

}  // namespace felt::engine
