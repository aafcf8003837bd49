#pragma once

#include "core/BaseMode.h"
#include "script/backed/PeerTable.h"

namespace felt::TzSupportLua {

// A game mode written in a script. Its hooks take the place of BaseMode's, so the script itself sets
// IsLoginDataOk and removes its listeners.
class LuaMode : public BaseMode, public ILuaNeedExtendCS {
public:
    void SetLuaTalbe(const script::ScriptTable& table) override {
        mLuatable.Bind(table, {kOnClear, kOnDestroy, kOnInitData, kOnLogin});
    }

    void OnInitData() override { mLuatable.Call(kOnInitData, this); }
    void OnLogin() override { mLuatable.Call(kOnLogin, this); }
    void OnClear() override { mLuatable.Call(kOnClear, this); }
    void OnDestroy() override { mLuatable.Call(kOnDestroy, this); }

private:
    static constexpr const char* kOnClear = "OnClear";
    static constexpr const char* kOnDestroy = "OnDestroy";
    static constexpr const char* kOnInitData = "OnInitData";
    static constexpr const char* kOnLogin = "Login";  // the name that scripts know it by

    PeerTable mLuatable;
};

}  // namespace felt::TzSupportLua
