#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "ui/widgets/Label.h"

namespace felt::ui {

// A label that darkens while it is pressed and sounds when it is clicked.
class Button : public Label {
public:
    Button() { opaque = true; }

    std::shared_ptr<engine::AudioClip> sound;

    bool IsPressed() const { return mPressed; }

private:
    void Draw(const Brush& brush) override;
    void OnPressed(bool pressed) override { mPressed = pressed; }
    void Click(const std::shared_ptr<EventContext>& context) override;

    bool mPressed = false;
};

}  // namespace felt::ui
