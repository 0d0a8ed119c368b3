#pragma once

#include "frame/Singleton.h"

namespace kestrun {

/// The player's settings, loaded once at start-up. Every change is saved, except that the two sound switches, which
/// are the audio manager's volumes, wait for the next `save` or for the game to quit.
class SettingMgr final : public SingletonBase<SettingMgr> {
public:
    void init();
    void save() const;

    bool isMusicOpen() const;
    void SetMusicOpen(bool value);
    bool isSFXOpen() const;
    void SetSFXOpen(bool value);

    bool isJoystickOpen() const { return _isJoystickOpen; }
    void SetJoystickOpen(bool value) { Change(_isJoystickOpen, value); }
    /// Whether the fight shows damage numbers.
    bool isHurtNumOpen() const { return _isHurtNumOpen; }
    void SetHurtNumOpen(bool value) { Change(_isHurtNumOpen, value); }
    /// 0 is off, and 1 to 3 are ever stronger.
    int isVibrateOpen() const { return _isVibrateOpen; }
    void SetVibrateOpen(int level) { Change(_isVibrateOpen, level); }
    /// 1 for high quality, else 0.
    int Quality() const { return _isQuality; }
    void SetQuality(int value) { Change(_isQuality, value); }
    /// 0 for damage numbers of the normal size, else large ones.
    int FightMsgLevel() const { return iFightMsgLevel; }
    void SetFightMsgLevel(int level) { Change(iFightMsgLevel, level); }

private:
    template <class Value>
    void Change(Value& setting, Value value) {
        setting = value;
        save();
    }

    bool _isJoystickOpen = true;
    bool _isHurtNumOpen = true;
    int _isVibrateOpen = 1;
    int _isQuality = 1;
    int iFightMsgLevel = 0;
};

} // namespace kestrun
