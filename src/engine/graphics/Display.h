#pragma once

#include <memory>

#include "base/Delegate.h"
#include "engine/graphics/Canvas.h"

// The screen. With a window it is drawn at every frame; without one only when it is captured.
// Main thread only.
namespace felt::engine::Display {

// Opens the window, which from then on feeds Input and tells the application of focus, pause and quit.
// Throws when there is no display.
void OpenWindow();

// In pixels; 1280 by 720 at first.
int Width();
int Height();
inline Vec2 Size() {
    return Vec2(Width(), Height());
}

// Throws on a size that no texture can have.
void SetSize(int width, int height);

// Called at once whenever the size changes.
void SubscribeResize(Delegate<void()> listener);

// From back to front.
enum class Layer { Scene, Ui, Overlay };

// Draws its part of the screen. It may be called any number of times a frame, so it must not move
// anything on. A failure is logged.
using Painter = Delegate<void(Canvas&)>;

void AddPainter(Layer layer, Painter painter);
void RemovePainter(Layer layer, const Painter& painter);

// The screen as it is now, on any canvas or as a picture.
void Paint(Canvas& canvas);
std::shared_ptr<Texture> Capture();

// How many textures the window has sent to the graphics card.
int TextureUploads();

}  // namespace felt::engine::Display
