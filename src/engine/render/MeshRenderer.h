#pragma once

#include "engine/render/Renderer.h"

namespace felt::engine {

// Draws the mesh of the MeshFilter on its object.
class MeshRenderer final : public Renderer {
public:
    void Build(Triangles& out) const override;
    bool IsSolid() const override { return true; }
};

}  // namespace felt::engine
