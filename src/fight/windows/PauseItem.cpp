/*
 * Shows one setting and changes it on a tap. updateItem remembers which setting the cell stands
 * for and draws its present value; onClick writes a new value to SettingMgr and calls updateItem
 * again, so the cell shows what was stored. Neither method saves the settings to disk itself.
 */
#include "fight/windows/PauseItem.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/LanguageMgr.h"
#include "frame/SettingMgr.h"
#include "frame/startup/GameInit.h"
#include "server/host/PlatfromAPI.h"

namespace kestrun {

namespace {

constexpr int vibrationText = 54;
// Indexed by the vibration level, 0 to 3. The size also sets where onClick wraps, so a text added
// here adds a level.
constexpr std::array vibrationLevelTexts{951, 57, 58, 59};
constexpr int qualityText = 71;
constexpr int lowText = 57;
constexpr int highText = 59;

} // namespace

REGISTER_CLASS(PauseItem);

void PauseItem::Bind(Binder& layout) {
    layout.Field("txtDesc", txtDesc);
    layout.Field("icon", icon);
    layout.Click(".", this, &PauseItem::onClick);
}

void PauseItem::ShowSwitch(std::string_view label, std::string_view iconPrefix, bool on) {
    txtDesc->SetText(LanguageMgr::GetNamed(label));
    // The picture's name ends in 1 for on and 2 for off, as in `paused_btn_1_2` for music that is
    // off.
    icon->SetPicture(fmt::format("{}{}", iconPrefix, on ? 1 : 2));
}

void PauseItem::updateItem(Type setting) {
    type = setting;
    const SettingMgr& settings = SettingMgr::Instance();
    switch (type) {
    case Type::Music:
        return ShowSwitch("pause.music", "PauseImages/paused_btn_1_", settings.isMusicOpen());
    case Type::Sound:
        return ShowSwitch("pause.sound", "PauseImages/paused_btn_2_", settings.isSFXOpen());
    case Type::Joystick:
        return ShowSwitch("pause.joystick", "PauseImages/paused_btn_3_", settings.isJoystickOpen());
    case Type::DamageNumbers:
        return ShowSwitch("pause.damageNumbers", "PauseImages/paused_btn_3_", settings.isHurtNumOpen());
    case Type::Vibration:
        // Level 0 is off; the other levels share one picture, and the text tells them apart.
        icon->SetPicture(settings.isVibrateOpen() != 0 ? "Icons/Menu/vibration" : "Fight/vibrationOff");
        // `at` throws if the stored level lies outside the four texts.
        return txtDesc->SetText(LanguageMgr::GetValue(vibrationText) +
                                LanguageMgr::GetValue(vibrationLevelTexts.at(settings.isVibrateOpen())));
    case Type::Quality:
        // A quality of 1 reads as high and any other value as low. The icon is left as the layout
        // set it.
        return txtDesc->SetText(LanguageMgr::GetValue(qualityText) +
                                LanguageMgr::GetValue(settings.Quality() == 1 ? highText : lowText));
    }
}

void PauseItem::onClick() {
    SettingMgr& settings = SettingMgr::Instance();
    switch (type) {
    case Type::Music:
        settings.SetMusicOpen(!settings.isMusicOpen());
        break;
    case Type::Sound:
        settings.SetSFXOpen(!settings.isSFXOpen());
        break;
    case Type::Joystick:
        settings.SetJoystickOpen(!settings.isJoystickOpen());
        break;
    case Type::DamageNumbers:
        settings.SetHurtNumOpen(!settings.isHurtNumOpen());
        break;
    case Type::Vibration:
        // Steps 0, 1, 2, 3 and back to 0, since (3 + 1) % 4 is 0.
        settings.SetVibrateOpen((settings.isVibrateOpen() + 1) % static_cast<int>(vibrationLevelTexts.size()));
        PlatfromAPI::Instance().Vibrate();
        break;
    case Type::Quality:
        settings.SetQuality(settings.Quality() == 1 ? 0 : 1);
        // Reads the value just stored, and applies it to the display at once.
        GameInit::SetDisplay(settings.Quality() == 1);
        break;
    }
    updateItem(type);
}

} // namespace kestrun
