/*
 * Passes each call on to the modes and tracks, after a login, which of them still lack their data.
 * SendLoginMsgs fills the waiting list and OnUpdate shrinks it.
 */
#include "core/GameMode.h"

namespace felt {

void GameMode::InitDtata() {
    mIsLoginSendingFlag = false;
    mModes.ForEach([](const auto& mode) { mode->OnInitData(); });
}

int GameMode::SendLoginMsgs() {
    mIsLoginSendingFlag = true;
    loginMsgs.clear();
    int count = 0;
    mModes.ForEach([&](const auto& mode) {
        loginMsgs.push_back(mode);
        ++count;
        mode->OnLogin();
    });
    return count;
}

void GameMode::ClearData() {
    mModes.ForEach([](const auto& mode) { mode->OnClear(); });
}

void GameMode::OnUpdate() {
    EventDispatcherNode::OnUpdate();
    if (!mIsLoginSendingFlag) return;
    // Tested before the erase below, so completion is queued one update after the last mode became
    // ready, or at the first update when there are no modes.
    if (loginMsgs.empty()) {
        QueueEvent(EventDef::SendLoginCompleted);
        mIsLoginSendingFlag = false;
    } else {
        std::erase_if(loginMsgs, [](const auto& mode) { return mode->IsLoginDataOk; });
    }
}

void GameMode::OnDestroy() {
    EventDispatcherNode::OnDestroy();
    mModes.ForEach([](const auto& mode) { mode->OnDestroy(); });
    ClearData();
    mModes.Clear();
}

}  // namespace felt
