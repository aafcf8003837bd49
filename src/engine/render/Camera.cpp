/*
 * Keeps a list of the cameras in order of creation and converts between world and screen. Both
 * point conversions go through WorldToScreen, so they stay each other's inverse.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/quaternion.hpp>

#include "base/Error.h"
#include "engine/graphics/Display.h"
#include "engine/scene/SceneObject.h"

namespace felt::engine {
namespace {

// Plain pointers, valid because OnDestroy takes each one out.
std::vector<Camera*> sCameras;

}  // namespace

std::shared_ptr<Camera> Camera::Main() {
    if (!sCameras.empty()) return Shared(sCameras.front());
    const auto object = SceneObject::Create("Main Camera");
    object->GetTransform().localPosition.z = -10;
    return object->AddComponent<Camera>();
}

void Camera::SetOrthographicSize(float size) {
    // Written as a negation so that NaN is refused too.
    if (!(size > 0) || std::isinf(size)) throw Error("a camera cannot have the size {}", size);
    mSize = size;
}

Mat4 Camera::WorldToScreen() const {
    // At size 5 and a screen 1000 pixels high this is 1000 / 10 = 100 pixels per unit. The scale
    // below negates y, which grows downwards on the screen.
    const float pixelsPerUnit = Display::Size().y / (2 * mSize);
    const Mat4 viewToScreen = glm::scale(glm::translate(Mat4(1), Vec3(Display::Size() / 2.f, 0)),
                                         Vec3(pixelsPerUnit, -pixelsPerUnit, 1));
    const Transform& node = GetTransform();
    // The conjugate undoes the camera's rotation, after its position has been subtracted.
    return glm::translate(viewToScreen * glm::mat4_cast(glm::conjugate(node.WorldRotation())),
                          -node.WorldPosition());
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    return Vec3(WorldToScreen() * glm::vec4(point, 1));
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
    return Vec3(glm::inverse(WorldToScreen()) * glm::vec4(point, 1));
}

void Camera::OnCreate() {
    sCameras.push_back(this);
}

void Camera::OnDestroy() {
    std::erase(sCameras, this);
}

}  // namespace felt::engine
