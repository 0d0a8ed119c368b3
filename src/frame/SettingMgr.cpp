/*
 * Moves the settings between the fields and the saved data, and derives the sound switches from
 * the audio volumes. A setter that goes through `Change` sets its field and calls `save`, which
 * writes every setting, not just that one.
 */
#include "frame/SettingMgr.h"

#include "frame/audio/AudioMgr.h"
#include "frame/save/SaveMgr.h"

namespace kestrun {
namespace {

constexpr std::string_view joystickKey = "isShowJoystick";
constexpr std::string_view hurtNumKey = "isShowHurt";
constexpr std::string_view vibrateKey = "isVibrateOpen";
constexpr std::string_view qualityKey = "isQualityOpen";
constexpr std::string_view fightMsgLevelKey = "FightMsgLevel";
/// A volume up to this counts as switched off.
constexpr float loudestOffVolume = 0.2f;

} // namespace

REGISTER_CLASS(SettingMgr);

// Must run before any setter that saves, which would write the defaults over the stored values.
// `Instance` does not call it, as it runs `Init`.
void SettingMgr::init() {
    _isJoystickOpen = SaveMgr::GetInt(joystickKey, 1) == 1;
    _isHurtNumOpen = SaveMgr::GetInt(hurtNumKey, 1) == 1;
    _isVibrateOpen = SaveMgr::GetInt(vibrateKey, 1);
    _isQuality = SaveMgr::GetInt(qualityKey, 1);
    iFightMsgLevel = SaveMgr::GetInt(fightMsgLevelKey, 0);
}

void SettingMgr::save() const {
    AudioMgr::SaveVolume();
    SaveMgr::SetBool(joystickKey, _isJoystickOpen);
    SaveMgr::SetBool(hurtNumKey, _isHurtNumOpen);
    SaveMgr::SetInt(vibrateKey, _isVibrateOpen);
    SaveMgr::SetInt(qualityKey, _isQuality);
    SaveMgr::SetInt(fightMsgLevelKey, iFightMsgLevel);
}

bool SettingMgr::isMusicOpen() const {
    return AudioMgr::MusicVolume() > loudestOffVolume;
}

void SettingMgr::SetMusicOpen(bool value) {
    // The former volume is not kept: 0.5 switched off and on again comes back as 1.
    AudioMgr::SetMusicVolume(value ? 1 : 0);
}

bool SettingMgr::isSFXOpen() const {
    return AudioMgr::SFXVolume() > loudestOffVolume;
}

void SettingMgr::SetSFXOpen(bool value) {
    AudioMgr::SetSFXVolume(value ? 1 : 0);
}

} // namespace kestrun
