/*
 * Exercises tweens, skeleton animations, generated meshes, sprites, trails and a curling card from
 * Lua. The first three tests do all their checking inside the script, on stepped time. The last
 * one splits the work: the script builds the scene and a drag handler, then C++ sends pointer
 * events and judges the captured pixels.
 */
#include "engine/graphics/Display.h"
#include "engine/input/Input.h"
#include "script/ScriptTest.h"
#include "support/RigFiles.h"
#include "support/TableAssets.h"

namespace felt::test {
namespace {

using MotionScript = ScriptTest;

TEST_F(MotionScript, Tweens) {
    // Three loops of 0.2 s finish at 0.6 s, inside the 1 s wait, and an odd count ends on y = 4
    // even if loops alternate. The prefixes "test:17:" and "test:19:" are line numbers within this
    // string, counted from its opening line, so adding or removing a line above them breaks the
    // last check. Both throwing steps are logged with a traceback, and their tweens must still
    // complete.
    Run(R"(
        local owner, last = {}, nil
        local tween = TweenUtils.TweenVector2(Vector2.New(0, 0), Vector2.New(2, 4), 0.2, function(v) last = v end)
        TweenUtils.SetEase(tween, 30)
        TweenUtils.SetLoops(tween, 3, true)
        TweenUtils.OnComplete(tween, function(self) self.done = true end, owner)
        Routine.WaitSeconds(1)
        expectEqual({last.y, owner.done, TweenUtils.IsPlaying(tween), TweenUtils.IsPlaying(nil)}, {4, true, false, false})
        TweenUtils.Kill(tween); TweenUtils.Pause(nil); TweenUtils.Complete(nil)
        expectError(function() TweenUtils.SetDelay(nil, 1) end, "SetDelay")

        tween = TweenUtils.TweenFloat(0, 1, 9, nil):SetTarget(owner)
        Tween.KillAllOf(owner)
        assert(not tween:IsActive())

        local completed = {}
        TweenUtils.OnComplete(TweenUtils.TweenFloat(0, 1, 0.09, function() error("float step") end),
                              function() completed.float = true end)
        TweenUtils.OnComplete(TweenUtils.TweenVector3(Vector3.zero, Vector3.one, 0.09, function() error("vector step") end),
                              function() completed.vector = true end)
        Routine.WaitSeconds(1)
        expectEqual({completed, Test.Logged("test:17: float step\nstack traceback:"), Test.Logged("test:19: vector step\nstack traceback:")},
                    {{float = true}, 3, 1})
    )");
}

TEST_F(MotionScript, Armatures) {
    WriteRigFiles(folder);
    // The second play follows the first at once, so "complete" is heard once for two calls. Once
    // the scene object is destroyed, playing must not raise an error, and the added callback must
    // run immediately: "gone" is expected without another wait.
    Run(R"(
        local helper, calls = ArmatureHelper.Instance, {}
        local armature = helper:LoadArmature("ske", "tex")
        armature:AddEventListener("complete", function(_, event) table.insert(calls, event.animationState.name) end)
        armature.sceneObject:AddComponent("ArmatureAnimBehaviour")
        ComUtil.PlayArmatureAni(armature.sceneObject, "slide", 1, nil)
        ComUtil.PlayArmatureAni(armature.sceneObject, "slide", 1, function() table.insert(calls, "later") end)
        Routine.WaitSeconds(2)

        armature.sceneObject:Destroy()
        helper:PlayArmature(armature, "slide", 1)
        helper:AddArmatureAniCompete(armature, function() table.insert(calls, "gone") end)
        expectEqual(calls, {"slide", "later", "gone"})
    )");
}

TEST_F(MotionScript, MeshesSpritesAndTrails) {
    // The assets have to be cached before the next line asks ResMgr for the atlas.
    CacheTableAssets(folder);
    Set("atlas", ResMgr::Instance()->GetAsset("CardAtlas"));
    // GetMeshObj writes into the caller's table: -1 comes back as 5, while 100 and 99.9 stay.
    // SetSpriteRender is given a sprite and then a bare texture, and must take either. The chip
    // stands still, so its trail has a single point until it is cleared.
    Run(R"(
        local values = {100, 99.9, -1}
        local radar = ComUtil.GetMeshObj(values, 2, Color.New(0, 1, 0))
        expectEqual(values, {100, 99.9, 5})
        assert(radar:GetComponent("Renderer"):HitTest(Camera.main:WorldToScreenPoint(Vector3.New(0.2, 0.2))))

        local chip = SceneObject.New("Chip")
        local renderer, trail = chip:AddComponent("SpriteRenderer"), chip:AddComponent("TrailRenderer")
        ComUtil.SetSpriteRender(renderer, ComUtil.Texture2Sprite(atlas))
        ComUtil.SetSpriteRender(renderer, atlas)
        expectEqual(renderer.sprite.rect.width, 1024)
        Routine.WaitFrames(2)
        expectEqual(trail.positionCount, 1)
        ComUtil.ClearAllTrailRenderer(chip)
        expectEqual(trail.positionCount, 0)
    )");
}

TEST_F(MotionScript, ACardInTheUiCurlsFromTheDraggedCorner) {
    CacheTableAssets(folder);
    // The curl grows with the drag distance and is capped. The drag below moves 100 pixels on each
    // axis, about 141 in all, so 1.41 is cut to 1.2.
    Run(R"(
        local wrapper, graph, window = ComUtil.GetEffectWrapperObj("Card"), UI.Graph.New(), UI.Component.New()
        graph.position = Vector2.New(400, 300)
        graph:SetNativeObject(wrapper)
        window:AddChild(graph)
        UI.Root.Instance:AddChild(window)

        local back, front = wrapper.target.transform:Find("Back"), wrapper.target.transform:Find("Front")
        local card = PokerMeshAnimo.New()
        card:initPokerData("CardData", back.sceneObject, front.sceneObject)
        assert(card:updateCardValue(44))
        back.sceneObject:AddComponent("EventTriggerListener").onDrag = function(_, event)
            local way = event.position - event.pressPosition
            card:updateCenterPos(Vector2.New(way.x, -way.y))
            card:updateMeshRender(math.min(way.magnitude / 100, 1.2))
        end
    )");
    using Kind = engine::Input::PointerEvent::Kind;
    // Captures anew on each call, so the same pixel can be compared before and after the drag.
    const auto atCorner = [] { return engine::Display::Capture()->PixelAt(320, 430); };
    // Shows that the card covers this pixel at first; without it, black after the drag would prove
    // nothing.
    EXPECT_GT(atCorner().r, 100);
    // Down comes first because the handler measures from pressPosition.
    engine::Input::Send({Kind::Down, {320, 430}});
    engine::Input::Send({Kind::Move, {420, 330}});
    RunFrames();
    Files::Replace(ScreenshotPath("card-dragged.png"), engine::Display::Capture()->EncodePng());
    // The corner has curled away and left the black background.
    EXPECT_EQ(atCorner(), kBlack);
    EXPECT_THAT(Errors(), IsEmpty());
}

}  // namespace
}  // namespace felt::test
