#pragma once

#include "ui/framework/UIWindowBase.h"

namespace kestrun {

class Button;
class InputField;
class Text;
class Toggle;

/// The settings, the account and the maker's pages. Its panels for the language and for gift codes take the main one's
/// place.
class SettingWindow final : public UIWindowBase {
public:
    void Bind(Binder& layout) override;
    /// Also after every change of a setting.
    void OnOpen() override;

private:
    /// A line that a tap anywhere on it changes.
    struct Setting {
        void Show(int captionText, bool on) const;
        void Show(int captionText, bool on, int valueText) const;

        Ref<Text> label;
        Ref<Toggle> lamp;
    };

    void WhenEnabled() override;

    void BindSetting(Binder& layout, const std::string& id, Setting& setting, void (*change)());
    void ShowPanel(Ref<Node> panel);
    void OnLanguageSelectClickCB(int language);
    void OnCodeUIClickCB();
    void OnCodeClickCB();

    Setting music;
    Setting sound;
    Setting joystick;
    Setting damageNumbers;
    Setting vibration;
    Setting quality;
    Ref<Text> txtAccount;
    Ref<Text> txtVersion;
    Ref<Text> txtIEMI;
    Ref<Node> objSetting;
    Ref<Node> objLanguage;
    Ref<Node> objCode;
    Ref<Button> objCodeBT;
    Ref<InputField> inputField;
};

} // namespace kestrun
