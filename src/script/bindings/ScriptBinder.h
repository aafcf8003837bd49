#pragma once

#include "script/binding/ScriptState.h"

namespace felt::script::ScriptBinder {

// Binds every topic: `BindX` of each file `XBindings.cpp` in this folder.
void Bind(ScriptState& vm);

}  // namespace felt::script::ScriptBinder
