/*
 * Draws a shape with an optional wrapped scene object over it, and keeps the links between graph
 * and wrapper matched at both ends.
 */
#include "ui/widgets/Graph.h"

namespace felt::ui {

void Graph::SetNativeObject(std::shared_ptr<Wrapper> wrapper) {
    // The previous host must let go, or two graphs would hold one wrapper. Setting the same
    // wrapper again passes through here too, and the link is simply remade.
    if (const auto other = wrapper ? wrapper->mHost.lock() : nullptr) {
        static_cast<Graph&>(*other).mWrapper = nullptr;
    }
    if (mWrapper) mWrapper->mHost.reset();
    mWrapper = std::move(wrapper);
    if (mWrapper) mWrapper->mHost = Weak(this);
}

void Graph::Dispose() {
    const auto wrapper = std::exchange(mWrapper, nullptr);
    Widget::Dispose();
    if (wrapper) wrapper->Dispose();
}

void Graph::Draw(const Brush& brush) {
    shape.Draw(brush, Size());
    if (mWrapper) mWrapper->Draw(brush);
}

Widget* Graph::Pick(Vec2 point) {
    return shape.kind == Shape::Kind::None ? nullptr : Widget::Pick(point);
}

}  // namespace felt::ui
