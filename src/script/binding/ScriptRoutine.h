#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "script/binding/Convert.h"

// Script functions as frame-driven routines. Main thread only.
namespace felt::script::ScriptRoutine {

// Gives the scripts the table `Routine`. What they start there runs on `host`, and ends with it.
void Register(ScriptState& vm, const std::shared_ptr<engine::Component>& host);

// A routine that calls `function`, which may use the waits of `Routine`. It fails with a ScriptError.
engine::Routine Run(ScriptFunction function, Value::List arguments = {});

}  // namespace felt::script::ScriptRoutine
