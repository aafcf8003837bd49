#include "engine/animation/Armature.h"

#include "base/LogStream.h"
#include "engine/frame/Time.h"

namespace felt::engine {

std::shared_ptr<Playback> Armature::Play(const std::string& animation, int playTimes) {
    auto state = NewPlayback(animation, playTimes < 0 ? 1 : playTimes);
    if (!state) return nullptr;
    mState = state;
    ShowPose({&mState, 1});
    return state;
}

void Armature::AddEventListener(const std::string& type, Listener listener) {
    ListenersOf(type).Add(std::move(listener));
}

void Armature::RemoveEventListener(const std::string& type, const Listener& listener) {
    ListenersOf(type).Remove(listener);
}

void Armature::OnFrame() {
    if (!IsPlaying()) return;
    const auto state = mState;
    const bool roundEnded = state->Advance(Time::Delta() * timeScale);
    ShowPose({&state, 1});
    if (roundEnded) Raise(kLoopComplete, state);
    if (state->IsCompleted()) Raise(kComplete, state);
}

void Armature::OnDestroy() {
    mLoopListeners.Clear();
    mCompleteListeners.Clear();
}

StableList<Armature::Listener>& Armature::ListenersOf(const std::string& type) {
    if (type == kLoopComplete) return mLoopListeners;
    if (type == kComplete) return mCompleteListeners;
    throw Error("an armature has no event \"{}\"", type);
}

void Armature::Raise(const std::string& type, const std::shared_ptr<Playback>& state) {
    if (ListenersOf(type).Empty()) return;
    const auto event = std::make_shared<ArmatureEvent>();
    event->armature = Shared(this);
    event->animationState = state;
    ListenersOf(type).ForEach([&](const Listener& listener) { Guarded([&] { listener(type, event); }); });
}

}  // namespace felt::engine
