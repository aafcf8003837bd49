/*
 * Holds the screen's size and its painters, with or without a window. Once a window is open, the
 * Input phase polls SDL events and passes them to Input, Application or the resize listeners, and
 * the Draw phase shows a frame through Paint. Capture sends the same painters to a canvas in
 * memory, so it needs no window. The Shutdown phase closes whatever had been opened.
 */
#include "engine/graphics/Display.h"

#include <SDL.h>

#include <array>
#include <optional>

#include "base/Error.h"
#include "base/LogStream.h"
#include "base/StableList.h"
#include "engine/frame/FrameLoop.h"
#include "engine/graphics/MemoryCanvas.h"
#include "engine/graphics/WindowCanvas.h"
#include "engine/input/Input.h"
#include "engine/system/Application.h"

namespace felt::engine::Display {
namespace {

constexpr int kLeastWidth = 320, kLeastHeight = 180;

constexpr std::pair<SDL_Keycode, Input::Key> kKeys[] = {
    {SDLK_ESCAPE, Input::Key::Escape}, {SDLK_AC_BACK, Input::Key::Escape}, {SDLK_RETURN, Input::Key::Return},
    {SDLK_LEFT, Input::Key::Left},     {SDLK_RIGHT, Input::Key::Right},    {SDLK_UP, Input::Key::Up},
    {SDLK_DOWN, Input::Key::Down},
};

int sWidth = 1280;
int sHeight = 720;
StableList<Delegate<void()>> sResizeListeners;
// One list for each layer. Paint goes through them by index, so the order of the enumerators is
// the order of drawing, and Overlay has to stay last.
std::array<StableList<Painter>, static_cast<size_t>(Layer::Overlay) + 1> sPainters;
SDL_Window* sWindow = nullptr;
std::optional<WindowCanvas> sCanvas;

void Resized(int width, int height) {
    // SetSize comes through here before it resizes the window, so the event that SDL then sends
    // with the same size ends here and the listeners are not called twice.
    if (width == sWidth && height == sHeight) return;
    // Throws before anything is stored, so a refused size leaves the old one in place.
    Texture::CheckedArea(width, height);
    sWidth = width;
    sHeight = height;
    sResizeListeners.ForEach([](const auto& listener) { Guarded(listener); });
}

void HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            return Resized(event.data1, event.data2);
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
            return Application::SetFocused(event.event == SDL_WINDOWEVENT_FOCUS_GAINED);
        case SDL_WINDOWEVENT_MINIMIZED:
            return Application::SetPaused(true);
        case SDL_WINDOWEVENT_RESTORED:
        // A minimised window can come back maximised, which has to end the pause as well.
        case SDL_WINDOWEVENT_MAXIMIZED:
            return Application::SetPaused(false);
    }
}

void HandleEvent(const SDL_Event& event) {
    using Kind = Input::PointerEvent::Kind;
    switch (event.type) {
        case SDL_QUIT:
            return Application::Quit();
        case SDL_WINDOWEVENT:
            return HandleWindowEvent(event.window);
        case SDL_MOUSEMOTION:
            return Input::Send({Kind::Move, Vec2(event.motion.x, event.motion.y)});
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return Input::Send({event.button.state == SDL_PRESSED ? Kind::Down : Kind::Up,
                                Vec2(event.button.x, event.button.y)});
        case SDL_MOUSEWHEEL:
            // The scroll is reported at the last pointer position that Input knows, with the
            // wheel's movement beside it.
            return Input::Send({Kind::Scroll, Input::PointerPosition(), Vec2(event.wheel.x, event.wheel.y)});
        case SDL_KEYDOWN:
            for (const auto& [code, key] : kKeys) {
                // A key that is held down sends repeats, which are skipped: one press counts once.
                if (code == event.key.keysym.sym && !event.key.repeat) Input::Press(key);
            }
    }
}

void PollEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) HandleEvent(event);
}

void ShowFrame() {
    Application::KeepsScreenAwake() ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    // Nothing is painted for a minimised window, though the rest of the frame still runs.
    if (!(SDL_GetWindowFlags(sWindow) & SDL_WINDOW_MINIMIZED)) sCanvas->Show(Paint);
}

void CloseWindow() {
    // The canvas was made for the window, so it goes first. Either may be absent if opening failed
    // half-way.
    sCanvas.reset();
    if (sWindow) SDL_DestroyWindow(std::exchange(sWindow, nullptr));
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void StartVideo() {
    // Otherwise SDL would catch the interrupt and terminate signals and turn them into quit
    // events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The click that brings the window to the front also arrives as a mouse event.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw Error("cannot open a window: {}", SDL_GetError());
    // Subscribed as soon as video is up and before the checks that can still throw, so that a
    // failed opening is also undone at shutdown.
    FrameLoop::Subscribe(FrameLoop::Phase::Shutdown, CloseWindow);

    // Without a display SDL falls back on a driver that shows nothing.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
        throw Error("cannot open a window: there is no display");
    }
}

}  // namespace

void OpenWindow() {
    if (sWindow) return;
    StartVideo();
    sWindow = SDL_CreateWindow("Felt", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, sWidth, sHeight,
                               SDL_WINDOW_RESIZABLE);
    if (!sWindow) throw Error("cannot open a window: {}", SDL_GetError());
    SDL_SetWindowMinimumSize(sWindow, kLeastWidth, kLeastHeight);
    Device::SetGraphics(sCanvas.emplace(sWindow).Describe());
    // These come last because ShowFrame uses both the window and the canvas unchecked.
    FrameLoop::Subscribe(FrameLoop::Phase::Input, PollEvents);
    FrameLoop::Subscribe(FrameLoop::Phase::Draw, ShowFrame);
}

int Width() {
    return sWidth;
}

int Height() {
    return sHeight;
}

void SetSize(int width, int height) {
    Resized(width, height);
    if (sWindow) SDL_SetWindowSize(sWindow, width, height);
}

void SubscribeResize(Delegate<void()> listener) {
    sResizeListeners.Add(std::move(listener));
}

void AddPainter(Layer layer, Painter painter) {
    sPainters[static_cast<size_t>(layer)].Add(std::move(painter));
}

void RemovePainter(Layer layer, const Painter& painter) {
    sPainters[static_cast<size_t>(layer)].Remove(painter);
}

void Paint(Canvas& canvas) {
    for (auto& layer : sPainters) {
        // Each painter is guarded by itself, so one that fails does not keep the others from
        // drawing.
        layer.ForEach([&](const Painter& painter) { Guarded([&] { painter(canvas); }); });
    }
}

std::shared_ptr<Texture> Capture() {
    MemoryCanvas canvas(sWidth, sHeight);
    Paint(canvas);
    return std::move(canvas).ToTexture();
}

int TextureUploads() {
    return sCanvas ? sCanvas->Uploads() : 0;
}

}  // namespace felt::engine::Display
