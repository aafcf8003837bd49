#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/animation/Playback.h"
#include "engine/scene/SceneObject.h"

// Playing animations through the behaviour on an object. Main thread only.
namespace felt::ComUtil {

// Null for a missing object or one without a SkeletonAnimBehaviour.
std::shared_ptr<engine::Playback> PlaySkeletonAni(const std::shared_ptr<engine::SceneObject>& obj,
                                                  const std::string& animName, bool loop,
                                                  std::function<void()> action);
void CompleteSkeletonAni(const std::shared_ptr<engine::SceneObject>& obj,
                         const std::shared_ptr<engine::Playback>& en);

// Logs an error for a missing object or one without an ArmatureAnimBehaviour.
void PlayArmatureAni(const std::shared_ptr<engine::SceneObject>& obj, const std::string& animName,
                     int playTimes, std::function<void()> callback);

}  // namespace felt::ComUtil
