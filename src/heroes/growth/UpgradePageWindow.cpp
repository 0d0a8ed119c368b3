/*
 * Holds the three growth tabs for one hero and steps through the roster. Everything on show
 * follows from curHero, an id, and state, the open tab: handlers change one of them and then call
 * the update methods that depend on it. OnOpenWith subscribes to the events and draws, and OnClose
 * takes the subscriptions back and hides the tabs.
 */
#include "heroes/growth/UpgradePageWindow.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/common/GameCommon.h"
#include "heroes/ExchangeSort.h"
#include "heroes/HeroDataMgr.h"
#include "heroes/HeroEvents.h"
#include "heroes/HeroTexts.h"
#include "heroes/UpgradeMgr.h"
#include "heroes/growth/EvolveView.h"
#include "heroes/growth/UpstageView.h"
#include "heroes/hub/HeroOpWindow.h"
#include "items/MainMaterialsPanel.h"
#include "shop/offers/UserOpMgr.h"
#include "skills/pieces/windows/BdUpgradeView.h"
#include "tables/keys/redDotConfig.h"
#include "ui/framework/UIManager.h"

namespace kestrun {
namespace {

HeroList& Roster() {
    return HeroDataMgr::Instance().heroInfos();
}

} // namespace

REGISTER_CLASS(UpgradePageWindow);

void UpgradePageWindow::Bind(Binder& layout) {
    // The order must match the values of EvolveViewState, because a tab's position is cast to that
    // type here and in updateView.
    constexpr std::array tabIds{"tabUpgrade", "tabUpstage", "tabBdUpgrade"};
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        layout.Field(tabIds[i], tabs[i]);
        layout.Click(tabIds[i], this, [this, i] { OnTabClicked(static_cast<EvolveViewState>(i)); });
    }
    layout.Value("spSelected", spSelected);
    layout.Value("spUnSelected", spUnSelected);
    layout.Field("tabUpgrade/dot", redPointNode);
    layout.Field("tabUpstage/dot", upstageRedPointNode);
    layout.Field("handNode", handNode);
    layout.Fields("upgradeNode", effectNode);
    layout.Field("btnNext", btnNext);
    layout.Field("btnPre", btnPre);
    layout.Field("nameplate/txtName", txtName);
    layout.Field("nameplate/txtLevel", txtLevel);
    layout.Field("currencyBar", currencyBar);
    layout.Field("evolveView", evolveView);
    layout.Field("upstageView", upstageView);
    layout.Field("bdUpgradeView", bdUpgradeView);
    layout.Click("btnNext", this, [this] { Step(1); });
    layout.Click("btnPre", this, [this] { Step(-1); });
    layout.Click("btnInfo", this, &UpgradePageWindow::onBtnInfoClick);
}

// Expects the hero's id as the first argument and starts on the upgrade tab, whichever was open
// last.
void UpgradePageWindow::OnOpenWith(const ObjectArray& objs) {
    state = EvolveViewState::upgrade;
    curHero = objs.Get<std::string>(0);
    subscriptions = {{EMUpgradeHeroChange::changeHero, {this, &UpgradePageWindow::changeHero}},
                     {redDotConfigKey::Root_Evolve_Upgrade, {this, &UpgradePageWindow::updateRedpoint}},
                     {EMUpgradeHeroChange::updateHeroList, {this, &UpgradePageWindow::updateInfos}},
                     {EMUpgradeHeroChange::upadteHeroInfo, {this, &UpgradePageWindow::updateLevel}}};
    // The list is kept as a member so that OnClose can remove exactly what was added here.
    for (const EventHandRegisterInfo& subscription : subscriptions)
        GlobalEvent::AddEvent(subscription.m_EventKey, subscription.m_hande);
    evolveView->AddEvent();
    bdUpgradeView->AddEvent();
    // Sorts the roster before the arrows are set, since they depend on the hero's place in it.
    updateInfos();
    updateLevel();
    updateView();
}

void UpgradePageWindow::OnClose() {
    // From here on Hero() would throw, as no hero has an empty id to go by until the next opening.
    curHero.clear();
    // The exchange empties the member at once, so a second close would find nothing to remove.
    for (const EventHandRegisterInfo& subscription : std::exchange(subscriptions, {}))
        subscription.RemoveListener();
    evolveView->SetActive(false);
    upstageView->SetActive(false);
    bdUpgradeView->SetActive(false);
    for (const Ref<Node>& effect : effectNode)
        effect->SetActive(false);
    MainMaterialsPanel::GiveBack();
    bdUpgradeView->RemoveEvent();
    evolveView->RemoveEvent();
    // Sent last, when this window has let go of its events; the growth page answers by sorting the
    // roster its own way again.
    GlobalEvent::DispatchEvent(EMUpgradeHeroChange::closeUpgradeWindow);
}

// The bar is on loan only: OnClose returns it with GiveBack.
void UpgradePageWindow::BorrowCurrencyBar() {
    using enum MainMaterialsPanel::EMMATType;
    MainMaterialsPanel::Lend(currencyBar, {Life, JinHua, Coin, Cash, Setting});
}

// Serves both the event and Step, which builds the same argument. The id has to be stored first,
// because all the updates below read it.
void UpgradePageWindow::changeHero(const ObjectArray& args) {
    handNode->SetActive(true);
    curHero = args.Get<std::string>(0);
    updateRedpoint();
    updatePreNextBtn();
    updateLevel();
    updateView();
}

void UpgradePageWindow::updateInfos() {
    // Sorting can move the current hero, so the arrows are worked out anew.
    ExchangeSort(Roster(), GameCommon::compareQuality);
    updatePreNextBtn();
    updateRedpoint();
}

void UpgradePageWindow::updateLevel() {
    txtLevel->SetText(HeroLevelName(*Hero()));
    txtName->SetText(ColouredHeroName(*Hero()));
}

void UpgradePageWindow::updateRedpoint() {
    redPointNode->SetActive(UpgradeMgr::Instance().canUpgrade(curHero));
    upstageRedPointNode->SetActive(UpgradeMgr::Instance().isEnoughUpstage(curHero, false));
    // The window passes the recount on to this tab while it is open; the upgrade tab subscribes
    // for itself.
    if (state == EvolveViewState::upstage)
        upstageView->ShowCosts();
}

void UpgradePageWindow::updateView() {
    using enum EvolveViewState;
    evolveView->SetActive(state == upgrade);
    upstageView->SetActive(state == upstage);
    bdUpgradeView->SetActive(state == bdUpgrade);
    for (std::size_t i = 0; i < tabs.size(); ++i)
        tabs[i]->SetPicture(static_cast<EvolveViewState>(i) == state ? spSelected : spUnSelected);

    // Only the open tab is refreshed, so the others get the current hero when they are next
    // chosen.
    if (state == upgrade)
        evolveView->refreshUI(curHero, true);
    else if (state == upstage)
        upstageView->refreshUI(Hero());
    else
        bdUpgradeView->refreshUI(Hero());
}

// In a roster of three, place 0 shows only the next arrow, place 1 both and place 2 only the
// previous one. The signed size matters: for an empty roster, -1 is compared with -1 and both
// arrows are hidden.
void UpgradePageWindow::updatePreNextBtn() {
    btnNext->SetActive(curIndex() < std::ssize(Roster()) - 1);
    btnPre->SetActive(curIndex() > 0);
}

// The roster may have changed since the arrows were drawn, so the target is checked again. A step
// out of range only corrects the arrows.
void UpgradePageWindow::Step(int places) {
    const int index = curIndex() + places;
    if (index >= 0 && index < std::ssize(Roster()))
        changeHero({Roster()[index]->id});
    else
        updatePreNextBtn();
}

// A tap on the open tab does nothing, which spares a redraw.
void UpgradePageWindow::OnTabClicked(EvolveViewState tab) {
    if (tab == state)
        return;
    state = tab;
    updateView();
    if (tab == EvolveViewState::upstage)
        UserOpMgr::Instance().UpdateOp(UserOpKey::OpenHeroLvUp);
}

void UpgradePageWindow::onBtnInfoClick() {
    // Opening may yield no window, and then there is nothing to fill.
    if (const auto details = UIManager::OpenUIWindow<HeroOpWindow>())
        details->SetInfo(Hero());
}

// Throws instead of returning null, so callers can use the result without a check.
SharedHero UpgradePageWindow::Hero() const {
    SharedHero hero = HeroDataMgr::Instance().getHeroInfo(curHero);
    if (!hero)
        throw std::out_of_range("there is no hero \"" + curHero + "\" to grow");
    return hero;
}

// Gives -1 for a hero who is not in the roster; a step forward then lands on the first one.
int UpgradePageWindow::curIndex() const {
    const auto found = std::ranges::find(Roster(), curHero, &HeroInfo::id);
    return found == Roster().end() ? -1 : static_cast<int>(found - Roster().begin());
}

} // namespace kestrun
