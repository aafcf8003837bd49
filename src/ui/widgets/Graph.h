#pragma once

#include <memory>

#include "ui/Widget.h"
#include "ui/widgets/Shape.h"
#include "ui/widgets/Wrapper.h"

namespace felt::ui {

// A shape, or a place where a scene object is shown. Only a shape takes the pointer.
class Graph : public Widget {
public:
    Shape shape;

    const std::shared_ptr<Wrapper>& NativeObject() const { return mWrapper; }
    // Takes it from any other graph, and disposes it with this one. The one before it is only let go.
    void SetNativeObject(std::shared_ptr<Wrapper> wrapper);

    void Dispose() override;

private:
    void Draw(const Brush& brush) override;
    Widget* Pick(Vec2 point) override;

    std::shared_ptr<Wrapper> mWrapper;
};

}  // namespace felt::ui
