/*
 * Creates a mode's listener registry when it is first asked for, which may be as late as
 * OnDestroy, unless SetEventMgr supplied one.
 */
#include "core/BaseMode.h"

namespace felt {
namespace {

constexpr int kModeListenerPriority = 99;

}  // namespace

const std::shared_ptr<InterchangeableEventListenerMgr>& BaseMode::eventMgr() {
    if (!mEventMgr) {
        mEventMgr = std::make_shared<InterchangeableEventListenerMgr>(Bind(this, &BaseMode::OnHandler),
                                                                      kModeListenerPriority);
    }
    return mEventMgr;
}

}  // namespace felt
