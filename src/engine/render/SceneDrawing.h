#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"

// Puts renderers on a canvas, and finds them again at a point of the screen. Main thread only.
namespace felt::engine::SceneDrawing {

// Draws `root` and its descendants, except those in an Embedding of their own. The world has y upwards
// and the canvas downwards, so an upright `worldToCanvas` scales y by a negative number.
void Draw(Canvas& canvas, SceneObject& root, const Mat4& worldToCanvas, Color tint = {});

// How an object reaches the screen: by the nearest Embedding on or above it, else by the main camera.
// Nothing while neither shows it.
std::optional<Mat4> WorldToScreen(const SceneObject& object);

// The Embedding's object that `object` is drawn with; null when the camera draws it.
SceneObject* EmbeddedRoot(const SceneObject& object);

bool Covers(const Renderer& renderer, Vec2 screenPoint);

// The topmost renderer at that point for which `accept` holds, of those that are drawn with the
// embedded object `root`, or by the camera for null.
std::shared_ptr<Renderer> Pick(Vec2 screenPoint, SceneObject* root,
                               const std::function<bool(Renderer&)>& accept);

// Has the camera draw from now on; renderers call it.
void JoinDisplay();

}  // namespace felt::engine::SceneDrawing
