#include "server/windows/LogInWindow.h"

#include "engine/app/Time.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "frame/LanguageMgr.h"
#include "frame/save/SaveMgr.h"
#include "frame/startup/GameInit.h"
#include "frame/startup/LoadingMask.h"
#include "frame/time/CoroutineMgr.h"
#include "frame/time/GameTimeMgr.h"
#include "server/Params.h"
#include "server/analytics/OVKProManager.h"
#include "server/windows/CertificationWindow.h"
#include "ui/framework/UIManager.h"
#include "ui/tips/GameTopTip.h"
#include "ui/tips/TipsConfirmWindow.h"

namespace kestrun {

REGISTER_CLASS(LogInWindow);

namespace {

constexpr int visitorText = 2301;
constexpr int getCodeText = 2303;
constexpr int shortPhoneText = 2309;
constexpr int noCodeText = 2310;
constexpr int sameAccountText = 2311;
constexpr int replaceProgressText = 2312;
constexpr int boundText = 2313;
constexpr int bindingFailedText = 2314;
constexpr int loginFailedText = 2315;
constexpr int waitForCodeText = 2316;
constexpr int accountText = 2319;

constexpr std::size_t shortestPhone = 11;
constexpr double secondsBetweenCodes = 60;
constexpr int loginSmsScene = 101;
constexpr Color BlueColor{64 / 255.f, 167 / 255.f, 1, 1};
constexpr Color GrayColor{0.5f, 0.5f, 0.5f, 1};

void Tip(int text) {
    GameTopTip::Tips(LanguageMgr::GetValue(text));
}

void EndLogin(int text) {
    LoadingMask::Hide();
    Tip(text);
}

} // namespace

std::string LogInWindow::AccountLine() {
    const UserAccountBean& account = ServerData::Instance().CurAccount();
    return account.IsVisitor ? LanguageMgr::GetValue(visitorText) : LanguageMgr::Format(accountText, account.phone);
}

void LogInWindow::Bind(Binder& layout) {
    layout.Field("phone", m_phonenum);
    layout.Field("code", m_yanzhengma);
    layout.Field("countText", CountText);
    layout.Field("line", Line);
    layout.Field("titleText", titleText);
    layout.Field("localNote", localNote);
    layout.Click("getCode", this, &LogInWindow::OnClickYanZhengMa);
    layout.Click("login", this, &LogInWindow::OnClickLogin);
    m_phonenum->submitted.Add(this, [this](const std::string&) { OnClickYanZhengMa(); });
    m_yanzhengma->submitted.Add(this, [this](const std::string&) { OnClickLogin(); });
}

void LogInWindow::WhenEnabled() {
    m_phonenum->SetText({});
    m_yanzhengma->SetText({});
    UpDateText();
    titleText->SetText(AccountLine());
    localNote->SetActive(Params::Settings().localAccounts);
}

void LogInWindow::EachFrame() {
    CheckTime += Time::Delta();
    if (CheckTime > 1) {
        CheckTime -= 1;
        UpDateText();
    }
}

double LogInWindow::SecondsUntilNextCode() const {
    return secondsBetweenCodes - (Time::Elapsed() - smsSendTime);
}

void LogInWindow::UpDateText() {
    const double wait = SecondsUntilNextCode();
    CountText->SetText(wait > 0 ? LanguageMgr::Format(waitForCodeText, static_cast<int>(wait))
                                : LanguageMgr::GetValue(getCodeText));
    CountText->SetColor(wait > 0 ? GrayColor : BlueColor);
    Line->SetColor(wait > 0 ? GrayColor : BlueColor);
}

bool LogInWindow::CheckPhone() const {
    const bool longEnough = DecodeUtf8(m_phonenum->GetText()).size() >= shortestPhone;
    if (!longEnough)
        Tip(shortPhoneText);
    return longEnough;
}

void LogInWindow::OnClickYanZhengMa() {
    if (!CheckPhone())
        return;
    if (const double wait = SecondsUntilNextCode(); wait > 0)
        return GameTopTip::Tips(LanguageMgr::Format(waitForCodeText, static_cast<int>(wait)));
    smsSendTime = Time::Elapsed();
    ServerData::Instance().PostPhoneIdCode(m_phonenum->GetText(), loginSmsScene, {this, &LogInWindow::OnCodeSent});
}

void LogInWindow::OnCodeSent(bool sent) {
    if (!sent)
        smsSendTime = std::numeric_limits<float>::lowest();
    UpDateText();
}

void LogInWindow::OnClickLogin() {
    if (!CheckPhone())
        return;
    if (m_yanzhengma->GetText().empty())
        return Tip(noCodeText);
    LoadingMask::Show();
    m_LastPhone = m_phonenum->GetText();
    ServerData::Instance().PhoneAcountLogin(m_LastPhone, m_yanzhengma->GetText(), {this, &LogInWindow::LoginResult});
}

void LogInWindow::LoginResult(const ServerData::LoginResult& result) {
    if (!result.IsSuccess)
        return EndLogin(loginFailedText);
    newPlayerId = result.ResultData.PlayerId;
    ServerData::Instance().PostExistAccount(newPlayerId, {this, &LogInWindow::OnSaveChecked});
}

void LogInWindow::OnSaveChecked(const ServerData::ExistResult& result) {
    ServerData& server = ServerData::Instance();
    if (!result.IsSuccess) {
        EndLogin(loginFailedText);
    } else if (server.IsLogIn() && server.CurAccount().PlayerId == newPlayerId) {
        EndLogin(sameAccountText);
        OnClickClose();
    } else if (server.IsLogIn()) {
        server.SaveUserAllData(server.CurAccount().PlayerId, ServerData::GetAllRecordJsonStr(),
                               {this, &LogInWindow::OnOldSaveUploaded});
    } else if (result.ResultData.IsExistAccount) {
        LoadingMask::Hide();
        UIManager::OpenUIWindow<TipsConfirmWindow>()->SetInfo(LanguageMgr::GetValue(replaceProgressText),
                                                              {this, [this] { UserLogin(true); }});
    } else {
        server.SaveUserAllData(newPlayerId, ServerData::GetAllRecordJsonStr(), {this, &LogInWindow::OnBindingUploaded});
    }
}

void LogInWindow::OnBindingUploaded(bool uploaded) {
    if (!uploaded)
        return EndLogin(bindingFailedText);
    ServerData::SetIsLoadedServerdata(true);
    ServerData::Instance().CurAccount().Update(false, newPlayerId, m_LastPhone);
    OnClickClose();
    EndLogin(boundText);
}

void LogInWindow::OnOldSaveUploaded(bool uploaded) {
    if (!uploaded)
        return EndLogin(loginFailedText);
    ServerData::Instance().PostExistAccount(newPlayerId, {this, &LogInWindow::OnSaveRechecked});
}

void LogInWindow::OnSaveRechecked(const ServerData::ExistResult& result) {
    if (!result.IsSuccess)
        return EndLogin(loginFailedText);
    UserLogin(result.ResultData.IsExistAccount);
}

void LogInWindow::UserLogin(bool hasServerSave) {
    GameTimeMgr::Instance().SetHeld(true);
    SaveMgr::DeleteAll();
    // The main page runs on for a few frames, and its stamina and patrol would save the old account's whole inventory.
    SaveMgr::SetSealed(true);
    CoroutineMgr::WaitForFrameEnd({this, [this, hasServerSave] { EnterNewAccount(hasServerSave); }});
}

void LogInWindow::EnterNewAccount(bool hasServerSave) {
    // Before the scene change, whose curtain is a window too.
    UIManager::CloseAllUI();
    LoadingMask::Hide();

    SaveMgr::SetSealed(false);
    ServerData::SetIsLoadedServerdata(false);
    if (!hasServerSave)
        ServerData::ExpectNoServerSave();
    ServerData::Instance().CurAccount().Update(false, newPlayerId, m_LastPhone);
    GameInit::Instance().ChangeScene(GameInit::strLoading);
    ResetSave();
    SaveMgr::SetSealed(true);
}

void LogInWindow::ResetSave() {
    SaveMgr::SetBool(CertificationWindow::neededKey, false);
    OVKProManager::MarkOnBoarding(OVKBoardStepKey::KaiShiJiaZai);
}

} // namespace kestrun
