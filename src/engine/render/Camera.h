#pragma once

#include <memory>

#include "engine/Math.h"
#include "engine/scene/Component.h"

namespace felt::engine {

// Looks along its object's z axis, without perspective and without a near or far limit. Screen points
// are pixels from the top left, with the distance from the camera's plane as z.
class Camera final : public Component {
public:
    // The camera that draws the scene, beneath the UI, while it is active and enabled: the oldest one.
    // When there is none, one is made at (0, 0, -10) on the object "Main Camera".
    static std::shared_ptr<Camera> Main();

    // Half the screen's height in world units. Setting throws unless it is positive.
    float OrthographicSize() const { return mSize; }
    void SetOrthographicSize(float size);

    Mat4 WorldToScreen() const;
    Vec3 WorldToScreenPoint(Vec3 point) const;
    Vec3 ScreenToWorldPoint(Vec3 point) const;

    void OnCreate() override;
    void OnDestroy() override;

private:
    float mSize = 5;
};

}  // namespace felt::engine
