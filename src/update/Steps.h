#pragma once

#include "base/Error.h"
#include "core/AppConst.h"
#include "core/SceneMgr.h"

namespace felt {

// The names of the entrance flow's steps.
namespace Step = AppConst::CoreDef;

// The scene manager, on which they travel. Throws when there is none.
inline SceneMgr& StepBus() {
    if (!SceneMgr::Instance()) throw Error("there is no scene manager");
    return *SceneMgr::Instance();
}

inline void QueueStep(const char* step) {
    StepBus().QueueEvent(step);
}

}  // namespace felt
