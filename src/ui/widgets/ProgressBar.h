#pragma once

#include <memory>

#include "engine/tween/Tween.h"
#include "ui/Component.h"

namespace felt::ui {

// A component whose child "bar" is as much of its full width as the value is of the maximum. A text
// field "title" shows the percentage.
class ProgressBar : public Component {
public:
    float Value() const { return mValue; }
    // Ends a tween of the value.
    void SetValue(float value);

    // Runs evenly from the present value, on unscaled time.
    void TweenValue(float value, float seconds);

    float Max() const { return mMax; }
    void SetMax(float max);

    void OnBuilt() override;

private:
    void OnResized(Vec2 growth) override;
    void StopTween();
    float Share() const;
    void Show(float value);

    float mValue = 0;
    float mMax = 100;
    float mBarMargin = 0;  // by which the full bar is narrower than the whole
    std::shared_ptr<engine::Tween> mTween;
};

}  // namespace felt::ui
