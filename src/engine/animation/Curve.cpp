/*
 * Reads keyframes into a list ordered by time and blends between the two around a given moment.
 */
#include "engine/animation/Curve.h"

#include <algorithm>
#include <cmath>

#include "base/Json.h"

namespace felt::engine {

Curve::Curve(const Value& keys) {
    for (const Value& item : keys.AsList()) {
        const Value::List& parts = item.AsList();
        if (parts.size() < 2 || parts.size() > 3) {
            throw Error("a key is [time, value] or [time, value, ease]");
        }
        Key key{0, 0, Ease::Linear};
        Json::FromValue(parts[0], key.time);
        Json::FromValue(parts[1], key.value);
        if (parts.size() == 3) Json::FromValue(parts[2], key.ease);
        // The first key is held against 0, so times are never negative; equal times pass and make
        // the value jump.
        if (key.time < (mKeys.empty() ? 0 : EndTime()) || std::isinf(key.time)) {
            throw Error("the key at {} is out of order", key.time);
        }
        mKeys.push_back(key);
    }
    if (mKeys.empty()) throw Error("there are no keys");
}

float Curve::At(float time) const {
    // Finds the first key later than `time`, so the divisor below is above 0 even where keys share
    // a time. With linear easing, keys [0, 10] and [2, 20] give 12.5 at 0.5.
    const auto next = std::ranges::upper_bound(mKeys, time, {}, &Key::time);
    if (next == mKeys.begin()) return next->value;
    const Key& last = *std::prev(next);
    if (next == mKeys.end()) return last.value;
    return std::lerp(last.value, next->value,
                     Eased(last.ease, (time - last.time) / (next->time - last.time)));
}

}  // namespace felt::engine
