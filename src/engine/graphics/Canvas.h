#pragma once

#include <span>

#include "engine/Math.h"
#include "engine/graphics/Texture.h"

namespace felt::engine {

struct Vertex {
    Vec2 position{0};  // in pixels, from the canvas's top left
    Vec2 uv{0};        // from (0, 0) at the texture's top left to (1, 1)
    Color color;       // multiplies the texture
};

enum class Blend { Normal, Additive };

// Something to draw on: the window, or a picture in memory. Main thread only.
class Canvas {
public:
    virtual ~Canvas() = default;

    virtual Vec2 Size() const = 0;

    // Every three vertices are a triangle, drawn over those before it whichever way it faces. Without a
    // texture the colours alone are drawn. A triangle with a corner that is not a number is left out.
    virtual void DrawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                               Blend blend = Blend::Normal) = 0;

    // The corners go round the quad.
    void DrawQuad(const Texture* texture, const Vertex (&corners)[4], Blend blend = Blend::Normal) {
        const Vertex vertices[] = {corners[0], corners[1], corners[2], corners[2], corners[3], corners[0]};
        DrawTriangles(texture, vertices, blend);
    }

protected:
    static bool IsDrawable(std::span<const Vertex, 3> triangle) {
        constexpr float kFar = 1e7f;
        for (const Vertex& vertex : triangle) {
            const Vec2 reach = glm::abs(vertex.position) + glm::abs(vertex.uv);
            if (!(reach.x < kFar && reach.y < kFar)) return false;
        }
        return true;
    }
};

}  // namespace felt::engine
