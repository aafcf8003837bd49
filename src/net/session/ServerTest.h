#pragma once

#include "engine/graphics/Canvas.h"
#include "engine/scene/Component.h"

namespace felt {

// For debugging: while it is enabled, a button that does nothing lies over the top left of the screen.
class ServerTest : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Paint(engine::Canvas& canvas);

    std::shared_ptr<engine::Texture> mLabel;
};

}  // namespace felt
