#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/animation/Armature.h"
#include "ui/widgets/Wrapper.h"

namespace felt {

// Loads armatures for the scripts and puts them into the UI. Main thread only.
class ArmatureHelper final : public engine::Component, private SingleInstance<ArmatureHelper> {
public:
    using ArmaturePtr = std::shared_ptr<engine::Armature>;

    // Made at first use, on a scene object of its own.
    static ArmatureHelper* Instance();

    // The armature "Armature" of the data "teen", on a new scene object that belongs to the caller.
    // Null, with an error line, for an empty path or a file that is missing or malformed.
    ArmaturePtr LoadArmature(const std::string& resSkePath, const std::string& resTexPath);

    // Wraps it so that a pixel of its file is a pixel of the UI. The layer is "UI" whatever `layerName`
    // says. Null, with an error line, for a missing armature or an empty name.
    static std::shared_ptr<ui::Wrapper> SetNameToLayer(const ArmaturePtr& armatureComp,
                                                       const std::string& layerName);

    void PlayArmature(const ArmaturePtr& armatureComp, const std::string& aniName, int times);

    // Calls `act` at every completion from now on, or at once for a missing armature.
    void AddArmatureAniCompete(const ArmaturePtr& armatureComp, std::function<void()> act);

private:
    friend class SingleInstance<ArmatureHelper>;
};

}  // namespace felt
