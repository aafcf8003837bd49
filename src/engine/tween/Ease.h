#pragma once

namespace felt::engine {

// Scripts pass these by number, so the order stays.
enum class Ease {
    Unset,  // the default curve, OutQuad
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    Flash,  // to the end, back, and to the end again; the other three ease each leg
    InFlash,
    OutFlash,
    InOutFlash,
};

// How far a value has come when the share `t` of the time has passed: exactly 0 at 0 and 1 at 1.
// A number that is no ease counts as Unset.
float Eased(Ease ease, float t);

}  // namespace felt::engine
