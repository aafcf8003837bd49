/*
 * Stateless helpers for vectors, paths and tolerant float comparison, in which a movement step is
 * speed times time and is cut short at the destination.
 */
#include "core/MathUtilLite.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

#include "base/Error.h"

namespace felt::MathUtilLite {

DateTime TransToDateTime(uint32_t t) {
    return DateTime::FromUnixSeconds(t);
}

float DistancePow(Vec3 a, Vec3 b) {
    return glm::dot(a - b, a - b);
}

float DistancePow(Vec2 a, Vec2 b) {
    return glm::dot(a - b, a - b);
}

Vec3 Interp(std::span<const Vec3> pts, float t) {
    if (pts.size() < 4) throw Error("a path needs at least 4 points");
    // With 5 points, t = 0.75 gives position 1.5: segment 1 and u = 0.5, between the third and
    // fourth points. At t = 1 the segment is held at 1 and u becomes 1, which lands on the fourth.
    const float position = (t > 0 ? std::min(t, 2.0f) : 0) * static_cast<float>(pts.size() - 3);
    const size_t segment = std::min(static_cast<size_t>(position), pts.size() - 4);
    const float u = position - static_cast<float>(segment);
    const Vec3 a = pts[segment], b = pts[segment + 1], c = pts[segment + 2], d = pts[segment + 3];
    return 0.5f * ((-a + 3.0f * b - 3.0f * c + d) * (u * u * u) +
                   (2.0f * a - 5.0f * b + 4.0f * c - d) * (u * u) + (c - a) * u + 2.0f * b);
}

float GetAngle(Vec3 form, Vec3 to) {
    const Vec2 way = to - form;
    // Level points return early, which avoids 0 / 0 when they coincide; a vertical line divides to
    // infinity and gives 90 or -90.
    return way.y == 0 ? 0 : glm::degrees(std::atan(way.y / way.x));
}

// Height is ignored, a tie goes to z, and a zero vector gives -AxisZ.
Vec3 ApproximateDir(Vec3 dir) {
    if (std::abs(dir.x) > std::abs(dir.z)) return dir.x > 0 ? AxisX : -AxisX;
    return dir.z > 0 ? AxisZ : -AxisZ;
}

float Normalize(Vec3& vec) {
    const float length = glm::length(vec);
    if (length > 0) vec /= length;
    return length;
}

Vec3 TryToMoveToPosWithSpeed(Vec3 dest, Vec3 cur, float speed, float time) {
    if (glm::distance(dest, cur) < speed * time) return dest;
    return cur + OffsetToMoveToPosWithSpeed(dest, cur, speed, time);
}

Vec3 OffsetToMoveToPosWithSpeed(Vec3 dest, Vec3 cur, float speed, float time) {
    Vec3 direction = dest - cur;
    // Normalize turns `direction` into a unit vector and returns the distance before either branch
    // is evaluated.
    return Normalize(direction) < speed * time ? dest - cur : direction * (speed * time);
}

bool IsEqualFloat(float a, float b) {
    return std::abs(a - b) < EPSILON;
}

bool IsEqualFloatRaw(float a, float b) {
    return std::abs(a - b) < 0.05f;
}

}  // namespace felt::MathUtilLite
