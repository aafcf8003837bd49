#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"

namespace felt {

// Gives the renderer on its object a sorting order, at its first frame.
class RWModifyMeshRender final : public engine::Component {
public:
    int sortingOrder = 0;

    void OnFirstFrame() override {
        if (const auto renderer = Owner().GetComponent<engine::Renderer>()) {
            renderer->sortingOrder = sortingOrder;
        }
    }
};

}  // namespace felt
