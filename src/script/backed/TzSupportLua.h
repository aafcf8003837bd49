#pragma once

#include <string>

#include "script/binding/ScriptTable.h"

// How a script opens a window or enters a scene of its own making. `lunFun` is the script's class table:
// its function `New`, called without arguments, makes the object when none of that name exists.
namespace felt::TzSupportLua {

// With `hideAll` the windows that are open now are hidden; those marked isDotDel only with `hideDotDel`.
void ShowWindow(const std::string& uiName, const Value& param, const script::ScriptTable& lunFun,
                bool hideAll, bool hideDotDel);

void GotoScene(const std::string& sceneName, const Value& param, const script::ScriptTable& lunFun);

}  // namespace felt::TzSupportLua
