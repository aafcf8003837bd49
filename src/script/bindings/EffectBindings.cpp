#include "presentation/cards/PokerMeshAnimo.h"
#include "presentation/effects/EffectUtil.h"
#include "script/binding/Class.h"

namespace felt::script {

void BindEffect(ScriptState& vm) {
    using Name = const std::string&;
    using Holder = std::shared_ptr<engine::SceneObject>;

    Class<PokerMeshAnimo>(vm, "PokerMeshAnimo")
        .Constructors<PokerMeshAnimo()>()
        .Method("initPokerData", Pick<Name>(&PokerMeshAnimo::initPokerData))
        .Method("initPokerData", Pick<Name, Holder, Holder>(&PokerMeshAnimo::initPokerData))
        .Method("updateCardValue", Pick<int>(&PokerMeshAnimo::updateCardValue))
        .Method("updateCardValue", Pick<const Holder&, int>(&PokerMeshAnimo::updateCardValue))
        .Method("updateCenterPos", &PokerMeshAnimo::updateCenterPos)
        .Method("updateMeshRender", &PokerMeshAnimo::updateMeshRender)
        .Method("OnDestroy", &PokerMeshAnimo::OnDestroy);

    Table(vm, "ComUtil")
        .Variable("EffectZoom", &ComUtil::EffectZoom)
        .Variable("StageZoom", &ComUtil::StageZoom)
        .Function("GetEffectWrapperObj", &ComUtil::GetEffectWrapperObj)
        .Function("GetResourceWrapperObj", &ComUtil::GetResourceWrapperObj)
        .Function("GetParticleSystems", &ComUtil::GetParticleSystems)
        .Function("PlayParticles", &ComUtil::PlayParticles)
        .Function("StopParticles", &ComUtil::StopParticles)
        .Function("SetEffectScale", &ComUtil::SetEffectScale)
        .Function("Texture2Sprite", &ComUtil::Texture2Sprite)
        .Function("GetMeshObj", &ComUtil::GetMeshObj);
}

}  // namespace felt::script
