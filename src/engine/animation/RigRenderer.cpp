/*
 * Keeps a rig's current pose and turns it into textured quads. SetRig comes first, a subclass then
 * calls ShowPose when its playbacks have moved, and Build places the bones from whatever pose was
 * shown last. Until a rig is set, both ShowPose and Build do nothing.
 */
#include "engine/animation/RigRenderer.h"

#include <glm/ext/matrix_transform.hpp>

#include "base/LogStream.h"
#include "engine/scene/SceneObject.h"

namespace felt::engine {
namespace {

// The last call acts first on a point, so a bone is scaled, then turned about its pivot, then
// moved.
Mat4 Moved(Mat4 parent, const BonePose& pose) {
    parent = glm::translate(parent, Vec3(pose.x, pose.y, 0));
    parent = glm::rotate(parent, glm::radians(pose.rotation), Vec3(0, 0, 1));
    return glm::scale(parent, Vec3(pose.scaleX, pose.scaleY, 1));
}

}  // namespace

void RigRenderer::SetRig(std::shared_ptr<const Rig> rig, std::shared_ptr<const Atlas> atlas) {
    // Checked before anything changes, so a missing image leaves the old rig showing.
    for (const Rig::Bone& bone : rig->bones) {
        for (const std::string& image : bone.images) {
            if (!atlas->regions.contains(image)) {
                throw Error("the atlas has no region \"{}\" for the bone \"{}\"", image, bone.name);
            }
        }
    }
    // Old playbacks hold bone indices of the old rig and must not reach the new pose.
    ClearAnimations();
    mRig = std::move(rig);
    mAtlas = std::move(atlas);
    ShowPose({});
}

void RigRenderer::Build(Triangles& out) const {
    if (!mRig) return;
    const Placed root{glm::scale(GetTransform().LocalToWorld(), Vec3(mRig->scale)), 1};
    mPlaced.clear();
    for (size_t i = 0; i < mPose.size(); ++i) {
        const Rig::Bone& bone = mRig->bones[i];
        const BonePose& pose = mPose[i];
        const Placed& parent = bone.parent < 0 ? root : mPlaced[bone.parent];
        const Placed placed{Moved(parent.toWorld, pose), parent.alpha * glm::clamp(pose.alpha, 0.f, 1.f)};
        // Added even when nothing is drawn, since children take their place and alpha from here by
        // index.
        mPlaced.push_back(placed);

        // A fraction is cut off, so frame 1.9 shows image 1. Written as a negation, the test also
        // turns away a frame that is not a number.
        if (!(pose.frame >= 0 && pose.frame < bone.images.size() && placed.alpha > 0)) continue;
        const auto& [uv, size] = mAtlas->regions.at(bone.images[static_cast<size_t>(pose.frame)]);
        const Rect area{-bone.pivotX * size.x, -bone.pivotY * size.y, size.x, size.y};
        AddQuad(out, placed.toWorld, area, uv, {1, 1, 1, placed.alpha});
    }
}

std::shared_ptr<Playback> RigRenderer::NewPlayback(const std::string& name, int playTimes) const {
    if (HasAnimation(name)) {
        // Points at the clip but shares ownership of the whole rig, so the clip outlives a later
        // SetRig.
        return std::make_shared<Playback>(std::shared_ptr<const Clip>(mRig, mRig->FindClip(name)), playTimes);
    }
    LogStream::Error(fmt::format("{} has no animation \"{}\"", Owner().name, name));
    return nullptr;
}

void RigRenderer::ShowPose(std::span<const std::shared_ptr<Playback>> playbacks) {
    if (!mRig) return;
    mPose = mRig->restPose;
    for (const auto& playback : playbacks) {
        if (playback) playback->Apply(mPose);
    }
}

}  // namespace felt::engine
