#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Atlas.h"
#include "engine/animation/Playback.h"
#include "engine/render/Renderer.h"

namespace felt::engine {

// Draws a rig's bones in their order, each with its picture from the atlas. Without a rig it is empty.
class RigRenderer : public Renderer {
public:
    // Multiplies the game's time for this one's animations.
    float timeScale = 1;

    // Shows the rest pose. Throws when the atlas lacks one of the rig's images.
    void SetRig(std::shared_ptr<const Rig> rig, std::shared_ptr<const Atlas> atlas);

    bool HasAnimation(const std::string& name) const { return mRig && mRig->FindClip(name); }

    void Build(Triangles& out) const override;
    const Texture* GetTexture() const override { return mAtlas ? mAtlas->texture.get() : nullptr; }

protected:
    // Null, with an error line, when the rig has no such animation.
    std::shared_ptr<Playback> NewPlayback(const std::string& name, int playTimes) const;

    // The rest pose with these applied one after another; null ones are passed over.
    void ShowPose(std::span<const std::shared_ptr<Playback>> playbacks);

    virtual void ClearAnimations() = 0;

private:
    struct Placed {
        Mat4 toWorld;
        float alpha;
    };

    std::shared_ptr<const Rig> mRig;
    std::shared_ptr<const Atlas> mAtlas;
    Pose mPose;
    mutable std::vector<Placed> mPlaced;  // kept between frames for its memory
};

}  // namespace felt::engine
