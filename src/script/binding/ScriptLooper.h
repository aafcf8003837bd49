#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "script/binding/ScriptState.h"

namespace felt::script {

// The VM's share of each frame: it lets go of the objects that the scripts have dropped. The scripts'
// routines need nothing from it, as the engine resumes them with all others.
class ScriptLooper : public engine::Component {
public:
    explicit ScriptLooper(std::weak_ptr<ScriptState> vm) : mVm(std::move(vm)) {}

    void OnLateFrame() override {
        if (const auto vm = mVm.lock(); Exists(vm)) vm->ReleaseCollected();
    }

private:
    std::weak_ptr<ScriptState> mVm;
};

}  // namespace felt::script
