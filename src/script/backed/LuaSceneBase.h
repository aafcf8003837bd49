#pragma once

#include "core/SceneBase.h"
#include "script/backed/PeerTable.h"

namespace felt::TzSupportLua {

namespace CONSTLuaSceneBaseFuncName {

constexpr const char* OnInit = "OnInit";
constexpr const char* OnEnter = "OnEnter";
constexpr const char* OnLeave = "OnLeave";
constexpr const char* OnResLoaded = "OnResLoaded";
constexpr const char* OnTaskFailure = "OnTaskFailure";
constexpr const char* OnHandler = "OnHandler";
constexpr const char* OnDestroy = "OnDestroy";

}  // namespace CONSTLuaSceneBaseFuncName

// A logical scene written in a script. Each hook runs SceneBase's part and then the script's.
class LuaSceneBase : public SceneBase, public ILuaNeedExtendCS {
public:
    void SetLuaTalbe(const script::ScriptTable& table) override;

    // Lets go of the script's table, even when its hook fails.
    void OnDestroy() override;
    void OnInit(const Value& param) override;
    void OnEnter() override;
    void OnLeave() override;
    void OnHandler(const std::shared_ptr<EventData>& eventData) override;
    void OnResLoaded() override;
    void OnTaskFailure(const std::string& taskName, const std::string& error) override;

private:
    PeerTable mLuaTable;
};

}  // namespace felt::TzSupportLua
