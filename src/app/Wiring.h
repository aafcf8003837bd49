#pragma once

namespace felt {

// Fills in every call that a floor makes to one above it. Comes after Application::Configure and before
// the first scene.
void WireFloors();

}  // namespace felt
