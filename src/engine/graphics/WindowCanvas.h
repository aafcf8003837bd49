#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/graphics/Canvas.h"
#include "engine/graphics/MemoryCanvas.h"
#include "engine/system/Device.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace felt::engine {

// Draws into a window, with the graphics card where there is one. The window must outlive it.
class WindowCanvas final : public Canvas {
public:
    // Throws when the window cannot be drawn into.
    explicit WindowCanvas(SDL_Window* window);

    Vec2 Size() const override;
    void DrawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                       Blend blend = Blend::Normal) override;

    // Shows one frame: whatever `paint` draws on black.
    void Show(void (*paint)(Canvas&));

    Device::GraphicsInfo Describe() const;

    // How many textures have gone to the graphics card; the frames that are drawn in memory do not count.
    int Uploads() const { return mUploads; }

private:
    SDL_Texture* Upload(const Texture& texture);
    void ShowDrawnInMemory(void (*paint)(Canvas&));

    std::shared_ptr<SDL_Renderer> mRenderer;
    // Without the card's blending a frame is drawn here, then copied through a texture that lasts.
    std::optional<MemoryCanvas> mFrame;
    std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> mFrameTexture{nullptr, nullptr};
    bool mAccelerated = false;
    int mUploads = 0;
    std::vector<Vertex> mVertices;
    std::vector<Pixel> mColors;
};

}  // namespace felt::engine
