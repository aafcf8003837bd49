#pragma once

#include <vector>

#include "engine/render/Graphic.h"

namespace felt {

// Colours the graphic on its object with a gradient, from the top or the left.
class GradientColor : public engine::MeshModifier {
public:
    // What the gradient spans: each quad (in a text, each glyph), all of them, or the graphic's rectangle.
    enum class GradientMode { Local = 0, GlobalTextArea = 1, GlobalFullRect = 2 };
    enum class GradientDirection { Vertical = 0, Horizontal = 1 };
    // How it combines with the graphic's own colour.
    enum class ColorMode { Override = 0, Additive = 1, Multiply = 2 };

    GradientMode gradientMode = GradientMode::Local;
    GradientDirection gradientDirection = GradientDirection::Vertical;
    ColorMode colorMode = ColorMode::Override;
    Color firstColor;
    Color secondColor{0, 0, 0, 1};
    bool useGraphicAlpha = true;

    // An area without extent in the gradient's direction takes the first colour.
    void ModifyMesh(engine::VertexStream& mesh) override;

    static Color CalculateColor(const Color& initialColor, const Color& newColor, ColorMode colorMode);

private:
    Rect GlobalArea() const;
    Color LocalColor(size_t vertex) const;
    Color GlobalColor(Vec2 position, const Rect& area) const;
    engine::Pixel Combine(engine::Pixel own, const Color& chosen) const;

    std::vector<engine::GraphicVertex> m_Verts;
};

}  // namespace felt
