#pragma once

namespace felt {

// Lets prefabs name this floor's components.
void RegisterPrefabComponents();

}  // namespace felt
