/*
 * Ties the component names that prefabs use to makers for the component classes. A class with
 * settings gets a reader function, whose first parameter also tells MakerOf which class to make; a
 * class without settings is named as a template argument instead. RegisterPrefabComponents has to
 * run before a prefab that uses one of these names is loaded.
 */
#include "presentation/PrefabComponents.h"

#include "engine/prefab/ComponentTypes.h"
#include "presentation/animation/ArmatureAnimBehaviour.h"
#include "presentation/animation/SkeletonAnimBehaviour.h"
#include "presentation/effects/GradientColor.h"
#include "presentation/effects/ParticleScaler.h"
#include "presentation/effects/RWModifyMeshRender.h"
#include "presentation/input/EventTriggerListener.h"

namespace felt {
namespace {

// Keys are matched as text, so renaming a member leaves its key here unchanged, while changing a
// key cuts off the prefabs that already use it.
void ReadSortingOrder(RWModifyMeshRender& component, const engine::PrefabFields& fields) {
    fields.Read("sortingOrder", component.sortingOrder);
}

void ReadScaler(ParticleScaler& scaler, const engine::PrefabFields& fields) {
    fields.Read("particleScale", scaler.particleScale);
    fields.Read("alsoScaleGameobject", scaler.alsoScaleGameobject);
}

void ReadGradient(GradientColor& gradient, const engine::PrefabFields& fields) {
    fields.Read("gradientMode", gradient.gradientMode);
    fields.Read("gradientDirection", gradient.gradientDirection);
    fields.Read("colorMode", gradient.colorMode);
    fields.Read("firstColor", gradient.firstColor);
    fields.Read("secondColor", gradient.secondColor);
    fields.Read("useGraphicAlpha", gradient.useGraphicAlpha);
}

}  // namespace

void RegisterPrefabComponents() {
    using namespace engine::ComponentTypes;
    Register("ArmatureAnimBehaviour", MakerOf<ArmatureAnimBehaviour>());
    Register("EventTriggerListener", MakerOf<EventTriggerListener>());
    Register("GradientColor", MakerOf(ReadGradient));
    Register("ParticleScaler", MakerOf(ReadScaler));
    Register("RWModifyMeshRender", MakerOf(ReadSortingOrder));
    Register("SkeletonAnimBehaviour", MakerOf<SkeletonAnimBehaviour>());
}

}  // namespace felt
