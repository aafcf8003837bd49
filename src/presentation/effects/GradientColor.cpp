/*
 * Recolours the vertices of a graphic's mesh along a gradient between two colours. ModifyMesh
 * copies the vertices to m_Verts, picks a colour for each by its place in its quad or by its
 * position in an area, blends that with the vertex's own colour and writes them back in the same
 * order.
 */
#include "presentation/effects/GradientColor.h"

#include <algorithm>

#include "engine/render/Quad.h"
#include "engine/scene/SceneObject.h"

namespace felt {

using engine::Pixel;

void GradientColor::ModifyMesh(engine::VertexStream& mesh) {
    if (!IsActiveAndEnabled() || mesh.Vertices().empty()) return;
    // Must be filled before GlobalArea, which reads it and starts from its first vertex; the test
    // above makes sure that there is one.
    m_Verts.assign(mesh.Vertices().begin(), mesh.Vertices().end());

    const bool isLocal = gradientMode == GradientMode::Local;
    const Rect area = isLocal ? Rect{} : GlobalArea();
    for (size_t i = 0; i < m_Verts.size(); ++i) {
        engine::GraphicVertex& vertex = m_Verts[i];
        vertex.color = Combine(vertex.color, isLocal ? LocalColor(i) : GlobalColor(vertex.position, area));
    }
    mesh.Clear();
    mesh.Add(m_Verts);
}

Color GradientColor::CalculateColor(const Color& initialColor, const Color& newColor, ColorMode colorMode) {
    if (colorMode == ColorMode::Additive) return initialColor + newColor;
    return colorMode == ColorMode::Multiply ? initialColor * newColor : newColor;
}

Rect GradientColor::GlobalArea() const {
    const auto graphic = Owner().GetComponent<engine::Graphic>();
    // Without a graphic, GlobalFullRect falls back to the bounds of the vertices.
    if (graphic && gradientMode == GradientMode::GlobalFullRect) return graphic->Area();

    Vec2 least = m_Verts.front().position;
    Vec2 most = least;
    for (const engine::GraphicVertex& vertex : m_Verts) {
        least = glm::min(least, vertex.position);
        most = glm::max(most, vertex.position);
    }
    return {least.x, least.y, most.x - least.x, most.y - least.y};
}

Color GradientColor::LocalColor(size_t vertex) const {
    // Goes by the index alone, so the vertices must come quad by quad in the order of
    // kQuadCorners.
    const Vec2 corner = engine::kQuadCorners[vertex % std::size(engine::kQuadCorners)];
    const bool isFirst = gradientDirection == GradientDirection::Vertical ? corner.y == 1 : corner.x == 0;
    return isFirst ? firstColor : secondColor;
}

Color GradientColor::GlobalColor(Vec2 position, const Rect& area) const {
    const bool isVertical = gradientDirection == GradientDirection::Vertical;
    const float extent = isVertical ? area.height : area.width;
    // Measured down from the top or in from the left. In an area with y 10 and height 40, a vertex
    // at y 40 is 10 along, so t is 0.25.
    const float along = isVertical ? area.y + area.height - position.y : position.x - area.x;
    // Vertices that stick out of the area take the colour of the nearer end.
    const float t = extent == 0 ? 0 : std::clamp(along / extent, 0.f, 1.f);
    return firstColor + (secondColor - firstColor) * t;
}

Pixel GradientColor::Combine(Pixel own, const Color& chosen) const {
    Pixel result = Pixel::From(CalculateColor(own.ToColor(), chosen, colorMode));
    // The product is worked out as int, so it cannot overflow: 128 * 128 / 255 gives 64.
    if (useGraphicAlpha) result.a = static_cast<uint8_t>(own.a * result.a / 255);
    return result;
}

}  // namespace felt
