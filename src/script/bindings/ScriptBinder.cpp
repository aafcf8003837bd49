#include "script/bindings/ScriptBinder.h"

// The build writes Topics.inc, a line `FELT_TOPIC(X)` for each file XBindings.cpp.
namespace felt::script {

#define FELT_TOPIC(topic) void Bind##topic(ScriptState& vm);
#include "Topics.inc"
#undef FELT_TOPIC

void ScriptBinder::Bind(ScriptState& vm) {
#define FELT_TOPIC(topic) Bind##topic(vm);
#include "Topics.inc"
#undef FELT_TOPIC
}

}  // namespace felt::script
