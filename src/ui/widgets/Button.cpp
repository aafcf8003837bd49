/*
 * Draws the label at three quarters of its red, green and blue while pressed, with alpha
 * unchanged, and plays the sound before the label handles the click.
 */
#include "ui/widgets/Button.h"

#include "ui/Stage.h"

namespace felt::ui {

void Button::Draw(const Brush& brush) {
    constexpr Color kPressedTint{0.75f, 0.75f, 0.75f, 1};
    Label::Draw({brush.canvas, brush.toScreen, mPressed ? brush.tint * kPressedTint : brush.tint});
}

void Button::Click(const std::shared_ptr<EventContext>& context) {
    Stage::PlaySound(sound, Stage::buttonSoundVolumeScale);
    Label::Click(context);
}

}  // namespace felt::ui
