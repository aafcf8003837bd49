#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Value.h"
#include "engine/animation/Curve.h"

namespace felt::engine {

// Where a bone is relative to its parent, and how its picture is tinted.
struct BonePose {
    float x = 0;
    float y = 0;
    float rotation = 0;  // degrees, anticlockwise
    float scaleX = 1;
    float scaleY = 1;
    float alpha = 1;  // passes on to the children
    float frame = 0;  // which of the bone's images shows
};

using Pose = std::vector<BonePose>;

// A named set of curves that move a rig's bones.
struct Clip {
    struct Channel {
        size_t bone;
        float BonePose::*property;
        Curve curve;
    };

    std::string name;
    float duration = 0;
    std::vector<Channel> channels;

    // Sets what it animates and leaves the rest.
    void Apply(float time, Pose& pose) const;
};

// Bones and their animations, as both armatures and skeletons have them. See docs/animation.md.
class Rig {
public:
    struct Bone {
        std::string name;
        int parent = -1;  // always an earlier bone
        std::vector<std::string> images;
        float pivotX = 0.5f;
        float pivotY = 0.5f;
    };

    // `scale` is the size of one of the file's pixels in the world. Throws, saying where, when malformed.
    Rig(const Value& description, float scale);

    // Null when there is none.
    const Clip* FindClip(std::string_view clipName) const;

    std::string name;
    float scale;
    std::vector<Bone> bones;
    Pose restPose;
    std::vector<Clip> clips;

private:
    void ReadBone(const Value& description);
    void ReadClip(const std::string& clipName, const Value& description);
    size_t BoneIndex(std::string_view boneName) const;
};

}  // namespace felt::engine
