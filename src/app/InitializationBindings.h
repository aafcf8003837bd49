#pragma once

namespace felt::script {

class ScriptState;

// The start-up object stands above the script floor, so its bindings are here.
void BindInitialization(ScriptState& vm);

}  // namespace felt::script
