#pragma once

#include <memory>
#include <vector>

#include "engine/input/Input.h"
#include "ui/Widget.h"

namespace felt::ui {

// Turns what the pointer does into presses and clicks on widgets.
class Pointer {
public:
    // `target` is the widget under the pointer, or null.
    void Handle(const engine::Input::PointerEvent& event, Widget* target);

private:
    using Chain = std::vector<std::shared_ptr<Widget>>;

    Chain Release();
    void Click(const Chain& pressed, Widget* target, Vec2 position);

    Chain mPressed;  // the widget that the pointer went down on, and then its ancestors
};

}  // namespace felt::ui
