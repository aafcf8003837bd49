#pragma once

#include <string>

#include "ui/Component.h"

namespace felt::ui {

// A component whose text field "title" and loader "icon" are set through it. Where the child is missing,
// the property is empty and setting it does nothing.
class Label : public Component {
public:
    std::string Title() const;
    void SetTitle(std::string title);

    std::string Icon() const;
    void SetIcon(std::string url);
};

}  // namespace felt::ui
