/*
 * Registers triggers with the scene's event system for as long as they are enabled.
 */
#include "engine/events/EventTrigger.h"

#include "engine/events/SceneEvents.h"

namespace felt::engine {

void EventTrigger::OnEnable() {
    SceneEvents::Add(this);
}

void EventTrigger::OnDisable() {
    SceneEvents::Remove(this);
}

}  // namespace felt::engine
