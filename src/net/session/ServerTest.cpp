/*
 * Draws a grey square with a centred label as an overlay; OnEnable renders the label once and
 * registers Paint, and OnDisable takes the same painter off again.
 */
#include "net/session/ServerTest.h"

#include "engine/graphics/Display.h"
#include "engine/text/TextLayout.h"

namespace felt {
namespace {

using namespace engine;

constexpr Vec2 kButtonSize(100, 100);
constexpr Color kButtonColor{0.25f, 0.25f, 0.25f, 1};
constexpr float kLabelSize = 14;

void DrawBox(Canvas& canvas, const Texture* texture, Vec2 origin, Vec2 size, Color color) {
    // Corners come from unit coordinates, so u and v serve both as the texture position and as the
    // share of the size added to the origin.
    const auto corner = [&](float u, float v) { return Vertex{origin + size * Vec2(u, v), {u, v}, color}; };
    canvas.DrawQuad(texture, {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)});
}

}  // namespace

void ServerTest::OnEnable() {
    mLabel = TextLayout({{"测试消息 100", {.size = kLabelSize}}}).Render().texture;
    Display::AddPainter(Display::Layer::Overlay, Bind(this, &ServerTest::Paint));
}

void ServerTest::OnDisable() {
    Display::RemovePainter(Display::Layer::Overlay, Bind(this, &ServerTest::Paint));
}

void ServerTest::Paint(Canvas& canvas) {
    DrawBox(canvas, nullptr, Vec2(0), kButtonSize, kButtonColor);
    if (!mLabel) return;
    const Vec2 size(mLabel->Width(), mLabel->Height());
    // Rounded down to whole pixels: a label of 80 by 17 in the 100 by 100 button starts at (10,
    // 41), not (10, 41.5).
    DrawBox(canvas, mLabel.get(), glm::floor((kButtonSize - size) / 2.f), size, {});
}

}  // namespace felt
