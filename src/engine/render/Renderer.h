#pragma once

#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace felt::engine {

struct WorldVertex {
    Vec3 position{0};
    Vec2 uv{0};  // from (0, 0) at the texture's bottom left to (1, 1)
    Color color;
};

// Every three vertices are a triangle.
using Triangles = std::vector<WorldVertex>;

// Appends `area` of the plane z = 0, placed by `toWorld` and showing the part `uv` of the texture.
// Both rectangles are given from their bottom left.
void AddQuad(Triangles& out, const Mat4& toWorld, const Rect& area, const Rect& uv, Color color);

constexpr Rect kWholeTexture{0, 0, 1, 1};

// A component that shows something while it is active and enabled. Renderers are drawn by rising
// sorting order, and within one order from far to near.
class Renderer : public Component {
public:
    int sortingOrder = 0;

    // Never null. Each renderer starts with one of its own; setting none gives it a new one.
    const std::shared_ptr<Material>& GetMaterial() const { return mMaterial; }
    void SetMaterial(std::shared_ptr<Material> material);

    // Whether it draws over this pixel, counted from the screen's top left, in a window or not.
    bool HitTest(Vec2 screenPoint) const;

    // Appends what it shows now, and changes nothing.
    virtual void Build(Triangles& out) const = 0;

    virtual const Texture* GetTexture() const { return mMaterial->mainTexture.get(); }

    // A solid shows only the triangles that run clockwise as the viewer sees them, from far to near.
    // Any other renderer shows them all, in their order.
    virtual bool IsSolid() const { return false; }

    // A subclass that overrides this calls it.
    void OnCreate() override;

private:
    std::shared_ptr<Material> mMaterial = std::make_shared<Material>();
};

}  // namespace felt::engine
