#pragma once

#include <vector>

#include "base/Value.h"
#include "engine/tween/Ease.h"

namespace felt::engine {

// A number that changes with time, through keyframes.
class Curve {
public:
    // From a list of [time, value] or [time, value, ease]. Throws unless there is a key and times never fall.
    explicit Curve(const Value& keys);

    // Before the first key and after the last, their values hold.
    float At(float time) const;

    float EndTime() const { return mKeys.back().time; }

private:
    struct Key {
        float time;
        float value;
        Ease ease;  // on the way to the next key
    };

    std::vector<Key> mKeys;
};

}  // namespace felt::engine
