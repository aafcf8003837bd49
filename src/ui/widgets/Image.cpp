/*
 * Draws a texture over the widget's box, either stretched or scaled evenly.
 */
#include "ui/widgets/Image.h"

#include <algorithm>

namespace felt::ui {

void Image::Dispose() {
    texture = nullptr;
    Widget::Dispose();
}

void Image::Draw(const Brush& brush) {
    if (!Exists(texture)) return;
    const Vec2 own(texture->Width(), texture->Height());
    // The smaller ratio fits both sides: a 200 by 100 picture in a 100 by 100 box becomes 100 by
    // 50, 25 from the top.
    const Vec2 size = keepAspect ? own * std::min(Size().x / own.x, Size().y / own.y) : Size();
    const Vec2 corner = (Size() - size) / 2.f;
    brush.DrawPicture(*texture, {corner.x, corner.y, size.x, size.y}, color);
}

}  // namespace felt::ui
