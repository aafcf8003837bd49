/*
 * Turns lists of triangles into SDL render calls and presents finished frames. Show clears the
 * window, lets paint draw and presents; paint draws straight through DrawTriangles if the renderer
 * accepted the custom blend mode, else into a MemoryCanvas whose pixels are then copied over in
 * one piece. DrawTriangles gets its texture from Upload, which makes the renderer's copy on first
 * use and keeps it in the Texture itself. Vertex colours and texture pixels are both premultiplied
 * before SDL gets them, and the blend modes count on that.
 */
#include "engine/graphics/WindowCanvas.h"

#include <SDL.h>

#include <algorithm>

#include "base/Error.h"
#include "base/LogStream.h"
#include "engine/graphics/MemoryCanvas.h"

namespace felt::engine {
namespace {

// The card works in premultiplied alpha, so that filtering leaves no dark rim around a shape.
Pixel Premultiplied(Pixel pixel) {
    // Adding 127 makes the integer division round to the nearest: 101 at alpha 128 gives (12928 +
    // 127) / 255 = 51. At alpha 255 a channel stays as it is.
    const auto scale = [&](uint8_t channel) { return static_cast<uint8_t>((channel * pixel.a + 127) / 255); };
    return {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
}

// The source factor is one because the colour already carries its alpha. The alpha factors zero
// and one leave the target's own alpha untouched.
SDL_BlendMode ModeOf(Blend blend) {
    const auto behind = blend == Blend::Normal ? SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA : SDL_BLENDFACTOR_ONE;
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, behind, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
}

}  // namespace

WindowCanvas::WindowCanvas(SDL_Window* window) {
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer) throw Error("cannot draw into the window: {}", SDL_GetError());
    // Shared rather than unique, so that the deleters of uploaded textures can watch it through a
    // weak pointer.
    mRenderer.reset(renderer, SDL_DestroyRenderer);
    // Not every SDL renderer supports composed blend modes. A refusal here sends every frame
    // through ShowDrawnInMemory.
    mAccelerated = SDL_SetRenderDrawBlendMode(renderer, ModeOf(Blend::Normal)) == 0;
}

Vec2 WindowCanvas::Size() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(mRenderer.get(), &width, &height);
    return Vec2(width, height);
}

void WindowCanvas::DrawTriangles(const Texture* texture, std::span<const Vertex> vertices, Blend blend) {
    SDL_Texture* uploaded = Exists(texture) ? Upload(*texture) : nullptr;
    // No texture means plain coloured triangles, but one that is given and has no uploaded copy
    // draws nothing.
    if (texture && !uploaded) return;

    mVertices.clear();
    mColors.clear();
    // One or two vertices left over at the end are ignored, and a triangle that is not drawable is
    // dropped whole.
    for (; vertices.size() >= 3; vertices = vertices.subspan(3)) {
        if (IsDrawable(vertices.first<3>())) {
            mVertices.insert(mVertices.end(), &vertices[0], &vertices[0] + 3);
        }
    }
    if (mVertices.empty()) return;
    for (Vertex& vertex : mVertices) {
        vertex.uv = glm::clamp(vertex.uv, 0.f, 1.f);
        // Runs parallel to mVertices, one entry for each vertex, since SDL takes the colours from
        // this array and not from the Vertex.
        mColors.push_back(Premultiplied(Pixel::From(vertex.color)));
    }

    // SDL uses the texture's mode for textured triangles and the renderer's for plain ones. Both
    // are set on each call, as the same texture may be drawn with either blend.
    if (uploaded) SDL_SetTextureBlendMode(uploaded, ModeOf(blend));
    SDL_SetRenderDrawBlendMode(mRenderer.get(), ModeOf(blend));
    SDL_RenderGeometryRaw(mRenderer.get(), uploaded, &mVertices[0].position.x, sizeof(Vertex),
                          reinterpret_cast<const SDL_Color*>(mColors.data()), sizeof(Pixel),
                          &mVertices[0].uv.x, sizeof(Vertex), static_cast<int>(mVertices.size()), nullptr, 0,
                          0);
}

void WindowCanvas::Show(void (*paint)(Canvas&)) {
    SDL_SetRenderDrawColor(mRenderer.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(mRenderer.get());
    if (mAccelerated) {
        paint(*this);
    } else {
        ShowDrawnInMemory(paint);
    }
    SDL_RenderPresent(mRenderer.get());
}

void WindowCanvas::ShowDrawnInMemory(void (*paint)(Canvas&)) {
    const int width = static_cast<int>(Size().x), height = static_cast<int>(Size().y);
    if (mFrame && mFrame->Size() == Size()) {
        mFrame->Clear();
    } else {
        mFrameTexture = {nullptr, nullptr};
        mFrame.emplace(width, height);
        mFrameTexture = {SDL_CreateTexture(mRenderer.get(), SDL_PIXELFORMAT_RGBA32,
                                           SDL_TEXTUREACCESS_STREAMING, width, height),
                         SDL_DestroyTexture};
        if (!mFrameTexture) throw Error("cannot draw into the window: {}", SDL_GetError());
        // The frame replaces what is in the window, so its alpha must not blend again.
        SDL_SetTextureBlendMode(mFrameTexture.get(), SDL_BLENDMODE_NONE);
    }
    paint(*mFrame);
    SDL_UpdateTexture(mFrameTexture.get(), nullptr, mFrame->Pixels().data(), width * 4);
    SDL_RenderCopy(mRenderer.get(), mFrameTexture.get(), nullptr, nullptr);
}

Device::GraphicsInfo WindowCanvas::Describe() const {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(mRenderer.get(), &info);
    return {.name = info.name, .vendor = SDL_GetCurrentVideoDriver()};
}

SDL_Texture* WindowCanvas::Upload(const Texture& texture) {
    // A failed upload is stored as a null pointer that still has an owner count of one. Testing
    // the pointer itself would retry it, and log it, on every draw.
    if (texture.mUploaded.use_count() > 0) return static_cast<SDL_Texture*>(texture.mUploaded.get());

    ++mUploads;
    SDL_Texture* uploaded = SDL_CreateTexture(mRenderer.get(), SDL_PIXELFORMAT_RGBA32,
                                              SDL_TEXTUREACCESS_STATIC, texture.Width(), texture.Height());
    // A failure is kept too, so that it is logged once. The renderer takes its textures with it.
    texture.mUploaded.reset(uploaded, [renderer = std::weak_ptr(mRenderer)](SDL_Texture* own) {
        // A Texture can outlive the canvas. Its SDL copy went with the renderer then, and
        // destroying it again would touch freed memory.
        if (own && !renderer.expired()) SDL_DestroyTexture(own);
    });
    if (!uploaded) {
        LogStream::Error(fmt::format("cannot draw the texture '{}': {}", texture.name, SDL_GetError()));
        return nullptr;
    }

    // Works on a copy, so that Pixels() still gives the colours without premultiplication.
    std::vector<Pixel> pixels(texture.Pixels().size());
    std::ranges::transform(texture.Pixels(), pixels.begin(), Premultiplied);
    SDL_UpdateTexture(uploaded, nullptr, pixels.data(), texture.Width() * 4);
    SDL_SetTextureScaleMode(uploaded, SDL_ScaleModeLinear);
    return uploaded;
}

}  // namespace felt::engine
