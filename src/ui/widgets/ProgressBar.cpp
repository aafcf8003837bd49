/*
 * Sizes the child bar and writes the percentage from the ratio of value to maximum. Changes of
 * either go through Show, also at the steps of a tween, and Show calls OnResized with no growth to
 * set the bar's width.
 */
#include "ui/widgets/ProgressBar.h"

#include <algorithm>

#include "ui/widgets/TextField.h"

namespace felt::ui {

void ProgressBar::SetValue(float value) {
    Finite(value);
    StopTween();
    Show(value);
}

void ProgressBar::TweenValue(float value, float seconds) {
    StopTween();
    mTween = engine::Tween::To(mValue, Finite(value), seconds, Bind(this, &ProgressBar::Show));
    mTween->SetEase(engine::Ease::Linear).SetUnscaled(true);
}

void ProgressBar::SetMax(float max) {
    mMax = Finite(max);
    Show(mValue);
}

void ProgressBar::OnBuilt() {
    // Measured while the bar still has its full width. A bar of 190 in a whole of 200 gives 10, so
    // at a width of 300 and half the maximum the bar is (300 - 10) * 0.5 = 145.
    if (const auto bar = GetChild("bar")) mBarMargin = Size().x - bar->Size().x;
    Show(mValue);
}

void ProgressBar::OnResized(Vec2 growth) {
    Component::OnResized(growth);
    if (const auto bar = GetChild("bar")) bar->SetSize({(Size().x - mBarMargin) * Share(), bar->Size().y});
}

void ProgressBar::StopTween() {
    if (mTween) std::exchange(mTween, nullptr)->Kill();
}

float ProgressBar::Share() const {
    // A maximum of zero or less counts as empty, which also avoids the division.
    return mMax > 0 ? std::clamp(mValue / mMax, 0.f, 1.f) : 0;
}

void ProgressBar::Show(float value) {
    mValue = value;
    OnResized(Vec2(0));
    // Rounded down, so that 100% means done; the slack keeps 0.29 from reading as 28%.
    const int percent = static_cast<int>(Share() * 100 + 0.001f);
    if (const auto title = GetChild<TextField>("title")) title->SetText(fmt::format("{}%", percent));
}

}  // namespace felt::ui
