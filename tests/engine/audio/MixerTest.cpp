/*
 * Plays clips through sound sources and checks which of them the mixer lets sound. Without a
 * device only the sources' own state can be read; PlugIn swaps in a mixer whose device records
 * each voice, and the last test opens real speakers on a dummy driver.
 */
#include "engine/audio/Mixer.h"

#include "engine/app/Time.h"
#include "engine/audio/SoundSource.h"
#include "support/AppTest.h"

namespace kestrun {
namespace {

// Keeps the last state set for each voice instead of making sound. An empty clip name marks a
// stopped voice, and at() throws on a voice number out of range.
struct RecordingDevice final : SoundDevice {
    struct Voice {
        std::string clip;
        bool paused = false;
        float volume = 0;
    };

    void Load(const std::filesystem::path&) override {}
    void Play(int voice, const std::filesystem::path& clip, bool) override { voices.at(voice).clip = clip.stem(); }
    void Stop(int voice) override { voices.at(voice).clip.clear(); }
    void SetPaused(int voice, bool paused) override { voices.at(voice).paused = paused; }
    void SetVolume(int voice, float volume) override { voices.at(voice).volume = volume; }

    // Counts the voices on which the clip is audible: a paused voice or one at volume zero does
    // not count.
    long Heard(std::string_view clip) const {
        return std::ranges::count_if(
            voices, [&](const Voice& voice) { return voice.clip == clip && !voice.paused && voice.volume > 0; });
    }

    std::array<Voice, voiceCount> voices;
};

class MixerTest : public AppTest {
protected:
    RecordingDevice& PlugIn() {
        auto device = std::make_unique<RecordingDevice>();
        // The reference is taken before the pointer moves into the mixer, which owns the device
        // from then on.
        RecordingDevice& recording = *device;
        app.Provide<Mixer>(std::move(device));
        return recording;
    }
    SoundSource& Start(const std::string& name, bool loop = false, float delay = 0) {
        SoundSource& source = Node::Create(name).Add<SoundSource>();
        source.SetClip(Use<Mixer>().Load("Audio/" + name));
        source.loop = loop;
        source.Play(delay);
        return source;
    }
};

TEST_F(MixerTest, WithoutADeviceAClipTakesItsRealTimeAfterItsDelayAndPauses) {
    // With scaled time standing still, the clips can only advance on unscaled time.
    Time::SetScale(0);
    SoundSource& once = Start("Warning", false, 1);
    SoundSource& looping = Start("BT", true);
    StepSeconds(1.5f);
    once.Pause();
    EXPECT_FALSE(once.IsPlaying());
    StepSeconds(5);
    once.Play();
    // Half a second was played before the pause, as the delay took the first of the 1.5 seconds.
    // This step leaves 0.1 seconds, which the next one passes.
    StepSeconds(once.Clip()->seconds - 0.6f);
    EXPECT_TRUE(once.IsPlaying());
    StepSeconds(0.2f);
    EXPECT_FALSE(once.IsPlaying());
    EXPECT_TRUE(looping.IsPlaying());
    EXPECT_FALSE(Start("Missing").IsPlaying());
}

TEST_F(MixerTest, PausingTheAppSilencesAllAndResumesOnlyWhatWasPlaying) {
    const RecordingDevice& device = PlugIn();
    SoundSource& fight = Start("FightBGM", true);
    Start("MainBGM", true).Pause();
    app.SetPaused(true);
    // Started during the pause, it must wait and be heard afterwards, though five seconds go by.
    Start("Warning");
    StepSeconds(5);
    EXPECT_EQ(device.Heard("FightBGM") + device.Heard("Warning"), 0);
    app.SetPaused(false);
    EXPECT_EQ(device.Heard("FightBGM") + device.Heard("Warning"), 2);
    EXPECT_EQ(device.Heard("MainBGM"), 0);

    fight.GetNode().Destroy();
    Step();
    EXPECT_EQ(device.Heard("FightBGM"), 0);
}

TEST_F(MixerTest, AFloodOfEffectsTakesNoVoiceFromMusic) {
    const RecordingDevice& device = PlugIn();
    Start("FightBGM", true);
    // A clip that does not loop, so the flood may take its voice, unlike that of the looping
    // music.
    SoundSource& robbed = Start("BT");
    for (int shot = 0; shot < 100; ++shot)
        Start("Warning");
    // Its old voice now plays a Warning. If the source still reached that voice, one Warning less
    // would be heard below.
    robbed.SetVolume(0);
    robbed.Stop();
    EXPECT_EQ(device.Heard("FightBGM"), 1);
    EXPECT_EQ(device.Heard("Warning"), SoundDevice::voiceCount - 1);
}

TEST_F(MixerTest, SpeakersPlayEveryClipAndAreOptional) {
    // SDL reads its driver from the environment: an unknown name makes opening fail, while the
    // dummy driver opens without any sound hardware.
    setenv("SDL_AUDIODRIVER", "none such", true);
    EXPECT_FALSE(SoundDevice::OpenSpeakers());
    setenv("SDL_AUDIODRIVER", "dummy", true);
    auto speakers = SoundDevice::OpenSpeakers();
    unsetenv("SDL_AUDIODRIVER");
    ASSERT_TRUE(speakers);
    app.Provide<Mixer>(std::move(speakers));
    for (const std::filesystem::path file : Use<Resources>().List("Audio"))
        EXPECT_TRUE(Start(file.stem()).IsPlaying()) << file;
}

} // namespace
} // namespace kestrun
