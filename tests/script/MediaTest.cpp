/*
 * Drives sound, music, screen capture, picture loading, clicks and text conversion from Lua. Each
 * test prepares files or settings in C++, adds the managers its script needs, then lets Run step
 * frames until the script ends. Globals a script sets stay in the VM for the test's next Run; its
 * locals do not.
 */
#include "base/Files.h"
#include "engine/graphics/Display.h"
#include "engine/input/Input.h"
#include "presentation/UIMgr.h"
#include "presentation/sound/BGMMgr.h"
#include "presentation/sound/SoundMgr.h"
#include "resources/GameCfgMgr.h"
#include "resources/ResMgr.h"
#include "script/ScriptTest.h"
#include "support/Sound.h"

namespace felt::test {
namespace {

using MediaScript = ScriptTest;

TEST_F(MediaScript, PlaysEffectsAndMusic) {
    // The tone lasts 0.5 s: the script reads that back as clip.length and outlasts it with its 0.6
    // s wait.
    folder.Write("app/builtin/sound/chip.wav", ToneWav(400, 0.5));
    GameCfgMgr::Instance()->resCfg =
        ResCfg::Parse(R"({"resources": [{"name": "chip", "ABName": "sound", "isRes": true}]})");
    Add<ResMgr>();
    Add<SoundMgr>();
    Add<BGMMgr>();
    // Destroying the AudioSource between two PlayBGMAsync calls, then turning IsOn off, is checked
    // by the empty error list below.
    Run(R"(
        local sound, source = SoundMgr.Instance
        sound.Volume = 0.5
        sound:PlayAudioClipAsync("chip", false, function(used) source = used end)
        expectEqual({source.isPlaying, source.volume, source.clip.length}, {true, 0.5, 0.5})
        sound:PlayAudioClipAsync("chip")
        expectEqual(sound:PlayAudioClip(nil, false), nil)
        Routine.WaitSeconds(0.6)
        assert(not source.isPlaying)

        BGMMgr.Instance:PlayBGMAsync("chip")
        Routine.WaitSeconds(2)
        local music = BGMMgr.Instance:GetComponent("AudioSource")
        expectEqual({music.isPlaying, music.volume}, {true, 1})
        music:Destroy()
        BGMMgr.Instance:PlayBGMAsync("chip")
        BGMMgr.Instance.IsOn = false
        Routine.WaitSeconds(2)
    )");
    EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(MediaScript, ShowsACapturedScreenInALoader) {
    engine::Display::SetSize(40, 30);
    Add<ResMgr>();
    Add<UIMgr>();
    // Bytes 2 to 4 are compared because a PNG signature has one non-text byte before its letters.
    // No frame passes between setting loader.url and checking failed, so lcb must run within the
    // assignment.
    Run(R"(
        local path, picture, failed
        ComUtil.ScreenCapture(function(file) path = file end)
        Routine.WaitFrames(3)
        ComUtil.LoadLocalImage(path, function(texture) picture = texture end)
        Routine.WaitFrames(2)
        expectEqual(ComUtil.duplicateTexture(picture).width, 40)
        expectEqual(ComUtil.GetGalleryImageBytesByPath(path):sub(2, 4), "PNG")
        expectError(function() ComUtil.SaveLocalImage(nil, path) end, "SaveLocalImage", "no texture")

        local loader = UiLoaderExtension.New()
        loader.lcb = function(isShowDefIcon) failed = isShowDefIcon end
        loader.url = "file://" .. path
        expectEqual(failed, false)
        loader.url = "file://" .. path .. ".gone"
        expectEqual(failed, true)
    )");
}

TEST_F(MediaScript, HearsAClickOnAGraphic) {
    // These names are globals so that the second Run, a separate chunk, still sees them.
    Run(R"(
        card = SceneObject.New("Card")
        card:AddComponent("Graphic")
        card:AddComponent("GradientColor").colorMode = GradientColor.ColorMode.Multiply
        listener = card:AddComponent("EventTriggerListener")
        clicks = {}
        listener.onClick = function(object, data) clicks[#clicks + 1] = {object, data.position.x} end
        listener.onDown = nil
    )");
    engine::Input::Click({600, 350});
    // The click at 600 gave the first entry. The direct call with fresh event data adds the
    // second, with x 0, and the call after ClearEventTrigger must add none.
    Run(R"(
        listener:OnPointerClick(PointerEventData.New())
        listener:ClearEventTrigger()
        listener:OnPointerClick(PointerEventData.New())
        expectEqual(clicks, {{card, 600}, {card, 0}})
        expectEqual({SceneEvents.selected, listener.onClick}, {card})
    )");
}

TEST_F(MediaScript, ConvertsBanglaAndHindi) {
    const std::string map = "builtin/Bangla/uni2bijoy.json";
    // The Bangla table must be in the test's own app folder before the script converts.
    folder.Write("app/" + map, Files::Read(SourcePath("content/" + map)));
    Run(R"(
        expectEqual(UnicodeToBangla.Instance:UnicodeConvert("বাংলা"), "evsjv")
        expectEqual(UnicodeToKrutidev.New():UnicodeToKrutiDev("हिन्दी"), "fgUnh")
    )");
}

}  // namespace
}  // namespace felt::test
