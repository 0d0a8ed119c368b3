/*
 * Grants the heroes of a paid box, plays their reveal as a coroutine and then offers the same box
 * again. OpenBox draws into m_RewardHeros, which both reveals read, so the grant has to precede
 * them. A single draw gets the box animation, a larger one the dealt cards, and both end in
 * ShowBtn, as does skipping. Buying again from there pays first and then goes back into OpenBox.
 */
#include "heroes/recruit/windows/OpenBoxWindow.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Text.h"
#include "frame/LanguageMgr.h"
#include "frame/audio/AudioMgr.h"
#include "heroes/HeroReports.h"
#include "heroes/config/HeroConfigInfo.h"
#include "heroes/recruit/RecruitBean.h"
#include "heroes/recruit/RecruitBtnController.h"
#include "heroes/recruit/RecruitMgr.h"
#include "heroes/recruit/RecruitOffer.h"
#include "heroes/recruit/Recruiting.h"
#include "heroes/recruit/windows/BoxCard.h"
#include "items/MainMaterialsPanel.h"
#include "items/MaterialsMgr.h"
#include "progression/reddots/RedDotMgr.h"
#include "progression/tasks/TaskMgr.h"
#include "server/ServerData.h"
#include "tables/keys/Language.h"
#include "tables/keys/recruit.h"
#include "tables/keys/redDotConfig.h"
#include "ui/framework/UIManager.h"

namespace kestrun {

REGISTER_CLASS(OpenBoxWindow);

namespace {

// The steps of the single reveal, in seconds.
constexpr float boxWindUp = 0.2f;
constexpr float lidToLight = 0.1f;
constexpr float lightToSound = 0.5f;
constexpr float soundToCard = 0.1f;
constexpr float cardToButtons = 0.3f;

// Those of the ten-card reveal.
constexpr float dealInterval = 0.06f;
constexpr float dealToSkip = 0.9f;
constexpr float skipToFlips = 0.4f;
constexpr float flipInterval = 0.3f;

/// The single and the tenfold draw of the box that `key` belongs to.
std::vector<recruitKey> GetKeys(recruitKey key) {
    using enum recruitKey;
    // Key rct05, for example, gives {rct04, rct05}. A key outside these pairs gives an empty list,
    // and ShowBtn then sets no button.
    for (const std::vector<recruitKey>& pair : {std::vector{rct02, rct03}, {rct04, rct05}, {rct06, rct07}}) {
        if (std::ranges::count(pair, key) > 0)
            return pair;
    }
    return {};
}

} // namespace

void OpenBoxWindow::Bind(Binder& layout) {
    layout.Field("title", title);
    layout.Field("currencyBar", currencyBar);
    layout.Field("m_SingleRoot", m_SingleRoot);
    layout.Field("m_BoxRoot", m_BoxRoot);
    layout.Field("m_OpenFx", m_OpenFx);
    layout.Field("m_CardRoot", m_CardRoot);
    layout.Field("m_TenRoot", m_TenRoot);
    layout.Fields("slot", m_TrenCardRoots);
    layout.Field("QuickBg", QuickBg);
    layout.Field("m_BtnRoot", m_BtnRoot);
    // The same node is bound twice, once for its Animator and once for its RecruitOffer.
    layout.Field("m_BtnRoot", offer);
    layout.Fields("again", BtnCtrls);
    layout.Click("QuickBg", this, &OpenBoxWindow::OpenTenNow);
    for (const Ref<RecruitBtnController>& buttons : BtnCtrls) {
        buttons->MatClickCall = {this, &OpenBoxWindow::OnClickBuy};
        buttons->ItemClickCall = {this, &OpenBoxWindow::OnClickItem};
    }
}

void OpenBoxWindow::OnOpen() {
    using enum MainMaterialsPanel::EMMATType;
    MainMaterialsPanel::Lend(currencyBar, {Life, Coin, Cash, JinHua});
}

void OpenBoxWindow::OnClose() {
    MainMaterialsPanel::GiveBack();
    CloseCall();
}

void OpenBoxWindow::OpenBox(recruitKey key, bool needDelete) {
    // A reveal still running from the last box would go on to show its buttons during the new one.
    reveal.Stop();
    m_key = key;
    m_BtnRoot->SetActive(false);
    QuickBg->SetActive(false);

    const RecruitBean kind(key);
    if (needDelete)
        kind.AddRecruitNum(kind.num);
    Reward(kind);
    RecruitMgr::Instance().AddChooseProgress(kind.progress);

    const bool isSingle = kind.num <= 1;
    title->SetText(LanguageMgr::GetValue(kind.name));
    m_SingleRoot->SetActive(isSingle);
    m_TenRoot->SetActive(!isSingle);
    reveal = StartRoutine(isSingle ? BeginOpen(kind.BoxUrl) : BeginTenFx());

    TaskMgr::Instance().triggerTask(TaskIdStaticStr::DrawCard, {kind.num});
    RedDotMgr::Instance().UpdateRedPoint(redDotConfigKey::Root_Shop_Box);
    // Comes last, so that the upload follows the grant, the counted draws and the progress.
    ServerData::Instance().UpLoadCurAccountData();
}

void OpenBoxWindow::Reward(const RecruitBean& kind) {
    m_RewardHeros = RecruitHeroes(kind.rdmPool, kind.num);
    // The report names the box in Simplified Chinese, so its wording does not depend on the
    // player's language.
    const std::string method = LanguageMgr::GetValue(kind.name, LanguageType::ChineseSimplified);
    for (const HeroConfigInfo* hero : m_RewardHeros)
        ReportHeroGained(*hero, hero->HeroNameString(), method);
}

// The path is taken by value because the coroutine outlives the local RecruitBean in OpenBox; a
// reference to its text would dangle after the first wait.
Routine OpenBoxWindow::BeginOpen(std::string boxUrl) {
    m_OpenFx->SetActive(false);
    m_BoxRoot->DestroyChildren();
    m_CardRoot->SetActive(false);
    m_CardRoot->GetNode().DestroyChildren();
    co_await Wait::FrameEnd();

    const Ref<Animator> box = Instantiate(boxUrl, m_BoxRoot).Get<Animator>();
    box->Play("daiji");
    // Counted from here, the lid opens at 0.2 s, the light comes at 0.3 s, the sound at 0.8 s, the
    // card at 0.9 s and the buttons at 1.2 s. Without a hero the buttons come at 0.9 s.
    co_await Wait::Seconds(boxWindUp);
    box->Play("open");
    co_await Wait::Seconds(lidToLight);
    m_OpenFx->SetActive(true);
    co_await Wait::Seconds(lightToSound);
    AudioMgr::PlaySFX2D(AudioKey::ShangDianDanChouKa);
    co_await Wait::Seconds(soundToCard);
    if (!m_RewardHeros.empty()) {
        BoxCard::Create(*m_RewardHeros.front(), m_CardRoot->GetNode());
        m_CardRoot->SetActive(true);
        co_await Wait::Seconds(cardToButtons);
    }
    ShowBtn();
}

Routine OpenBoxWindow::BeginTenFx() {
    for (std::size_t i = 0; i < m_TrenCardRoots.size(); ++i)
        m_TrenCardRoots[i]->SetActive(i < m_RewardHeros.size());
    // With ten heroes the last card flies in after 9 * 0.06 = 0.54 s. The call to at() throws if
    // there are more heroes than places.
    for (std::size_t i = 0; i < m_RewardHeros.size(); ++i)
        m_TrenCardRoots.at(i)->Deal(*m_RewardHeros[i], static_cast<float>(i) * dealInterval);
    // Skipping becomes possible at 0.9 s, after the last of ten cards has been dealt, so no
    // pending deal animation replaces the turn that FlipAtOnce plays. The flips start at 1.3 s,
    // and with ten cards the buttons follow at 4.3 s.
    co_await Wait::Seconds(dealToSkip);
    QuickBg->SetActive(true);
    co_await Wait::Seconds(skipToFlips);
    for (std::size_t i = 0; i < m_RewardHeros.size(); ++i) {
        m_TrenCardRoots[i]->Flip();
        co_await Wait::Seconds(flipInterval);
    }
    ShowBtn();
}

void OpenBoxWindow::OpenTenNow() {
    // Otherwise the routine would go on turning cards and call ShowBtn a second time.
    reveal.Stop();
    for (std::size_t i = 0; i < m_RewardHeros.size(); ++i)
        m_TrenCardRoots[i]->FlipAtOnce();
    ShowBtn();
}

void OpenBoxWindow::ShowBtn() {
    QuickBg->SetActive(false);
    m_BtnRoot->SetActive(true);
    m_BtnRoot->Play("Show");
    offer->Show(RecruitBean(m_key));
    const std::vector<recruitKey> keys = GetKeys(m_key);
    for (std::size_t i = 0; i < keys.size(); ++i)
        BtnCtrls.at(i)->SetInfo(keys[i]);
}

void OpenBoxWindow::OnClickBuy(recruitKey key) {
    const MaterialNumModel price = RecruitBean(key).expendMats().at(0);
    if (!MaterialsMgr::EnoughNum(price.Key, price.TotalNum(), false)) {
        // Everything is closed before the shortage window opens, since the reverse order would
        // close that window too.
        UIManager::CloseAllUI();
        MaterialsMgr::ShowNotenoughTipsWindow(price.Key);
    } else if (PayForRecruit(price)) {
        OpenBox(key, true);
    }
}

void OpenBoxWindow::OnClickItem(recruitKey key) {
    if (PayForRecruit(RecruitBean(key).itemExpendMat))
        OpenBox(key, true);
}

} // namespace kestrun
