#pragma once

#include "server/ServerData.h"
#include "ui/framework/UIWindowBase.h"

#include <limits>

namespace kestrun {

class Image;
class InputField;
class Text;

/// Logs in by phone number and code. A visitor's progress becomes the save of an account that has none; in every other
/// change of account the store is wiped, and stays sealed until the loading screen has the account's save. The loading
/// mask covers the screen from the tap to the outcome.
class LogInWindow final : public UIWindowBase {
public:
    /// Names the account, or says that the player is a visitor.
    static std::string AccountLine();

    void Bind(Binder& layout) override;

private:
    void WhenEnabled() override;
    void EachFrame() override;

    /// Not positive once another code may be asked for.
    double SecondsUntilNextCode() const;
    void UpDateText();
    bool CheckPhone() const;
    void OnClickYanZhengMa();
    void OnCodeSent(bool sent);

    void OnClickLogin();
    void LoginResult(const ServerData::LoginResult& result);
    void OnSaveChecked(const ServerData::ExistResult& result);
    void OnBindingUploaded(bool uploaded);
    void OnOldSaveUploaded(bool uploaded);
    void OnSaveRechecked(const ServerData::ExistResult& result);
    void UserLogin(bool hasServerSave);
    void EnterNewAccount(bool hasServerSave);
    static void ResetSave();

    Ref<InputField> m_phonenum;
    Ref<InputField> m_yanzhengma;
    Ref<Text> CountText;
    Ref<Image> Line;
    Ref<Text> titleText;
    Ref<Node> localNote;

    std::string m_LastPhone;
    /// Of the account that the last login returned.
    std::string newPlayerId;
    /// In game seconds.
    double smsSendTime = std::numeric_limits<float>::lowest();
    float CheckTime = 0;
};

} // namespace kestrun
