#pragma once

#include <functional>
#include <optional>

#include "engine/Math.h"
#include "engine/scene/Component.h"

namespace felt::engine {

// Takes its object and the descendants away from the camera: whoever adds it draws them, with
// SceneDrawing::Draw, and destroys it to give them back.
class Embedding final : public Component {
public:
    // From the world to screen pixels at this moment; nothing while the objects are not on the screen.
    using Placement = std::function<std::optional<Mat4>()>;

    explicit Embedding(Placement placement) : placement(std::move(placement)) {}

    const Placement placement;
};

}  // namespace felt::engine
