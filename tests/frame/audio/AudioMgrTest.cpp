/*
 * Checks the sound manager by what is audible: the names of the playing clips, the number of sound
 * sources and their volumes. Music runs on numbered channels that fade when they switch or pause,
 * effects use sources that are reused and trimmed, and placed sounds belong to a node or a
 * position. Most tests advance the clock between requests, because fades, delays and the repeat
 * guard depend on time. The volumes and settings that end up in the save are checked too.
 */
#include "frame/audio/AudioMgr.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundSource.h"
#include "engine/scene/Scene.h"
#include "frame/SettingMgr.h"
#include "frame/save/SaveMgr.h"
#include "support/AppTest.h"
#include "support/Sounds.h"
#include "tables/TableMgr.h"

namespace kestrun {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AudioMgrTest : public AppTest {
protected:
    // The second that passes lets the fade-in finish, so tests start from full volume. The source
    // returned stays in use when the channel changes its clip.
    SoundSource& StartMainMusic() {
        AudioMgr::PlayMusic2D(AudioKey::MainBGM);
        StepSeconds(1);
        return *SoundSources().at(0);
    }
};

TEST_F(AudioMgrTest, EveryRowOfTheTableHasItsClip) {
    // The rows must be loaded before Init1 and before the loop below reads them.
    TableMgr::LoadNow();
    AudioMgr::Instance().Init1();
    for (const auto& row : Tables::Audio().Rows()) {
        AudioMgr::PlaySFX2D(row.GetKey());
        EXPECT_THAT(PlayingSounds(), testing::Contains(row.Text(AudioType::name)));
    }
}

TEST_F(AudioMgrTest, TheRepeatGuardDropsAClipFor300MillisecondsUnlessToldToPlayNow) {
    AudioMgr::PlaySFX2D(AudioKey::Warning);
    // Exactly 0.3 seconds later the repeat is still dropped.
    Step(1, 0.3f);
    AudioMgr::PlaySFX2D(AudioKey::Warning);
    EXPECT_EQ(PlayingSounds().size(), 1u);
    AudioMgr::PlaySFX2D(AudioKey::Warning, true);
    EXPECT_EQ(PlayingSounds().size(), 2u);
    Step(1, 0.001f);
    // One millisecond more is enough, although the clip was forced to play in between: a forced
    // play does not restart the guard. The unknown name adds no sound, so the count is 3.
    AudioMgr::PlaySFX2D(AudioKey::Warning);
    AudioMgr::PlaySFX2D("Missing");
    EXPECT_EQ(PlayingSounds().size(), 3u);
}

TEST_F(AudioMgrTest, CleanUpTrimsIdleEffectSourcesToTenAndSparesPausedOnes) {
    // The flag gets past the repeat guard, which would otherwise drop all but the first of these.
    for (int shot = 0; shot < 12; ++shot)
        AudioMgr::PlaySFX2D(AudioKey::KuWu, true);
    AudioMgr::PauseSFXAll2D(true);
    StepSeconds(5);
    // Paused sources do not count as idle, so all twelve survive five seconds and can resume.
    EXPECT_EQ(SoundSources().size(), 12u);
    AudioMgr::PauseSFXAll2D(false);
    EXPECT_EQ(PlayingSounds().size(), 12u);
    StepSeconds(4);
    AudioMgr::PlaySFX2D(AudioKey::KuWu);
    EXPECT_EQ(SoundSources().size(), 10u);
}

TEST_F(AudioMgrTest, AChannelFadesAcrossThroughSilence) {
    const SoundSource& music = StartMainMusic();
    AudioMgr::PlayMusic2D(AudioKey::FightBGM);
    StepSeconds(0.4f);
    EXPECT_THAT(PlayingSounds(), ElementsAre("MainBGM"));
    // The old clip fades out over half a second: after 0.4 seconds, 1 - 0.4 / 0.5 = 0.2 is left.
    EXPECT_NEAR(music.Volume(), 0.2f, 0.01f);
    // The volume has to stay below 0.2 while the clips change, so the switch happens near silence
    // and not at a jump.
    for (int frame = 0; frame < 8; ++frame) {
        Step();
        EXPECT_LT(music.Volume(), 0.2f);
    }
    EXPECT_THAT(PlayingSounds(), ElementsAre("FightBGM"));
    StepSeconds(0.26f);
    EXPECT_EQ(music.Volume(), 1);

    AudioMgr::PlayMusic2D(AudioKey::FightBGM);
    EXPECT_EQ(music.PlayedSeconds(), 0) << "asking for the same clip starts it again";
}

TEST_F(AudioMgrTest, ChannelsPauseResumeAndStopOnTheirOwn) {
    const SoundSource& music = StartMainMusic();
    AudioMgr::PauseMusic2D(0, true);
    AudioMgr::PlayMusic2D(AudioKey::BiNanSuo, 1);
    StepSeconds(3);
    EXPECT_THAT(PlayingSounds(), ElementsAre("BiNanSuo"));
    AudioMgr::PauseMusic2D(1, true);
    AudioMgr::PauseMusic2D(0, false);
    // One second before the pause and half a second of fading out. The rest of the three seconds
    // did not count.
    EXPECT_NEAR(music.PlayedSeconds(), 1.5f, 0.05f);
    StepSeconds(1);
    EXPECT_THAT(PlayingSounds(), ElementsAre("MainBGM"));
    AudioMgr::StopMusicAll2D();
    // Lifting the pause must not bring back channels that were stopped.
    AudioMgr::PauseMusicAll2D(false);
    StepSeconds(1);
    EXPECT_THAT(PlayingSounds(), IsEmpty());
}

TEST_F(AudioMgrTest, TheLatestRequestWinsOverAnUnfinishedFade) {
    const SoundSource& music = StartMainMusic();
    AudioMgr::PauseMusic2D(0, true);
    Step(5);
    // The pause is still fading when the new clip is asked for. Its end must not silence that
    // clip.
    AudioMgr::PlayMusic2D(AudioKey::FightBGM);
    StepSeconds(1);
    EXPECT_THAT(PlayingSounds(), ElementsAre("FightBGM"));

    AudioMgr::PlayMusic2D(AudioKey::BossBGM);
    Step(5);
    AudioMgr::PauseMusic2D(0, true);
    EXPECT_THAT(PlayingSounds(), ElementsAre("BossBGM")) << "the waiting switch runs at once";
    // The switch was carried out before the pause, so resuming brings back the new clip and not
    // the one before it.
    AudioMgr::PauseMusic2D(0, false);
    StepSeconds(1);
    EXPECT_THAT(PlayingSounds(), ElementsAre("BossBGM"));

    AudioMgr::PlayMusic2D(AudioKey::MainBGM);
    Step(5);
    // Music is switched off in the middle of a change, and the fade-in that follows must not raise
    // the volume again.
    SettingMgr::Instance().SetMusicOpen(false);
    StepSeconds(1);
    EXPECT_EQ(music.Volume(), 0);
}

TEST_F(AudioMgrTest, TheSwitchesRefuseRequestsAndMuteWhatPlays) {
    const SoundSource& music = StartMainMusic();
    AudioMgr::SetTotleVolume(0.5f);
    AudioMgr::SetSFXVolume(0.2f);
    SettingMgr::Instance().SetMusicOpen(false);
    AudioMgr::PlayMusic2D(AudioKey::FightBGM);
    AudioMgr::PlaySFX2D(AudioKey::Warning);
    StepSeconds(1);
    // The running clip is muted but goes on playing, and the requests made meanwhile are not
    // caught up later.
    EXPECT_THAT(PlayingSounds(), ElementsAre("MainBGM"));
    EXPECT_EQ(music.Volume(), 0);

    SettingMgr::Instance().SetMusicOpen(true);
    AudioMgr::SetSFXVolume(0.21f);
    AudioMgr::PlaySFX2D(AudioKey::Warning, false, 7);
    EXPECT_EQ(music.Volume(), 0.5f);
    // The total volume of 0.5 times 0.21 for effects. The 7 asked for counts as no more than 1.
    EXPECT_FLOAT_EQ(SoundSources().at(1)->Volume(), 0.105f);
}

TEST_F(AudioMgrTest, QuittingSavesTheVolumesAlsoBeforeStartUpIsDone) {
    SaveMgr::SetFloat("MusicVolume", 0);
    AudioMgr::SetSFXVolume(0.5f);
    // Setting a volume does not save it by itself. Quitting does.
    EXPECT_FALSE(SaveMgr::HasKey("SFXVolume"));
    app.Quit();
    // The default of -1 tells a saved 0 from a missing key. The saved silence must survive
    // although the manager never finished starting.
    EXPECT_EQ(SaveMgr::GetFloat("MusicVolume", -1), 0);
    EXPECT_EQ(SaveMgr::GetFloat("SFXVolume"), 0.5f);
}

TEST_F(AudioMgrTest, ASettingIsSavedWithTheOthersAndTheSoundSwitches) {
    SaveMgr::SetInt("isShowHurt", 2);
    SettingMgr& settings = SettingMgr::Instance();
    settings.init();
    settings.SetMusicOpen(false);
    settings.SetVibrateOpen(3);
    EXPECT_EQ(SaveMgr::GetFloat("MusicVolume", -1), 0);
    // Changing one setting writes all of them. The 2 saved for isShowHurt is no valid value there
    // and comes out as 0, while 3 is kept for the vibration.
    for (const auto& [key, value] : {std::pair{"isShowJoystick", 1},
                                     {"isShowHurt", 0},
                                     {"isVibrateOpen", 3},
                                     {"isQualityOpen", 1},
                                     {"FightMsgLevel", 0}})
        EXPECT_EQ(SaveMgr::GetInt(key, -1), value) << key;
}

TEST_F(AudioMgrTest, PlacedSoundsGoWithTheirOwners) {
    const Ref<Node> radio = Node::Create("radio");
    const Ref<Node> siren = Node::Create("siren");
    AudioMgr::PlayMusic3D(radio, "MainBGM", 0, 1, true, 0.5f, 0);
    AudioMgr::PlayMusic3D(siren, "BossBGM", 0, 1, true, 0.5f, 0);
    AudioMgr::PlaySFX3D(siren, "Warning", 0, 1);
    AudioMgr::PlaySFX3D(Vec2{3, 0}, "GameWin", 0.5f, 1);
    // "GameWin" is missing because it starts half a second late.
    EXPECT_THAT(PlayingSounds(), ElementsAre("MainBGM", "BossBGM", "Warning"));

    AudioMgr::ReleaseMusic3D(radio);
    AudioMgr::StopMusicOneAll3D(siren);
    siren->Destroy();
    StepSeconds(1);
    // The owner is destroyed by now, so this request must do nothing.
    AudioMgr::PlayMusic3D(siren, "BossBGM", 0, 1, true, 0.5f, 0);
    AudioMgr::SetTotleVolume(0.5f);
    EXPECT_THAT(PlayingSounds(), ElementsAre("GameWin"));
    StepSeconds(5);
    // Sources of placed sounds are removed when they are done.
    EXPECT_THAT(SoundSources(), IsEmpty());
}

} // namespace
} // namespace kestrun
