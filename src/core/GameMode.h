#pragma once

#include <memory>
#include <vector>

#include "base/StableList.h"
#include "core/BaseMode.h"

namespace felt {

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
