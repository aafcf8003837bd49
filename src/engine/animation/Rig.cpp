/*
 * Reads bones, their rest pose and their animations from a description, and applies an animation
 * to a pose. Bones are read before animations, because channels keep the index of a bone and not
 * its name. The same index leads to a bone and to its rest pose, which a renderer relies on when
 * it walks both.
 */
#include "engine/animation/Rig.h"

#include <algorithm>
#include <cmath>

#include "base/Json.h"
#include "base/Within.h"

namespace felt::engine {
namespace {

// Serves both the rest pose in ReadBone and the curves in ReadClip, so a property added here can
// be set and animated alike.
constexpr std::pair<std::string_view, float BonePose::*> kProperties[] = {
    {"x", &BonePose::x},           {"y", &BonePose::y},           {"rotation", &BonePose::rotation},
    {"scaleX", &BonePose::scaleX}, {"scaleY", &BonePose::scaleY}, {"alpha", &BonePose::alpha},
    {"frame", &BonePose::frame}};

float BonePose::*PropertyNamed(std::string_view name) {
    for (const auto& [known, property] : kProperties) {
        if (known == name) return property;
    }
    throw Error("a bone has no such property");
}

}  // namespace

void Clip::Apply(float time, Pose& pose) const {
    for (const Channel& channel : channels) pose[channel.bone].*channel.property = channel.curve.At(time);
}

Rig::Rig(const Value& description, float scale) : scale(scale) {
    Json::FromValue(description["name"], name);
    for (const Value& bone : Within("bones", [&] { return description["bones"].AsList(); })) {
        // Counted from 1: while the first bone is read, an error speaks of bone 1.
        Within(fmt::format("bone {}", bones.size() + 1), [&] { ReadBone(bone); });
    }
    if (!description.Has("animations")) return;
    for (const auto& clip : description["animations"].AsMap()) {
        Within("animation " + clip.first, [&] { ReadClip(clip.first, clip.second); });
    }
}

const Clip* Rig::FindClip(std::string_view clipName) const {
    // The result points into `clips`, so it lasts only while the rig does and that list is left
    // alone.
    const auto found = std::ranges::find(clips, clipName, &Clip::name);
    return found == clips.end() ? nullptr : &*found;
}

void Rig::ReadBone(const Value& description) {
    Bone bone;
    bone.name = description["name"].AsText();
    // Looked up before this bone joins the list, so a parent has to be an earlier bone and no
    // cycle can arise.
    if (description.Has("parent")) bone.parent = static_cast<int>(BoneIndex(description["parent"].AsText()));
    Json::FromValue(description["images"], bone.images);
    if (description.Has("image")) bone.images = {description["image"].AsText()};
    Json::FromValue(description["pivotX"], bone.pivotX);
    Json::FromValue(description["pivotY"], bone.pivotY);
    bones.push_back(std::move(bone));

    BonePose& rest = restPose.emplace_back();
    for (const auto& [key, property] : kProperties) Json::FromValue(description[key], rest.*property);
}

void Rig::ReadClip(const std::string& clipName, const Value& description) {
    Clip clip{clipName, 0, {}};
    for (const auto& [boneName, curves] : description["bones"].AsMap()) {
        const size_t bone = BoneIndex(boneName);
        for (const auto& curve : curves.AsMap()) {
            Within(boneName + "." + curve.first, [&] {
                clip.channels.push_back({bone, PropertyNamed(curve.first), Curve(curve.second)});
            });
            // Curves that end at 1 and 1.5 s give 1.5, unless the description names a duration
            // below.
            clip.duration = std::max(clip.duration, clip.channels.back().curve.EndTime());
        }
    }
    Json::FromValue(description["duration"], clip.duration);
    if (clip.duration < 0 || std::isinf(clip.duration)) throw Error("it cannot last {} s", clip.duration);
    clips.push_back(std::move(clip));
}

size_t Rig::BoneIndex(std::string_view boneName) const {
    // Of two bones with one name, the first is found.
    const auto found = std::ranges::find(bones, boneName, &Bone::name);
    if (found == bones.end()) throw Error("no bone \"{}\" has been declared", boneName);
    return found - bones.begin();
}

}  // namespace felt::engine
