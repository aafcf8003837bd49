#pragma once

#include "base/Delegate.h"

// The toolkit's timers. They run on unscaled time after the components' frame hooks, in the order in
// which they were added; a failure in one is logged. Main thread only.
namespace felt::ui::Timers {

using Callback = Delegate<void()>;

// Calls back every `interval` seconds, `repeat` times or, for 0, until it is removed. Adding a callback
// that is already there starts its timer anew.
void Add(float interval, int repeat, Callback callback);

// Calls back every frame until it is removed.
inline void AddUpdate(Callback callback) {
    Add(0, 0, std::move(callback));
}

void Remove(const Callback& callback);
bool Has(const Callback& callback);

}  // namespace felt::ui::Timers
