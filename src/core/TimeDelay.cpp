/*
 * Runs delay timers: Delay arms and attaches one, OnFrame adds the frame's time to each armed
 * timer, and Fire calls back and then detaches it, or starts it over when it loops.
 */
#include "core/TimeDelay.h"

#include "base/Error.h"
#include "base/LogStream.h"
#include "engine/frame/Time.h"

namespace felt {

void TimeDelay::TimeDelayData::StartCounting(float time, DelayCallback delayCallback) {
    mTimeToDelay = time;
    mTimeAccum = 0;
    isAccuming = true;
    callback = std::move(delayCallback);
}

std::shared_ptr<TimeDelay::TimeDelayData> TimeDelay::Delay(float timeToDelay, DelayCallback delayCallback,
                                                           bool loop, bool unTimeScale, Value obj) {
    // Comes before the instance check, so an empty callback gives null even without a component.
    if (!delayCallback) return nullptr;
    if (!Instance()) throw Error("there is no TimeDelay component");
    const auto timer = std::make_shared<TimeDelayData>();
    timer->mLoop = loop;
    timer->mUnTimeScale = unTimeScale;
    timer->obj = std::move(obj);
    timer->StartCounting(timeToDelay, std::move(delayCallback));
    Instance()->AttachTimeDelay(timer);
    return timer;
}

void TimeDelay::AttachTimeDelay(const std::shared_ptr<TimeDelayData>& data) {
    if (!timeDelayDatas.Contains(data)) timeDelayDatas.Add(data);
}

void TimeDelay::OnFrame() {
    timeDelayDatas.ForEach([this](const auto& timer) {
        if (!timer->isAccuming) return;
        timer->mTimeAccum += timer->mUnTimeScale ? engine::Time::UnscaledDelta() : engine::Time::Delta();
        // Strictly greater: a delay of 1 with frames of 0.25 fires in the fifth frame, not the
        // fourth.
        if (timer->mTimeAccum > timer->mTimeToDelay) Fire(timer);
    });
}

void TimeDelay::Fire(const std::shared_ptr<TimeDelayData>& timer) {
    timer->isAccuming = false;
    // Copied, because the callback may re-arm the timer and so replace the function that is
    // running.
    if (const DelayCallback callback = timer->callback) Guarded([&] { callback(timer->obj); });

    // A looping timer that its own callback detached stays detached.
    if (timeDelayDatas.Remove(timer) && timer->mLoop) {
        // Counts from zero again without carrying the overshoot: a 1 s loop with 0.3 s frames
        // fires about every 1.2 s.
        timer->StartCounting(timer->mTimeToDelay, timer->callback);
        AttachTimeDelay(timer);
    }
}

}  // namespace felt
