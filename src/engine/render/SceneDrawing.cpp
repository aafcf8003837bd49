/*
 * Fills one shared DrawList with the renderers of a view, then draws it or asks it for the topmost
 * at a point. A renderer belongs to the nearest Embedding on or above its object, else to the main
 * camera, and drawing, picking and placement all follow that split. Each use resets the list, so
 * none may start while another is filling or reading it.
 */
#include "engine/render/SceneDrawing.h"

#include "engine/frame/FrameLoop.h"
#include "engine/graphics/Display.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Embedding.h"
#include "engine/scene/Scene.h"

namespace felt::engine::SceneDrawing {
namespace {

// Kept between frames for its memory.
DrawList sList;
bool sOnDisplay = false;

Renderer* AsShownRenderer(Component& component) {
    return component.IsActiveAndEnabled() ? dynamic_cast<Renderer*>(&component) : nullptr;
}

template <class Visit>
void ForEachBelow(SceneObject& object, const Visit& visit) {
    if (!object.IsActiveInHierarchy()) return;
    object.ForEachComponent([&visit](const auto& component) {
        if (Renderer* renderer = AsShownRenderer(*component)) visit(*renderer);
    });
    for (const auto& child : object.GetTransform().Children()) {
        // Only children are tested, because the root that the walk starts from may carry an
        // Embedding itself and must still be drawn.
        if (!child->Owner().GetComponent<Embedding>()) ForEachBelow(child->Owner(), visit);
    }
}

template <class Visit>
void ForEachOfCamera(const Visit& visit) {
    Scene::Notify([&visit](Component& component) {
        Renderer* renderer = AsShownRenderer(component);
        // Whatever sits below an Embedding is drawn by its owner, so showing it here too would
        // draw it twice.
        if (renderer && !EmbeddedRoot(renderer->Owner())) visit(*renderer);
    });
}

std::optional<Mat4> CameraView() {
    const auto camera = Camera::Main();
    return camera->IsActiveAndEnabled() ? std::optional(camera->WorldToScreen()) : std::nullopt;
}

void DrawCameraView(Canvas& canvas) {
    const auto view = CameraView();
    if (!view) return;
    sList.Reset(*view);
    ForEachOfCamera([](const Renderer& renderer) { sList.Add(renderer); });
    sList.Draw(canvas, {});
}

}  // namespace

void Draw(Canvas& canvas, SceneObject& root, const Mat4& worldToCanvas, Color tint) {
    if (!root.IsAlive()) return;
    sList.Reset(worldToCanvas);
    ForEachBelow(root, [](const Renderer& renderer) { sList.Add(renderer); });
    sList.Draw(canvas, tint);
}

std::optional<Mat4> WorldToScreen(const SceneObject& object) {
    if (!object.IsAlive()) return std::nullopt;
    const SceneObject* root = EmbeddedRoot(object);
    // The placement is asked anew on each call, so a moved or hidden embedding is followed at
    // once.
    return root ? root->GetComponent<Embedding>()->placement() : CameraView();
}

SceneObject* EmbeddedRoot(const SceneObject& object) {
    // The walk starts at the object itself and stops at the first Embedding, so with nested ones
    // the inner wins.
    for (const Transform* node = &object.GetTransform(); node; node = node->Parent()) {
        if (node->Owner().GetComponent<Embedding>()) return &node->Owner();
    }
    return nullptr;
}

bool Covers(const Renderer& renderer, Vec2 screenPoint) {
    const auto view = renderer.IsActiveAndEnabled() ? WorldToScreen(renderer.Owner()) : std::nullopt;
    if (!view) return false;
    sList.Reset(*view);
    // The list holds this renderer alone, so another one in front of it does not change the
    // answer.
    sList.Add(renderer);
    return sList.TopmostAt(screenPoint) != nullptr;
}

std::shared_ptr<Renderer> Pick(Vec2 screenPoint, SceneObject* root,
                               const std::function<bool(Renderer&)>& accept) {
    const auto view = root ? WorldToScreen(*root) : CameraView();
    if (!view) return nullptr;
    sList.Reset(*view);
    const auto add = [&accept](Renderer& renderer) {
        // Refused renderers never enter the list, so they cannot hide an accepted one behind them.
        // As the list is being filled, `accept` must not call Draw, Covers, Pick or
        // Renderer::HitTest.
        if (accept(renderer)) sList.Add(renderer);
    };
    root ? ForEachBelow(*root, add) : ForEachOfCamera(add);
    return Shared(const_cast<Renderer*>(sList.TopmostAt(screenPoint)));
}

void JoinDisplay() {
    if (std::exchange(sOnDisplay, true)) return;
    Display::AddPainter(Display::Layer::Scene, DrawCameraView);
    // Lowering the flag lets the first renderer created after a shutdown register the painter
    // again.
    FrameLoop::Subscribe(FrameLoop::Phase::Shutdown, [] { sOnDisplay = false; });
}

}  // namespace felt::engine::SceneDrawing
