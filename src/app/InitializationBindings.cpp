/*
 * Exposes the start-up object to the scripts as one class with a static getter, seven fields and
 * four methods.
 */
#include "app/InitializationBindings.h"

#include "app/Initialization.h"
#include "script/binding/Class.h"

namespace felt::script {

void BindInitialization(ScriptState& vm) {
    // Scripts know each member by the quoted name alone, so a C++ member can be renamed freely
    // while that text stays as it is.
    Class<Initialization, EventDispatcherNode>(vm, "Initialization")
        .StaticProperty("Instance", &Initialization::Instance)
        .Field("designResolutionX", &Initialization::designResolutionX)
        .Field("designResolutionY", &Initialization::designResolutionY)
        .Field("DebugMode", &Initialization::DebugMode)
        .Field("IsRunInBackground", &Initialization::IsRunInBackground)
        .Field("targetFrameRate", &Initialization::targetFrameRate)
        .Field("updateTimeval", &Initialization::updateTimeval)
        .Field("IsFrame", &Initialization::IsFrame)
        .Method("LogValid", &Initialization::LogValid)
        .Method("RequestPublicIP", &Initialization::RequestPublicIP)
        .Method("OnCreate", &Initialization::OnCreate)
        .Method("OnFrame", &Initialization::OnFrame);
}

}  // namespace felt::script
