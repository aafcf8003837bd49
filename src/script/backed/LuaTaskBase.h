#pragma once

#include <string>

#include "core/task/ITask.h"
#include "script/backed/PeerTable.h"

namespace felt::TzSupportLua {

// A task item written in a script, which starts its work in OnExecute and sets a flag when that is over.
class LuaTaskBase : public ITask, public ILuaNeedExtendCS {
public:
    std::string failureInfo;
    std::string taskName;
    bool isFailure = false;
    bool isFinished = false;

    void SetLuaTalbe(const script::ScriptTable& table) override { mPeerTable.Bind(table, {kOnExecute}); }

    bool IsFailure() const override { return isFailure; }
    bool IsFinished() const override { return isFinished; }
    std::string TaskName() const override { return taskName; }
    void OnExecute() override { mPeerTable.Call(kOnExecute, this); }
    std::string FailureInfo() override { return failureInfo; }
    void Rest() override { isFailure = isFinished = false; }

private:
    static constexpr const char* kOnExecute = "OnExecute";

    PeerTable mPeerTable;
};

}  // namespace felt::TzSupportLua
