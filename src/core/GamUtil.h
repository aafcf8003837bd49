#pragma once

#include "engine/Math.h"

namespace felt::GamUtil {

inline const Vec2 CenterPivot{0.5f, 0.5f};

// Where a window's show animation starts.
inline const Vec2 UIStartScale{0.6f, 0.6f};

}  // namespace felt::GamUtil
