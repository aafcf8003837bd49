#pragma once

#include "engine/render/TrailRenderer.h"
#include "engine/scene/SceneObject.h"

namespace felt {

// Records the scale that an effect was made for. It scales nothing by itself.
class ParticleScaler final : public engine::Component {
public:
    float particleScale = 1;
    bool alsoScaleGameobject = true;
    float prevScale = 0;

    void OnFirstFrame() override { prevScale = particleScale; }

    // The trails on its object and the active descendants.
    void ScaleTrailRenderers(float factor) {
        for (const auto& trail : Owner().GetComponentsInChildren<engine::TrailRenderer>()) {
            trail->startWidth *= factor;
            trail->endWidth *= factor;
        }
    }
};

}  // namespace felt
