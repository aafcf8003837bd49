#pragma once

#include <memory>

#include "ui/Widget.h"

namespace felt::ui {

// A picture over the widget's box.
class Image : public Widget {
public:
    std::shared_ptr<engine::Texture> texture;  // nothing is drawn without one
    Color color;                               // multiplies the picture
    bool keepAspect = false;                   // as large as fits, in the middle of the box

    void Dispose() override;

private:
    void Draw(const Brush& brush) override;
};

}  // namespace felt::ui
