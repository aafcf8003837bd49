/*
 * Exercises audio clips and sources in two settings. Tests on the plain fixture have no sound
 * output and follow playback by the frames they run, while those with a MixRecorder measure the
 * level and peak of the mix itself. Clips are decoded from bytes in memory, mostly generated tones
 * of known length.
 */
#include "base/Error.h"
#include "base/Files.h"
#include "engine/audio/AudioSource.h"
#include "engine/frame/Time.h"
#include "engine/system/Application.h"
#include "support/EngineTest.h"
#include "support/Sound.h"

namespace felt::test {
namespace {

using namespace engine;

class Audio : public EngineTest {
protected:
    // The cast is unchecked, so the name and bytes must be ones that decode to a clip.
    static std::shared_ptr<AudioClip> Clip(const std::string& fileName, std::string bytes) {
        return std::static_pointer_cast<AudioClip>(Assets::Decode(fileName, std::move(bytes)));
    }

    static std::string Music() { return Files::Read(SourcePath("content/bundles/sound/music.ogg")); }

    std::shared_ptr<AudioSource> source = Add<AudioSource>();
};

class AudioThreads : public Audio {
protected:
    MixRecorder mix{folder / "mix.raw"};
};

TEST_F(Audio, AClipKnowsItsLengthAndAMalformedOneIsRefused) {
    EXPECT_DOUBLE_EQ(Clip("a.wav", ToneWav(400, 0.5))->Length(), 0.5);
    EXPECT_NEAR(Clip("a.ogg", Music())->Length(), 11.2, 0.001);
    // Each of these must fail while decoding, before anything is played, and a tone of zero length
    // counts as malformed too.
    for (const std::string& bytes : {std::string(), std::string("noise"), ToneWav(400, 0),
                                     Music().substr(0, 30), Music().substr(0, 100)}) {
        EXPECT_THAT([&] { Clip("bad.ogg", bytes); }, testing::ThrowsMessage<Error>(HasSubstr("bad.ogg")));
    }
}

TEST_F(Audio, WithoutASoundCardAClipTakesItsTimeAndRestsWhilePaused) {
    source->SetClip(Clip("a.wav", ToneWav(400, 1)));
    // A clip runs in unscaled time: with the scale at 0 it still uses up its first 0.5 seconds.
    Time::SetScale(0);
    source->Play();
    RunSeconds(0.5);

    source->Pause();
    RunSeconds(2);
    EXPECT_FALSE(source->IsPlaying());
    source->UnPause();
    Application::SetRunInBackground(false);
    Application::SetPaused(true);
    RunSeconds(2);
    Application::SetPaused(false);

    // Neither pause counts, so 0.5 + 0.4 = 0.9 of the 1 second is played here, and the next 0.2
    // pass the end.
    RunSeconds(0.4);
    EXPECT_TRUE(source->IsPlaying());
    RunSeconds(0.2);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(Audio, ALoopGoesOnUntilItIsSwitchedOffOrItsSourceIs) {
    source->SetClip(Clip("a.wav", ToneWav(400, 1)));
    source->SetLoop(true);
    source->Play();
    RunSeconds(3.5);
    EXPECT_NEAR(source->Position(), 0.5, 0.01);
    // Switching the loop off lets the current round finish: from 0.5, another 0.6 seconds pass the
    // end at 1.
    source->SetLoop(false);
    RunSeconds(0.6);
    EXPECT_FALSE(source->IsPlaying());

    source->Play();
    source->Owner().SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioThreads, TheMixFollowsVolumePauseAndLoop) {
    source->SetClip(Clip("a.wav", ToneWav(400, 0.1)));
    // The tone lasts only 0.1 seconds, so it has to loop to be still sounding at each measurement.
    source->SetLoop(true);
    source->Play();
    EXPECT_NEAR(mix.Level(400), 1, 0.02);
    source->SetVolume(0.25f);
    EXPECT_NEAR(mix.Level(400), 0.25, 0.02);
    source->Pause();
    EXPECT_EQ(mix.Peak(), 0);
    source->UnPause();
    EXPECT_NEAR(mix.Level(400), 0.25, 0.02);

    source->SetLoop(false);
    ASSERT_TRUE(RunUntil([&] { return !source->IsPlaying(); }));
    EXPECT_EQ(mix.Peak(), 0);
}

TEST_F(AudioThreads, ALongClipStartsWhenItIsDecodedAndOneShotsOverlap) {
    const auto clip = Clip("long.wav", ToneWav(600, 60));
    // The shots are requested before the clip is known to be loaded, so they have to wait for the
    // decoding and not get lost.
    for (int i = 0; i < 10; ++i) PlayOneShot(clip, 0.125f);
    ASSERT_TRUE(RunUntil([&] { return clip->LoadState() == AudioClip::State::Loaded; }));
    RunFrames();
    EXPECT_GT(mix.Peak(), 0);

    // The test drops its own handle at once and expects nothing more; ending without a crash or a
    // hang is the whole check.
    Clip("unfinished.wav", ToneWav(600, 20))->LoadAudioData();
}

TEST_F(AudioThreads, OggIsHeardAndOneThatDoesNotDecodeFails) {
    source->SetClip(Clip("music.ogg", Music()));
    source->SetLoop(true);
    source->Play();
    EXPECT_GT(mix.Peak(), 0.01);

    // The first 100 bytes stay intact, so the clip is accepted here, and the damage shows only
    // when its sound data is loaded.
    source->SetClip(Clip("spoilt.ogg", Music().replace(100, 2000, 2000, 'x')));
    EXPECT_FALSE(source->Clip()->LoadAudioData());
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
}

}  // namespace
}  // namespace felt::test
