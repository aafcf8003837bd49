/*
 * Opens skeletal animation to scripts: armatures, skeletons, the components around them and two
 * tables of free functions. BindAnimation is the entry point; it registers the shared Playback and
 * RigRenderer classes, then hands the VM to BindArmatures and BindSkeletons. Most entries are
 * plain member pointers, while the helper's calls that accept a destroyed armature take a Value
 * and pass it through DeadOrAlive.
 */
#include "engine/animation/ArmatureFactory.h"
#include "presentation/animation/AnimationUtil.h"
#include "presentation/animation/ArmatureAnimBehaviour.h"
#include "presentation/animation/ArmatureHelper.h"
#include "presentation/animation/SkeletonAnimBehaviour.h"
#include "script/binding/Class.h"

namespace felt::script {
namespace {

using namespace engine;

using Action = std::function<void()>;

// For the operations that promise to put up with an armature which has been destroyed.
std::shared_ptr<Armature> DeadOrAlive(const Value& armature) {
    // ReadValue hands over an object without asking whether it is dead, while ReadObject gives
    // live ones only. Hence the Value as parameter.
    auto object = armature.AsObject<Armature>();
    // Nil comes out as a null pointer, which the callee has to put up with. Any other value that
    // is not an Armature is an error.
    if (!object && !armature.IsNone()) throw Error("expected an Armature");
    return object;
}

void BindArmatures(ScriptState& vm) {
    // A function pointer does not carry C++ default arguments, so the values for arguments that a
    // script may leave out are given here.
    Table(vm, "ArmatureFactory")
        .Function("LoadData", &ArmatureFactory::LoadData, Defaults(0.01))
        .Function("LoadAtlas", &ArmatureFactory::LoadAtlas, Defaults(1))
        .Function("Build", &ArmatureFactory::Build)
        .Function("Clear", &ArmatureFactory::Clear);

    Class<Armature, RigRenderer>(vm, "Armature")
        .Property("isPlaying", &Armature::IsPlaying)
        .Method("Play", &Armature::Play, Defaults(1))
        .Method("Stop", &Armature::Stop)
        .Method("AddEventListener", &Armature::AddEventListener)
        .Method("RemoveEventListener", &Armature::RemoveEventListener);

    // Both fields are read-only: a script can look at the event, but not point it at another
    // armature.
    Class<ArmatureEvent>(vm, "ArmatureEvent")
        .ReadOnlyField("armature", &ArmatureEvent::armature)
        .ReadOnlyField("animationState", &ArmatureEvent::animationState);

    Class<ArmatureAnimBehaviour, Component>(vm, "ArmatureAnimBehaviour")
        .Addable()
        .Property("Anim", &ArmatureAnimBehaviour::Anim)
        .Method("PlayAnim", &ArmatureAnimBehaviour::PlayAnim);

    // SetNameToLayer is bound as a Function, like the entries of a Table, and so takes no helper
    // instance. The two lambdas exist to run DeadOrAlive before the real call.
    Class<ArmatureHelper, Component>(vm, "ArmatureHelper")
        .StaticProperty("Instance", &ArmatureHelper::Instance)
        .Method("LoadArmature", &ArmatureHelper::LoadArmature)
        .Function("SetNameToLayer", &ArmatureHelper::SetNameToLayer)
        .Method("PlayArmature", [](ArmatureHelper& self, const Value& armature, const std::string& name,
                                   int times) { self.PlayArmature(DeadOrAlive(armature), name, times); })
        .Method("AddArmatureAniCompete", [](ArmatureHelper& self, const Value& armature, Action act) {
            self.AddArmatureAniCompete(DeadOrAlive(armature), std::move(act));
        });
}

void BindSkeletons(ScriptState& vm) {
    Class<Skeleton, RigRenderer>(vm, "Skeleton")
        .Method("SetAnimation", &Skeleton::SetAnimation)
        .Method("ClearTrack", &Skeleton::ClearTrack)
        .Method("AddCompleteListener", &Skeleton::AddCompleteListener)
        .Method("RemoveCompleteListener", &Skeleton::RemoveCompleteListener);

    Class<SkeletonAnimBehaviour, Component>(vm, "SkeletonAnimBehaviour")
        .Addable()
        .Property("Anim", &SkeletonAnimBehaviour::Anim)
        .Method("PlayAnim", &SkeletonAnimBehaviour::PlayAnim)
        .Method("CompleteAnim", &SkeletonAnimBehaviour::CompleteAnim);
}

}  // namespace

void BindAnimation(ScriptState& vm) {
    Class<Playback>(vm, "Playback")
        .Property("name", &Playback::Name)
        .Property("duration", &Playback::Duration)
        .Property("isCompleted", &Playback::IsCompleted);

    // Stays ahead of the two calls below, which register Armature and Skeleton with RigRenderer as
    // their base.
    Class<RigRenderer, Renderer>(vm, "RigRenderer")
        .Field("timeScale", &RigRenderer::timeScale)
        .Method("HasAnimation", &RigRenderer::HasAnimation);

    BindArmatures(vm);
    BindSkeletons(vm);

    Table(vm, "ComUtil")
        .Function("PlaySkeletonAni", &ComUtil::PlaySkeletonAni)
        .Function("CompleteSkeletonAni", &ComUtil::CompleteSkeletonAni)
        .Function("PlayArmatureAni", &ComUtil::PlayArmatureAni);
}

}  // namespace felt::script
