#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/VertexStream.h"

namespace felt::engine {

// A flat picture in a rectangle centred on its object, measured in pixels at the object's own scale. By
// itself it stretches its material's texture over that rectangle.
class Graphic : public Renderer {
public:
    Vec2 size{100};
    Color color;

    // From its bottom left.
    Rect Area() const { return {-size.x / 2, -size.y / 2, size.x, size.y}; }

    // The mesh as the modifiers on this object leave it, until the next call.
    const VertexStream& BuildMesh() const;

    void Build(Triangles& out) const final;

protected:
    virtual void Populate(VertexStream& mesh) const;

    bool HasModifier() const;

private:
    mutable VertexStream mMesh;  // kept between frames for its memory
};

// Changes the mesh of the graphic on its object, whenever that is built.
class MeshModifier : public Component {
public:
    virtual void ModifyMesh(VertexStream& mesh) = 0;
};

}  // namespace felt::engine
