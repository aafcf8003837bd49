#pragma once

#include <memory>

#include "core/InterchangeableEventListenerMgr.h"

namespace felt {

// A unit of game logic that keeps the data which it receives after login.
class IMode : public Object {
public:
    virtual void OnInitData() = 0;
    virtual void OnLogin() = 0;
    virtual void OnClear() = 0;
    virtual void OnDestroy() = 0;

    bool IsLoginDataOk = false;
};

// A mode that is ready as soon as it has heard of the login.
class BaseMode : public IMode {
public:
    // Its default callback is OnHandler.
    const std::shared_ptr<InterchangeableEventListenerMgr>& eventMgr();
    void SetEventMgr(std::shared_ptr<InterchangeableEventListenerMgr> registry) {
        mEventMgr = std::move(registry);
    }

    void OnInitData() override { IsLoginDataOk = false; }
    void OnLogin() override { IsLoginDataOk = true; }
    void OnClear() override {}
    void OnDestroy() override { eventMgr()->RemoveAll(); }
    virtual void OnHandler(const std::shared_ptr<EventData>& /*data*/) {}

private:
    std::shared_ptr<InterchangeableEventListenerMgr> mEventMgr;
};

}  // namespace felt
