#pragma once

#include <memory>

#include "base/StableList.h"
#include "core/EventListenerMgr.h"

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

// The registry of modes. It raises EventDef::SendLoginCompleted once every mode has its login data.
class GameMode : public EventDispatcherNode, public SingleInstance<GameMode> {
public:
    bool AuditMode = false;  // for the scripts

    // A mode that is added twice gets every call twice.
    void AddMode(std::shared_ptr<IMode> mode) { mModes.Add(std::move(mode)); }

    // Resets every mode and ends the wait for login data.
    void InitDtata();

    // Tells every mode of the login and starts waiting for their data. Returns how many were told.
    int SendLoginMsgs();

    void ClearData();

    void OnCreate() override { SetInstance(); }
    void OnUpdate() override;
    void OnDestroy() override;

private:
    StableList<std::shared_ptr<IMode>> mModes;
    std::vector<std::shared_ptr<IMode>> loginMsgs;
    bool mIsLoginSendingFlag = false;
};

}  // namespace felt
