#pragma once

#include <memory>
#include <string>

#include "base/Delegate.h"
#include "base/StableList.h"
#include "engine/animation/RigRenderer.h"

namespace felt::engine {

class Armature;

class ArmatureEvent final : public Object {
public:
    std::shared_ptr<Armature> armature;
    std::shared_ptr<Playback> animationState;
};

// A rig that plays one animation at a time, a number of times. ArmatureFactory makes them.
class Armature final : public RigRenderer {
public:
    // After every round of an animation, and after its last.
    static constexpr const char* kLoopComplete = "loopComplete";
    static constexpr const char* kComplete = "complete";

    using Listener = Delegate<void(const std::string& type, const std::shared_ptr<ArmatureEvent>& event)>;

    // Replaces the running animation. 0 times is for ever, and a negative count is once. An unknown name
    // logs an error, changes nothing and gives null.
    std::shared_ptr<Playback> Play(const std::string& animation, int playTimes);

    // Keeps the pose, and raises no event.
    void Stop() { mState = nullptr; }
    bool IsPlaying() const { return mState && !mState->IsCompleted(); }

    // A listener added twice is called twice. A failure in one is logged. Another type throws.
    void AddEventListener(const std::string& type, Listener listener);
    void RemoveEventListener(const std::string& type, const Listener& listener);

    void OnFrame() override;
    void OnDestroy() override;

private:
    void ClearAnimations() override { Stop(); }
    StableList<Listener>& ListenersOf(const std::string& type);
    void Raise(const std::string& type, const std::shared_ptr<Playback>& state);

    std::shared_ptr<Playback> mState;
    StableList<Listener> mLoopListeners;
    StableList<Listener> mCompleteListeners;
};

}  // namespace felt::engine
