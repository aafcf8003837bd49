/*
 * Finds the animation behaviour on an object and hands the request on to it. The skeleton calls
 * quietly do nothing when the object or its behaviour is missing, so the action isn't run in that
 * case, while the armature call logs an error.
 */
#include "presentation/animation/AnimationUtil.h"

#include "base/LogStream.h"
#include "presentation/animation/ArmatureAnimBehaviour.h"
#include "presentation/animation/SkeletonAnimBehaviour.h"

namespace felt::ComUtil {

using engine::Playback;
using engine::SceneObject;

std::shared_ptr<Playback> PlaySkeletonAni(const std::shared_ptr<SceneObject>& obj,
                                          const std::string& animName, bool loop,
                                          std::function<void()> action) {
    const auto behaviour = Exists(obj) ? obj->GetComponent<SkeletonAnimBehaviour>() : nullptr;
    return behaviour ? behaviour->PlayAnim(obj, animName, loop, std::move(action)) : nullptr;
}

void CompleteSkeletonAni(const std::shared_ptr<SceneObject>& obj, const std::shared_ptr<Playback>& en) {
    const auto behaviour = Exists(obj) ? obj->GetComponent<SkeletonAnimBehaviour>() : nullptr;
    // This leads to the behaviour's own completion handler, which runs the callback stored under
    // the entry's name. A null entry is ignored there.
    if (behaviour) behaviour->CompleteAnim(en);
}

void PlayArmatureAni(const std::shared_ptr<SceneObject>& obj, const std::string& animName, int playTimes,
                     std::function<void()> callback) {
    if (!Exists(obj)) return LogStream::Error("参数错误|obj=null");
    const auto behaviour = obj->GetComponent<ArmatureAnimBehaviour>();
    if (!behaviour) return LogStream::Error("没有添加组件|ArmatureAnimBehaviour");
    behaviour->PlayAnim(animName, playTimes, std::move(callback));
}

}  // namespace felt::ComUtil
