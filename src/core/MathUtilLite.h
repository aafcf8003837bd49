#pragma once

#include <cstdint>
#include <span>

#include "base/DateTime.h"
#include "engine/Math.h"
#include "engine/render/Camera.h"

namespace felt::MathUtilLite {

inline const Vec3 AxisX{1, 0, 0};
inline const Vec3 AxisY{0, 1, 0};
inline const Vec3 AxisZ{0, 0, 1};
inline const Vec3 XYZ1{1, 1, 1};
inline const Vec2 AxisX2D{1, 0};
inline const Vec2 AxisY2D{0, 1};
constexpr float ONE_DIV_PI = 0.31830987f;
constexpr float COS_15 = 0.9659258f;
constexpr float COS_20 = 0.9396926f;
constexpr float COS_30 = 0.8660254f;
constexpr float COS_35 = 0.81915206f;
constexpr float COS_45 = 0.70710677f;
constexpr float COS_60 = 0.49999997f;
constexpr float COS_75 = 0.25881907f;
constexpr float EPSILON = 0.001f;

// Seconds since 1970 as local time.
DateTime TransToDateTime(uint32_t t);

// The squared distance.
float DistancePow(Vec3 a, Vec3 b);
float DistancePow(Vec2 a, Vec2 b);

// The Catmull-Rom point at `t`, where 0 is the second of the points and 1 the last but one. Throws with
// fewer than four.
Vec3 Interp(std::span<const Vec3> pts, float t);

// The slope of the line between the points in the xy plane, from -90 to 90 degrees.
float GetAngle(Vec3 form, Vec3 to);

// The horizontal axis that is nearest to `dir`.
Vec3 ApproximateDir(Vec3 dir);

// Scales `vec` to unit length, unless it has none, and returns the length that it had.
float Normalize(Vec3& vec);

// One step from `cur` toward `dest` that does not pass it: where it ends, and the way there.
Vec3 TryToMoveToPosWithSpeed(Vec3 dest, Vec3 cur, float speed, float time);
Vec3 OffsetToMoveToPosWithSpeed(Vec3 dest, Vec3 cur, float speed, float time);

// Equal to within 0.001, and to within 0.05.
bool IsEqualFloat(float a, float b);
bool IsEqualFloatRaw(float a, float b);

// Where the camera shows the point, with a depth of 0.
inline Vec3 ProjectToScreen(const engine::Camera& cam, Vec3 point) {
    return {Vec2(cam.WorldToScreenPoint(point)), 0};
}

}  // namespace felt::MathUtilLite
