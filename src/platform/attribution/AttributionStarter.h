#pragma once

#include "engine/scene/Component.h"

namespace felt {

// Starts the attribution SDK with the build's settings, and raises "CSAdjustAdidReceived" with the
// device's id after each successful session.
class AttributionStarter : public engine::Component {
public:
    void OnCreate() override;
};

}  // namespace felt
