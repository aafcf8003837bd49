/*
 * Plays short tones through the effect manager and the music manager, and judges them by the
 * recorded mix, the state of their audio sources and the saved preferences. The fixture writes a
 * bundle and its resource list before a test adds a manager, so that clips load by name over
 * several frames. Tests therefore wait with AwaitAsset before they expect sound, or skip the wait
 * on purpose to act while a clip is still loading. Time passes through RunSeconds, except where
 * one test steps the music's fixed update itself.
 */
#include "base/Files.h"
#include "engine/assets/Zip.h"
#include "engine/system/Prefs.h"
#include "presentation/sound/BGMMgr.h"
#include "presentation/sound/SoundMgr.h"
#include "support/Sound.h"
#include "support/WebTest.h"
#include "ui/Stage.h"

namespace felt::test {
namespace {

using namespace engine;

// The pitches differ so that the level of each tone can be measured on its own while several sound
// together.
constexpr double kLow = 400;
constexpr double kMid = 700;
constexpr double kHigh = 1000;

// A bundle with the tones "low", "mid" and "high" and the text "notes".
class SoundThreads : public WebTest {
protected:
    SoundThreads() {
        // Each tone lasts half a second, so a clip that doesn't loop has ended after the 0.6
        // seconds that the tests let pass.
        folder.Write("data/sound.bytes", WriteZip({{"low.wav", ToneWav(kLow, 0.5)},
                                                   {"mid.wav", ToneWav(kMid, 0.5)},
                                                   {"high.wav", ToneWav(kHigh, 0.5)},
                                                   {"notes.txt", "no sound"}}));
        GameCfgMgr::Instance()->resCfg = ResCfg::Parse(R"({"resources": [
            {"name": "low", "type": ".wav", "ABName": "sound"},
            {"name": "mid", "type": ".wav", "ABName": "sound"},
            {"name": "high", "type": ".wav", "ABName": "sound"},
            {"name": "notes", "type": ".txt", "ABName": "sound"}]})");
    }

    static void AwaitAsset(const std::string& name) {
        bool answered = false;
        ResMgr::Instance()->LoadAsset(name, [&](const auto&) { answered = true; });
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(RunUntil([&] { return answered; }));
    }

    static std::vector<std::shared_ptr<AudioSource>> SourcesOf(const std::shared_ptr<Component>& manager) {
        return manager->Owner().GetComponentsInChildren<AudioSource>();
    }

    // The clips' names, in the order of their sources.
    static Trace Playing(const std::shared_ptr<Component>& manager) {
        Trace names;
        for (const auto& source : SourcesOf(manager)) {
            if (source->IsPlaying()) names.push_back(source->Clip()->name);
        }
        return names;
    }

    // Reads the file and not the preferences in memory, so a setting must already have been
    // written when this is called.
    Value Saved(const std::string& key) const {
        return Json::Parse(Files::Read(folder / "data/prefs.json"))[key];
    }
};

TEST_F(SoundThreads, AnEffectIsHeardAtItsVolumeAndNotWhileSwitchedOff) {
    const MixRecorder mix(folder / "mix.raw");
    const auto sound = Add<SoundMgr>();
    sound->SetVolume(0.5f);
    sound->PlayAudioClipAsync("low", true);
    AwaitAsset("low");
    EXPECT_NEAR(mix.Level(kLow), 0.5, 0.02);

    sound->StopAudioClipImmedia("low");
    sound->SetIsOn(false);
    sound->PlayAudioClipAsync("low", true);
    // The clip is also played past the manager, since its switch has to silence the stage's own
    // sounds too.
    ui::Stage::PlaySound(sound->TryToFindAudioClip("low"));
    EXPECT_EQ(mix.Peak(), 0);
    EXPECT_EQ(Saved("SoundMgrIsON"), Value("False"));
    EXPECT_EQ(Saved("SoundVolume"), Value(0.5));
}

TEST_F(SoundThreads, ThePoolGrowsOnlyWhileAllItsSourcesAreBusy) {
    const auto sound = Add<SoundMgr>();
    AwaitAsset("low");
    // Eleven plays at once need eleven sources. The stop ends just the first of them, which leaves
    // ten playing and the front source idle.
    for (int i = 0; i < 11; ++i) sound->PlayAudioClipAsync("low");
    sound->StopAudioClipImmedia("low");
    EXPECT_EQ(Playing(sound).size(), 10u);
    EXPECT_FALSE(SourcesOf(sound).front()->IsPlaying());

    RunSeconds(0.6);
    // The pool has to cope with a source that was destroyed from outside: the next play takes one
    // of the ten left and adds none.
    SourcesOf(sound).front()->Destroy();
    // With the resource list and the loaded bundles gone, "low" can only come from the clips that
    // the manager itself keeps.
    GameCfgMgr::Instance()->resCfg = nullptr;
    ResMgr::Instance()->UnLoadAll(true);
    sound->PlayAudioClipAsync("low");
    // Release spares a clip that is still playing. Once the tone has ended, the second Release
    // below drops it.
    sound->Release();
    EXPECT_THAT(Playing(sound), ElementsAre("low"));
    EXPECT_EQ(SourcesOf(sound).size(), 10u);

    RunSeconds(0.6);
    sound->Release();
    EXPECT_EQ(sound->TryToFindAudioClip("low"), nullptr);
}

TEST_F(SoundThreads, ALoopStopsAlsoBehindAnIdleSourceWithItsClip) {
    const auto sound = Add<SoundMgr>();
    AwaitAsset("low");
    // The first play ends and leaves its source idle but still holding the clip, ahead of the
    // looping one. A stop that settled for the first source with this clip would miss the loop.
    sound->PlayAudioClipAsync("low");
    sound->PlayAudioClipAsync("low", true);
    RunSeconds(0.6);
    EXPECT_THAT(Playing(sound), ElementsAre("low"));
    sound->StopAudioClipImmedia("low");
    EXPECT_THAT(Playing(sound), IsEmpty());
}

TEST_F(SoundThreads, AStoredSwitchHoldsAndOnlyARealClipIsAnswered) {
    // Must be stored before the manager is added, which reads it then. The spelling in capitals
    // counts as off as well.
    Prefs::SetString("SoundMgrIsON", "FALSE");
    const auto sound = Add<SoundMgr>();
    EXPECT_EQ(ui::Stage::soundVolume, 0);
    sound->SetVolume(0.75f);
    EXPECT_EQ(ui::Stage::soundVolume, 0.75f);

    Trace answers;
    for (const std::string name : {"", "unknown", "notes", "high"}) {
        // The name is captured by value because the answer comes frames later, when the loop
        // variable is gone. An empty name, an unknown one and a text get no answer at all; a real
        // clip gets one without a source, as the switch is off.
        sound->PlayAudioClipAsync(name, false, [&, name](const auto& source) {
            answers.push_back(name + (source ? " plays" : " is silent"));
        });
    }
    AwaitAsset("high");
    EXPECT_THAT(answers, ElementsAre("high is silent"));
}

TEST_F(SoundThreads, AChangeOfMusicCrossFadesInAboutASecond) {
    const MixRecorder mix(folder / "mix.raw");
    // Both clips are loaded beforehand, so that loading time doesn't shift the fades measured
    // below.
    AwaitAsset("low");
    AwaitAsset("high");
    const auto music = Add<BGMMgr>();
    music->PlayBGMAsync("low");
    RunSeconds(2);
    EXPECT_NEAR(mix.Level(kLow), 1, 0.02);

    music->PlayBGMAsync("high");
    // A little past the middle of the fade both levels are near a half; the wide tolerance allows
    // for that. After 1.3 seconds in all, the change is complete.
    RunSeconds(0.6);
    EXPECT_NEAR(mix.Level(kLow), 0.5, 0.12);
    EXPECT_NEAR(mix.Level(kHigh), 0.5, 0.12);
    RunSeconds(0.7);
    EXPECT_NEAR(mix.Level(kLow), 0, 0.01);
    EXPECT_NEAR(mix.Level(kHigh), 1, 0.02);

    music->SuspendBGM();
    EXPECT_EQ(mix.Peak(), 0);
    // A volume set during the pause must hold as soon as the music goes on.
    music->SetVolume(0.25f);
    music->UnPauseBGM();
    EXPECT_NEAR(mix.Level(kHigh), 0.25, 0.02);
}

TEST_F(SoundThreads, OnlyTheMusicLastAskedForPlaysAndOnlyWhileSwitchedOn) {
    const auto music = Add<BGMMgr>();
    // Neither clip is loaded yet, so both requests are pending together and the earlier one must
    // not start when its clip arrives.
    music->PlayBGMAsync("high");
    music->PlayBGMAsync("low");
    AwaitAsset("low");
    RunSeconds(2);
    EXPECT_THAT(Playing(music), ElementsAre("low"));

    music->SetIsOn(false);
    // A request made while switched off is silent but remembered, and switching on starts it at
    // once.
    music->PlayBGMAsync("high");
    RunSeconds(2);
    EXPECT_THAT(Playing(music), IsEmpty());
    EXPECT_EQ(Saved("BGMMgrIsON"), Value("False"));
    music->SetIsOn(true);
    EXPECT_THAT(Playing(music), ElementsAre("high"));

    RunSeconds(2);
    // A name that can't be loaded still ends the music that was playing.
    music->PlayBGMAsync("unknown");
    RunSeconds(2);
    EXPECT_THAT(Playing(music), IsEmpty());

    music->SetVolume(1.5f);
    EXPECT_EQ(Saved("BGMVolume").AsNumber(), 1);
    music->SetVolume(-0.2f);
    EXPECT_EQ(Saved("BGMVolume").AsNumber(), 0);
}

TEST_F(SoundThreads, WithNeitherSourceFreeTheFirstTakesTheMusicAndAPausedFadeGoesOn) {
    for (const char* name : {"low", "mid", "high"}) AwaitAsset(name);
    const auto music = Add<BGMMgr>();
    const auto fadeSteps = [&music](int count) {
        for (int i = 0; i < 6 * count; ++i) music->FixedUpdate();  // 0.12 s a step
    };
    music->PlayBGMAsync("low");
    fadeSteps(10);
    music->PlayBGMAsync("high");
    fadeSteps(2);
    // At the lower volume "high" is done rising after about 0.36 seconds, while "low" needs about
    // a second to fall. Both sources are then busy, and "mid" takes the first from "low".
    music->SetVolume(0.3f);
    fadeSteps(1);  // "high" has reached the volume while "low" is still fading out
    music->PlayBGMAsync("mid");
    EXPECT_THAT(Playing(music), ElementsAre("mid", "high"));

    music->SuspendBGM();
    // The fade runs on during the pause: "high" reaches 0 and doesn't come back with UnPauseBGM.
    fadeSteps(10);
    EXPECT_THAT(Playing(music), IsEmpty());
    music->UnPauseBGM();
    EXPECT_THAT(Playing(music), ElementsAre("mid"));
    EXPECT_NEAR(SourcesOf(music)[0]->Volume(), 0.3, 1e-6);
    EXPECT_EQ(SourcesOf(music)[1]->Volume(), 0);
}

TEST_F(SoundThreads, MusicThatIsSwitchedOffWhileItLoadsStaysOff) {
    const auto music = Add<BGMMgr>();
    music->PlayBGMAsync("low");
    // The clip arrives after this, so the switch has to be looked at again when loading ends.
    music->SetIsOn(false);
    AwaitAsset("low");
    RunSeconds(2);
    EXPECT_THAT(Playing(music), IsEmpty());
}

}  // namespace
}  // namespace felt::test
