#pragma once

#include <memory>

#include "base/Delegate.h"
#include "base/LogStream.h"
#include "base/StableList.h"
#include "engine/Math.h"

namespace felt::ui {

class Widget;

// What a listener learns of a click.
class EventContext : public Object {
public:
    std::shared_ptr<Widget> sender;     // the widget that it listens to
    std::shared_ptr<Widget> initiator;  // the innermost widget that was clicked
    Vec2 position{0};                   // in pixels on the screen
};

// The listeners of one event of one widget, called in the order in which they came.
class EventListeners : public Object {
public:
    using Listener = Delegate<void(const std::shared_ptr<EventContext>&)>;

    // One that is there already is not added again.
    void Add(Listener listener) {
        if (!mListeners.Contains(listener)) mListeners.Add(std::move(listener));
    }

    void Remove(const Listener& listener) { mListeners.Remove(listener); }
    void Clear() { mListeners.Clear(); }

    // A failure in one listener is logged, and the others are still called.
    void Call(const std::shared_ptr<EventContext>& context) {
        mListeners.ForEach([&](const Listener& listener) { Guarded([&] { listener(context); }); });
    }

private:
    StableList<Listener> mListeners;
};

}  // namespace felt::ui
