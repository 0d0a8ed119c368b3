/*
 * Shows the player's settings and changes them on a click, in a window with three panels:
 * settings, languages and gift code. A setting's button changes the value in `SettingMgr` and then
 * runs `OnOpen`, which reads everything back, so the window keeps no copy of the values. Other
 * buttons log in, save the account's data, open pages or copy texts. Choosing another language
 * tears down the windows and reloads the main scene.
 */
#include "ui/settings/SettingWindow.h"

#include "engine/device/Device.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "frame/LanguageMgr.h"
#include "frame/SettingMgr.h"
#include "frame/startup/GameInit.h"
#include "frame/startup/LoadingMask.h"
#include "frame/startup/MainMgr.h"
#include "items/MainMaterialsPanel.h"
#include "server/Params.h"
#include "server/ServerData.h"
#include "server/host/PlatfromAPI.h"
#include "server/windows/LogInWindow.h"
#include "ui/framework/UIManager.h"
#include "ui/settings/GiftCodes.h"
#include "ui/tips/GameTopTip.h"

namespace kestrun {
namespace {

constexpr int musicText = 52;
constexpr int soundText = 53;
constexpr int vibrationText = 54;
constexpr int versionText = 65;
constexpr int qualityText = 71;
constexpr int joystickText = 279;
constexpr int damageNumbersText = 619;
constexpr int onText = 950;
constexpr int offText = 951;
// The text for medium strength is the number in between: vibration level n shows `lowText` + n -
// 1, so 57 to 59 must stay in rising order.
constexpr int lowText = 57;
constexpr int highText = 59;

constexpr int strongestVibration = 3;
constexpr std::pair<const char*, int> languageButtons[] = {
    {"english", LanguageCode::english},
    {"simplified", LanguageCode::chineseSimplified},
    {"traditional", LanguageCode::chineseTraditional},
};

SettingMgr& Settings() {
    return SettingMgr::Instance();
}

void Tip(std::string_view name) {
    GameTopTip::Tips(LanguageMgr::GetNamed(name));
}

// Despite its name, `isVibrateOpen` gives a level. Clicks go from 0 through 1, 2 and 3 back to 0,
// and the device is asked to vibrate once the new level is set.
void OnVIBClickCB() {
    const int level = Settings().isVibrateOpen();
    Settings().SetVibrateOpen(level < strongestVibration ? level + 1 : 0);
    PlatfromAPI::Instance().Vibrate();
}

void Copy(const std::string& text) {
    Use<Device>().SetClipboard(text);
    Tip("settings.copied");
}

void OnCheckUpdateClickCB() {
    if (GameInit::Instance().strCurScene == GameInit::strMainScene)
        MainMgr::CheckNewVersion(true);
}

void OnSaveClickCB() {
    ServerData& server = ServerData::Instance();
    // This check comes before the mask is shown, because only the answer to a request takes the
    // mask down again.
    if (!server.IsLogIn())
        return Tip("settings.logInFirst");
    LoadingMask::Show();
    const auto onAnswer = [](bool saved) {
        LoadingMask::Hide();
        Tip(saved ? "settings.saved" : "settings.notSaved");
    };
    server.SaveUserAllData(server.CurAccount().PlayerId, ServerData::GetAllRecordJsonStr(), {server, onAnswer});
}

} // namespace

REGISTER_CLASS(SettingWindow);

void SettingWindow::Setting::Show(int captionText, bool on) const {
    Show(captionText, on, on ? onText : offText);
}

// The lamp is set silently, so that a redraw does not pass for a change made by the player.
void SettingWindow::Setting::Show(int captionText, bool on, int valueText) const {
    label->SetText(LanguageMgr::GetValue(captionText) + LanguageMgr::GetValue(valueText));
    lamp->SetOnSilently(on);
}

void SettingWindow::Bind(Binder& layout) {
    // The change functions are passed as plain function pointers, so these lambdas cannot capture
    // anything and fetch the settings anew.
    BindSetting(layout, "music", music, [] { Settings().SetMusicOpen(!Settings().isMusicOpen()); });
    BindSetting(layout, "sound", sound, [] { Settings().SetSFXOpen(!Settings().isSFXOpen()); });
    BindSetting(layout, "joystick", joystick, [] { Settings().SetJoystickOpen(!Settings().isJoystickOpen()); });
    BindSetting(layout, "damage", damageNumbers, [] { Settings().SetHurtNumOpen(!Settings().isHurtNumOpen()); });
    BindSetting(layout, "vibration", vibration, OnVIBClickCB);
    BindSetting(layout, "quality", quality, [] { Settings().SetQuality(Settings().Quality() == 0 ? 1 : 0); });

    layout.Field("txtAccount", txtAccount);
    layout.Field("txtVersion", txtVersion);
    layout.Field("txtIEMI", txtIEMI);
    layout.Click("logIn", this, [] { UIManager::OpenUIWindow<LogInWindow>(); });
    layout.Click("save", this, [] { OnSaveClickCB(); });
    layout.Click("privacy", this, [] { Use<Device>().OpenAddress(Params::PrivacyPageUrl()); });
    layout.Click("agreement", this, [] { Use<Device>().OpenAddress(Params::AgreementPageUrl()); });
    layout.Click("support", this, [] { Copy(Params::Settings().supportGroupNumber); });
    layout.Click("visitorId", this, [] { Copy(Use<Device>().id); });
    layout.Click("checkUpdate", this, [] { OnCheckUpdateClickCB(); });

    layout.Field("objSetting", objSetting);
    layout.Field("objLanguage", objLanguage);
    layout.Click("language", this, [this] { ShowPanel(objLanguage); });
    layout.Click("objLanguage/back", this, [this] { ShowPanel(objSetting); });
    for (const auto& [id, code] : languageButtons)
        layout.Click(id, this, [this, language = code] { OnLanguageSelectClickCB(language); });

    layout.Field("objCode", objCode);
    layout.Field("objCodeBT", objCodeBT);
    layout.Field("inputField", inputField);
    layout.Click("giftCode", this, &SettingWindow::OnCodeUIClickCB);
    layout.Click("objCode/back", this, [this] { ShowPanel(objSetting); });
    layout.Click("objCodeBT", this, &SettingWindow::OnCodeClickCB);
    // Submitting the text field bypasses the button, so the button's state is checked here.
    // Otherwise the same code could be sent again while its reply is still awaited.
    inputField->submitted.Add(this, [this](const std::string&) {
        if (objCodeBT->IsInteractable())
            OnCodeClickCB();
    });
}

void SettingWindow::BindSetting(Binder& layout, const std::string& id, Setting& setting, void (*change)()) {
    layout.Field(id + "/label", setting.label);
    layout.Field(id + "/lamp", setting.lamp);
    // `OnOpen` redraws the whole window after a change, and in doing so also returns to the
    // settings panel.
    layout.Click(id, this, [this, change] {
        change();
        OnOpen();
    });
}

// The account line is read whenever the window becomes active and not in `OnOpen`, so a change of
// setting does not refresh it.
void SettingWindow::WhenEnabled() {
    txtAccount->SetText(LogInWindow::AccountLine());
}

void SettingWindow::OnOpen() {
    const SettingMgr& settings = Settings();
    music.Show(musicText, settings.isMusicOpen());
    sound.Show(soundText, settings.isSFXOpen());
    joystick.Show(joystickText, settings.isJoystickOpen());
    damageNumbers.Show(damageNumbersText, settings.isHurtNumOpen());
    const int level = settings.isVibrateOpen();
    // Level 0 shows "off"; levels 1, 2 and 3 give texts 57, 58 and 59. A level above 3 would light
    // the lamp but show "off", since no text belongs to it.
    vibration.Show(vibrationText, level > 0, level > 0 && level <= strongestVibration ? lowText + level - 1 : offText);
    quality.Show(qualityText, settings.Quality() != 0, settings.Quality() == 0 ? lowText : highText);

    const Device& device = Use<Device>();
    txtVersion->SetText(LanguageMgr::GetValue(versionText) + device.version +
                        LanguageMgr::GetNamed("settings.checkUpdate"));
    txtIEMI->SetText(LanguageMgr::GetNamed("settings.visitorId") + device.id);
    for (const auto& [id, code] : languageButtons)
        objLanguage->At(id).At("current").SetActive(code == LanguageMgr::Instance().CurLanguageType());
    ShowPanel(objSetting);
}

// Expects one of the three panels, which are siblings in use: showing one hides the other two.
void SettingWindow::ShowPanel(Ref<Node> panel) {
    for (const Ref<Node>& other : {objSetting, objLanguage, objCode})
        other->SetActive(other == panel);
}

void SettingWindow::OnLanguageSelectClickCB(int language) {
    // Picking the current language just closes the window and spares the reload.
    if (language == LanguageMgr::Instance().CurLanguageType())
        return OnClickClose();
    LanguageMgr::Instance().ChangeLanguageType(language);
    // Windows outlive the scene, and would keep the texts that they wrote in the old language.
    UIManager::CloseAllUI();
    // A window may have borrowed the currency bar, so the bar goes back before the windows are
    // destroyed.
    MainMaterialsPanel::GiveBack();
    UIManager::DestroyAllUI();
    GameInit::Instance().ChangeScene(GameInit::strMainScene);
}

void SettingWindow::OnCodeUIClickCB() {
    // Opening the panel frees the button even if the reply to an earlier code is still due.
    objCodeBT->SetInteractable(true);
    ShowPanel(objCode);
}

void SettingWindow::OnCodeClickCB() {
    // The button is locked only if the code was sent, and the reply unlocks it. After an input
    // that was turned away, the player can correct it at once.
    if (GiftCodes::Redeem(inputField->GetText(), {this, [this] { objCodeBT->SetInteractable(true); }}))
        objCodeBT->SetInteractable(false);
}

} // namespace kestrun
