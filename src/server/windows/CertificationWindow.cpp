#include "server/windows/CertificationWindow.h"

#include "engine/base/Strings.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "frame/LanguageMgr.h"
#include "frame/time/GameTimeHelper.h"
#include "server/Params.h"
#include "server/ServerData.h"
#include "server/analytics/OVKProManager.h"
#include "ui/framework/UIManager.h"
#include "ui/tips/GameTopTip.h"

#include <chrono>

namespace kestrun {

REGISTER_CLASS(CertificationWindow);
REGISTER_CLASS(ForBiddenGameWindow);

namespace {

constexpr int adultAge = 18;
/// Born on 1 January 1990 in a district that does not exist.
constexpr std::string_view madeUpNumber = "000000199001010000";

enum class Verdict { Unreadable, WrongData, Minor, Adult };

/// `birthday` is "yyyyMMdd". Whoever was born on 29 February comes of age on the 28th.
bool IsAdult(const std::string& birthday) {
    if (birthday.size() < 8)
        throw std::invalid_argument("the birthday is too short");
    const DateTime born(ParseInt(birthday.substr(0, 4)), ParseInt(birthday.substr(4, 2)),
                        ParseInt(birthday.substr(6, 2)));
    const int year = born.Year() + adultAge;
    const bool dayExists = (std::chrono::year(year) / born.Month() / born.Day()).ok();
    return GameTimeHelper::GetDateTime() > DateTime(year, born.Month(), born.Day() - (dayExists ? 0 : 1));
}

Verdict VerdictOf(std::string_view text) {
    try {
        const Json reply = Json::Parse(text);
        const Json& person = reply.At("data");
        if (reply.At("code").Text() != "200" || !person.Find("sex") || !person.Find("birthday") ||
            !person.Find("address"))
            return Verdict::Unreadable;
        if (person.At("result").Text() != "0")
            return Verdict::WrongData;
        return IsAdult(person.At("birthday").Text()) ? Verdict::Adult : Verdict::Minor;
    } catch (const std::exception&) {
        // Not reported: the failure's text could quote the birthday.
        return Verdict::Unreadable;
    }
}

void Tip(std::string_view text) {
    GameTopTip::Tips(LanguageMgr::GetNamed(text));
}

} // namespace

void CertificationWindow::Bind(Binder& layout) {
    layout.Field("nameInput", nameInput);
    layout.Field("numberInput", numberInput);
    layout.Field("localNote", localNote);
    layout.Field("localText", localText);
    layout.Click("confirm", this, &CertificationWindow::OnClickCertificationBtn);
    numberInput->submitted.Add(this, [this](const std::string&) { OnClickCertificationBtn(); });
}

void CertificationWindow::OnOpen() {
    const bool isLocal = Params::Settings().localIdentityCheck;
    localNote->SetActive(isLocal);
    if (isLocal) {
        localText->SetText(LanguageMgr::GetNamed("identity.local"));
        nameInput->SetText(LanguageMgr::GetNamed("identity.madeUpName"));
        numberInput->SetText(madeUpNumber);
    }
}

void CertificationWindow::OnClose() {
    StopAllRoutines();
    ClearInputs();
}

void CertificationWindow::OnClickCertificationBtn() {
    if (nameInput->GetText().empty())
        Tip("identity.noName");
    else if (numberInput->GetText().empty())
        Tip("identity.noNumber");
    else
        StartRoutine(ServerData::Certification(numberInput->GetText(), nameInput->GetText(),
                                               {this, &CertificationWindow::Judge}));
}

void CertificationWindow::Judge(NetState state, const std::string& reply) {
    if (state != NetState::Success)
        return Tip(state == NetState::Error ? "identity.networkError" : "identity.failed");

    switch (VerdictOf(reply)) {
    case Verdict::Adult:
        return Admit();
    case Verdict::Minor:
        UIManager::OpenUIWindow<ForBiddenGameWindow>();
        return Refuse();
    case Verdict::WrongData:
        Tip("identity.wrongData");
        return Refuse();
    case Verdict::Unreadable:
        return;
    }
}

void CertificationWindow::Admit() {
    Tip("identity.passed");
    OnClickClose();
    OVKProManager::Instance().SendOnBoarding(OVKBoardStepKey::ShiMingChengGong);
    SuccessCall();
}

void CertificationWindow::Refuse() {
    ClearInputs();
    localText->SetText(LanguageMgr::Format("identity.localAgain", madeUpNumber));
    FailCall();
}

void CertificationWindow::ClearInputs() {
    nameInput->SetText({});
    numberInput->SetText({});
}

void ForBiddenGameWindow::Bind(Binder& layout) {
    layout.Click("understood", this, &ForBiddenGameWindow::OnClickClose);
}

} // namespace kestrun
