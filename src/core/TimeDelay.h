#pragma once

#include <functional>
#include <memory>

#include "base/StableList.h"
#include "base/Value.h"
#include "engine/scene/Component.h"

namespace felt {

// Delay timers on the frame clock. Each fires in the first frame in which its delay has been exceeded.
class TimeDelay : public engine::Component, public SingleInstance<TimeDelay> {
public:
    using DelayCallback = std::function<void(const Value& obj)>;

    struct TimeDelayData {
        bool mLoop = false;
        bool mUnTimeScale = false;
        float mTimeToDelay = 0;
        float mTimeAccum = 0;
        bool isAccuming = false;
        Value obj;
        DelayCallback callback;

        // Arms the timer anew; it does not attach it.
        void StartCounting(float time, DelayCallback delayCallback);
    };

    // A timer that is armed and attached; null without a callback. Throws when there is no instance.
    static std::shared_ptr<TimeDelayData> Delay(float timeToDelay, DelayCallback delayCallback,
                                                bool loop = false, bool unTimeScale = false, Value obj = {});

    void AttachTimeDelay(const std::shared_ptr<TimeDelayData>& data);
    void DetachTimeDelay(const std::shared_ptr<TimeDelayData>& data) { timeDelayDatas.Remove(data); }

    // Destroys the instance, when there is one, and forgets it. A template only so that a static of this
    // name may stand beside the component's own Destroy, which it hides on this class.
    template <class = void>
    static void Destroy() {
        if (TimeDelay* instance = Instance()) {
            instance->engine::Component::Destroy();
        }
    }

    void OnCreate() override { SetInstance(); }
    void OnFrame() override;

private:
    void Fire(const std::shared_ptr<TimeDelayData>& timer);

    StableList<std::shared_ptr<TimeDelayData>> timeDelayDatas;
};

}  // namespace felt
