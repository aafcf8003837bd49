/*
 * Wraps a script's class table in a factory and passes it, with the name and parameter, to the
 * window or scene manager, so that the manager can make the object through `New`.
 */
#include "script/backed/TzSupportLua.h"

#include "core/SceneMgr.h"
#include "presentation/UIMgr.h"
#include "script/backed/LuaSceneBase.h"
#include "script/backed/LuaWindow.h"

namespace felt::TzSupportLua {
namespace {

// Null when `New` is missing or makes something else.
template <class T>
std::shared_ptr<T> CallNew(const script::ScriptTable& lunFun) {
    return lunFun.GetFunction("New").Call<Value>().AsObject<T>();
}

}  // namespace

void ShowWindow(const std::string& uiName, const Value& param, const script::ScriptTable& lunFun,
                bool hideAll, bool hideDotDel) {
    UIMgr& windows = UIMgr::Require();
    // The factory holds its own copies of the name and the table, so it does not depend on the
    // caller's references.
    const auto create = [uiName, lunFun] {
        const auto window = CallNew<LuaWindow>(lunFun);
        if (!window) {
            throw Error("the class of the window \"{}\" has no New that returns a LuaWindow", uiName);
        }
        window->windName = uiName;
        return window;
    };
    // Listed before the call, so a window that this call newly opens is not in it; null means that
    // nothing is listed.
    const auto toHide = hideAll ? std::make_shared<UIMgr::Names>(windows.GetAllOpenWindows()) : nullptr;
    windows.ShowWindow(uiName, nullptr, create, param, toHide, hideDotDel);
}

void GotoScene(const std::string& sceneName, const Value& param, const script::ScriptTable& lunFun) {
    SceneMgr* const scenes = SceneMgr::Instance();
    if (!scenes) throw Error("there is no scene manager");
    // Unlike the window's factory, this one returns null when `New` makes something else.
    const auto create = [lunFun] { return CallNew<LuaSceneBase>(lunFun); };
    scenes->GotoScene(sceneName, nullptr, create, param);
}

}  // namespace felt::TzSupportLua
