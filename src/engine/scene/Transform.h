#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/scene/Component.h"

namespace felt::engine {

// The node of a scene object: its pose relative to its parent, and its ordered children.
// x runs to the right, y upwards and z away from the viewer.
class Transform final : public Component {
public:
    using List = std::vector<std::shared_ptr<Transform>>;

    Vec3 localPosition{0};
    Quat localRotation{1, 0, 0, 0};
    Vec3 localScale{1};

    const std::string& Name() const;

    Transform* Parent() const { return mParent; }

    // Copy the list before walking it with anything that may re-parent or destroy.
    const List& Children() const { return mChildren; }

    // Becomes the last child of `parent`, or a root for null. Throws when that would close a loop.
    void SetParent(Transform* parent, bool keepWorldPose = true);

    // The node at a slash-separated path below this one, active or not; this node for an empty path.
    Transform* Find(std::string_view path);

    Mat4 LocalToWorld() const;
    Vec3 WorldPosition() const;
    Quat WorldRotation() const;
    // Exact only while no ancestor is both rotated and unevenly scaled.
    Vec3 WorldScale() const;
    void SetWorldPosition(Vec3 position);

    // In degrees, applied about z, then x, then y.
    Vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(Vec3 degrees);

    // An object cannot be without its node, so this destroys the object.
    void Destroy() override;

private:
    friend class SceneObject;

    void LeaveParent();
    int Height() const;

    Transform* mParent = nullptr;
    List mChildren;
};

}  // namespace felt::engine
