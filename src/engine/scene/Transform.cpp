/*
 * Keeps the tree of transforms and converts poses between local and world space. Only local values
 * are stored; world values are worked out through the parents at each call, so nothing needs
 * refreshing when an ancestor moves. Children are held by shared pointers and the parent by a
 * plain one, so SetParent and LeaveParent change both sides of a link together.
 */
#include "engine/scene/Transform.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/euler_angles.hpp>

#include "base/Error.h"
#include "engine/scene/SceneObject.h"

namespace felt::engine {
namespace {

// Walks of the tree recurse, so a script must not be able to make it arbitrarily deep.
constexpr int kMaxDepth = 256;

// A scale of zero cannot be undone; zero is the finite answer.
Vec3 Divide(Vec3 value, Vec3 by) {
    for (int axis = 0; axis < 3; ++axis) value[axis] = by[axis] == 0 ? 0 : value[axis] / by[axis];
    return value;
}

// A null node stands for the world itself. The recursion starts at the root and undoes position,
// rotation and scale at each level, the reverse of the order in LocalToWorld. For an unrotated
// root at x = 10 with scale 2, a world x of 14 becomes (14 - 10) / 2 = 2.
Vec3 WorldToLocal(const Transform* node, Vec3 point) {
    if (!node) return point;
    const Vec3 offset = WorldToLocal(node->Parent(), point) - node->localPosition;
    return Divide(glm::conjugate(node->localRotation) * offset, node->localScale);
}

}  // namespace

const std::string& Transform::Name() const {
    return Owner().name;
}

void Transform::SetParent(Transform* parent, bool keepWorldPose) {
    if (parent == mParent) return;
    if (!IsAlive() || (parent && !parent->IsAlive())) {
        throw Error("a destroyed object has no place in the tree");
    }
    // Starts with the levels of this subtree and adds one for each node above its new place: a
    // subtree of 3 levels under a child of a root gives 3 + 2 = 5. These checks come before the
    // first change, so a throw leaves the tree as it was.
    int depth = Height();
    for (const Transform* above = parent; above; above = above->mParent, ++depth) {
        if (above == this) throw Error("{} cannot become a child of itself or of its own child", Name());
    }
    if (depth > kMaxDepth) throw Error("scene objects are nested deeper than {}", kMaxDepth);

    if (keepWorldPose) {
        // Has to run while mParent is still the old parent, which the world values depend on. The
        // three assignments do not disturb one another, as WorldRotation does not read the
        // position and WorldScale reads neither of the other two.
        localPosition = WorldToLocal(parent, WorldPosition());
        localRotation = parent ? glm::conjugate(parent->WorldRotation()) * WorldRotation() : WorldRotation();
        localScale = parent ? Divide(WorldScale(), parent->WorldScale()) : WorldScale();
    }
    LeaveParent();
    mParent = parent;
    if (parent) parent->mChildren.push_back(Shared(this));
    Owner().UpdateActive();
}

Transform* Transform::Find(std::string_view path) {
    if (path.empty()) return this;
    const size_t slash = path.find('/');
    for (const auto& child : mChildren) {
        // Siblings may share a name, so when the rest of the path fails below one of them, the
        // search goes on with the next.
        if (child->Name() != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child.get();
        if (Transform* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

Mat4 Transform::LocalToWorld() const {
    const Mat4 local =
        glm::scale(glm::translate(Mat4(1), localPosition) * glm::mat4_cast(localRotation), localScale);
    return mParent ? mParent->LocalToWorld() * local : local;
}

Vec3 Transform::WorldPosition() const {
    return Vec3(LocalToWorld()[3]);
}

Quat Transform::WorldRotation() const {
    return mParent ? mParent->WorldRotation() * localRotation : localRotation;
}

Vec3 Transform::WorldScale() const {
    return mParent ? mParent->WorldScale() * localScale : localScale;
}

void Transform::SetWorldPosition(Vec3 position) {
    localPosition = WorldToLocal(mParent, position);
}

Vec3 Transform::LocalEulerAngles() const {
    Vec3 radians{0};
    glm::extractEulerAngleYXZ(glm::mat4_cast(localRotation), radians.y, radians.x, radians.z);
    return glm::degrees(radians);
}

void Transform::SetLocalEulerAngles(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    localRotation = glm::quat_cast(glm::eulerAngleYXZ(radians.y, radians.x, radians.z));
}

void Transform::Destroy() {
    Owner().Destroy();
}

void Transform::LeaveParent() {
    if (mParent) std::erase(std::exchange(mParent, nullptr)->mChildren, Shared(this));
}

// Counts levels including this node, so a node without children has height 1.
int Transform::Height() const {
    int below = 0;
    for (const auto& child : mChildren) below = std::max(below, child->Height());
    return below + 1;
}

}  // namespace felt::engine
