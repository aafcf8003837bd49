#pragma once

#include <memory>
#include <string>

#include "base/LogStream.h"
#include "presentation/animation/AnimationUtil.h"

namespace felt {

// For trying a skeleton's animations out: plays one once, and logs its start and its end.
class SkeletonAnimTest final : public engine::Component {
public:
    std::shared_ptr<engine::SceneObject> target;  // carries a SkeletonAnimBehaviour

    void PlayAnim(const std::string& animName) {
        LogStream::Message("--->>>PlayAnim Play|animName=" + animName);
        ComUtil::PlaySkeletonAni(target, animName, false, [animName] {
            LogStream::Message("--->>>PlayAnim Complete|animName=" + animName);
        });
    }
};

}  // namespace felt
