#pragma once

#include <memory>

#include "engine/graphics/Texture.h"

// Copying and resizing pictures. Both throw for a texture that is missing or destroyed. Main thread only.
namespace felt::ComUtil {

// A copy, scaled down when its longer side is above 1024 pixels.
std::shared_ptr<engine::Texture> duplicateTexture(const std::shared_ptr<engine::Texture>& source);

// Resizes `tex` in place and returns it; a side of zero becomes one. The rows are shared out among the
// processors, and the call returns when all are done.
std::shared_ptr<engine::Texture> ThreadedScale(const std::shared_ptr<engine::Texture>& tex, int newWidth,
                                               int newHeight, bool useBilinear);

}  // namespace felt::ComUtil
