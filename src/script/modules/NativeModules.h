#pragma once

#include "script/binding/ScriptState.h"

namespace felt::script::NativeModules {

// Makes "pb", "lpeg", "bit", "cjson" and "cjson.safe" ready to be required.
void Open(ScriptState& vm);

}  // namespace felt::script::NativeModules
