/*
 * Builds armatures from a data file and an atlas, wraps them for the UI, and plays them. Loading
 * shrinks the armature by kPixelsPerUnit and SetNameToLayer enlarges it by the same factor, so the
 * two have to change together. The helper itself lives as a component on a scene object that
 * Instance creates.
 */
#include "presentation/animation/ArmatureHelper.h"

#include "base/LogStream.h"
#include "engine/animation/ArmatureFactory.h"
#include "presentation/effects/EffectUtil.h"

namespace felt {
namespace {

namespace ArmatureFactory = engine::ArmatureFactory;

constexpr const char* kObjectName = "ArmatureHelper";
// A length of 200 in the file is loaded as 200 / 100 = 2 units, and the scale of 100 in
// SetNameToLayer makes it 200 again.
constexpr float kPixelsPerUnit = 100;

}  // namespace

ArmatureHelper* ArmatureHelper::Instance() {
    if (!SingleInstance::Instance()) {
        engine::SceneObject::Create(kObjectName)->AddComponent<ArmatureHelper>()->SetInstance();
    }
    return SingleInstance::Instance();
}

ArmatureHelper::ArmaturePtr ArmatureHelper::LoadArmature(const std::string& resSkePath,
                                                         const std::string& resTexPath) {
    if (resSkePath.empty() || resTexPath.empty()) {
        LogStream::Error("LoadArmature|resSkePath == null or resTexPath == null");
        return nullptr;
    }
    // Both files are loaded under one guard, so a failure in either means that nothing is built.
    const bool loaded = Guarded([&] {
        ArmatureFactory::LoadData(resSkePath, "", 1 / kPixelsPerUnit);
        ArmatureFactory::LoadAtlas(resTexPath);
    });
    // The names are fixed, so whatever the paths are, the files have to provide this armature
    // under this data name.
    return loaded ? ArmatureFactory::Build("Armature", "teen") : nullptr;
}

std::shared_ptr<ui::Wrapper> ArmatureHelper::SetNameToLayer(const ArmaturePtr& armatureComp,
                                                            const std::string& layerName) {
    if (!Exists(armatureComp) || layerName.empty()) {
        LogStream::Error("SetNameToLayer|armatureComp == null or layerName == null");
        return nullptr;
    }
    auto wrapper = ComUtil::WrapForUi(Shared(&armatureComp->Owner()));
    armatureComp->GetTransform().localScale = Vec3(kPixelsPerUnit);
    return wrapper;
}

void ArmatureHelper::PlayArmature(const ArmaturePtr& armatureComp, const std::string& aniName, int times) {
    if (Exists(armatureComp)) armatureComp->Play(aniName, times);
}

void ArmatureHelper::AddArmatureAniCompete(const ArmaturePtr& armatureComp, std::function<void()> act) {
    if (!act) return;
    // Nothing would ever complete without an armature, so a caller that waits for `act` to go on
    // is released here.
    if (!Exists(armatureComp)) return act();
    armatureComp->AddEventListener(engine::Armature::kComplete,
                                   [act = std::move(act)](const auto&, const auto&) { act(); });
}

}  // namespace felt
