/*
 * Shows one rack page at a time, with a row for each unlocked piece and a tab for each page. A
 * row's arrows take coins and pass a step of 1 or -1 to BdManagerMgr; the rows and the reset
 * button redraw on the changeLevel event. A tab only dispatches changePage, and the panel answers
 * by storing that page as the one in use and refilling both lists.
 */
#include "skills/pieces/windows/BdManagerPanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/FillCells.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/LanguageMgr.h"
#include "frame/common/Common.h"
#include "frame/events/GlobalEvent.h"
#include "items/ItemManager.h"
#include "items/MaterialsMgr.h"
#include "items/cells/MaterialCostItem.h"
#include "shop/videos/ADMgr.h"
#include "shop/videos/AdConfigBean.h"
#include "skills/SkillCombat.h"
#include "skills/SkillInfoManager.h"
#include "skills/pieces/BdManagerMgr.h"
#include "skills/pieces/BdUnlockMgr.h"
#include "tables/keys/materials.h"

namespace kestrun {

REGISTER_CLASS(ManagerBdItem);
REGISTER_CLASS(BtnSelect);
REGISTER_CLASS(BdManagerPanel);

namespace {

constexpr materialsKey currency = materialsKey::matCoin;

} // namespace

void ManagerBdItem::Bind(Binder& layout) {
    layout.Field("imgIcon", imgIcon);
    layout.Field("txtName", txtName);
    layout.Field("txtDesc", txtDesc);
    layout.Field("costItem", costItem);
    layout.Field("btnUp", btnUp);
    layout.Field("btnDown", btnDown);
    layout.Click("btnUp", this, [this] { Change(1); });
    layout.Click("btnDown", this, [this] { Change(-1); });
}

// Listens only while enabled. WhenDisabled has to name the same event and the same handler to undo
// this.
void ManagerBdItem::WhenEnabled() {
    GlobalEvent::AddEvent(EMBdManagerChange::changeLevel, {this, &ManagerBdItem::Refresh});
}

void ManagerBdItem::WhenDisabled() {
    GlobalEvent::RemoveEvent(EMBdManagerChange::changeLevel, {this, &ManagerBdItem::Refresh});
}

// The id and the page are stored before Refresh, which reads both, as does each later changeLevel
// event.
void ManagerBdItem::updateItem(const std::string& bdId, int page) {
    curBdId = bdId;
    curPage = page;
    Refresh();
}

void ManagerBdItem::Refresh() {
    const BdManagerMgr& racks = BdManagerMgr::Instance();
    // Level 1 is asked for whatever the rack level is, since only the picture and the name are
    // taken from it.
    const SkillCombat& piece = SkillInfoManager::Instance().getSkillConfigByIdAndLv(curBdId, 1);
    imgIcon->SetPicture(piece.imgUrl);
    txtName->SetText(Common::GetSkillCombatNameString(piece));
    // The rate is a fraction shown as a percentage with two decimals: 0.125 becomes 12.50.
    txtDesc->SetText(
        LanguageMgr::Format("rack.chance", FormatFixed(racks.getRateByBdIdAndPage(curBdId, curPage) * 100, 2)));
    costItem->updateItem(NameOf(currency), racks.getCostByTimes(curBdId, curPage), false);

    // At the limit only the step back towards zero stays open. With level 3 the up arrow is
    // disabled and the down arrow works; with level -3 it is the other way round; with level 0
    // both are disabled.
    const bool isAtLimit = racks.isMaxLevel(curBdId, curPage);
    const int level = racks.getUpdateLevel(curBdId, curPage);
    btnUp->SetInteractable(!isAtLimit || level < 0);
    btnDown->SetInteractable(!isAtLimit || level > 0);
}

void ManagerBdItem::Change(int step) {
    BdManagerMgr& racks = BdManagerMgr::Instance();
    // Both directions cost the same price. It is read once, before the level changes, so the
    // amount checked is the amount taken.
    const int price = racks.getCostByTimes(curBdId, curPage);
    if (!ItemManager::Instance().checkIsEnough(NameOf(currency), price, true))
        return;
    MaterialsMgr::DelNum(currency, price);
    racks.updateBdLevel(curBdId, curPage, step);
}

void BtnSelect::Bind(Binder& layout) {
    layout.Field(".", bg);
    layout.Field("txtDesc", txtDesc);
    layout.Field("objLock", objLock);
    layout.Value("btnSps", btnSps);
    layout.Click(".", this, &BtnSelect::onClick);
}

void BtnSelect::updateItem(int number) {
    // Pages count from zero while the label counts from one, so page 0 is shown as 1.
    page = number;
    isUnlock = BdManagerMgr::Instance().isUnlock(page);
    objLock->SetActive(!isUnlock);
    txtDesc->SetText(LanguageMgr::Format("rack.name", page + 1));
}

void BtnSelect::updateState(int curPage) {
    // The attribute must list two pictures, the chosen one first; at() throws on a shorter list.
    bg->SetPicture(btnSps.at(page == curPage ? 0 : 1));
}

void BtnSelect::onClick() {
    // A locked tab swallows the click, so the panel hears nothing of it.
    if (isUnlock)
        GlobalEvent::DispatchEvent(EMBdManagerChange::changePage, {page});
}

void BdManagerPanel::Bind(Binder& layout) {
    layout.Field("bdItem", bdItem);
    layout.Field("selectItem", selectItem);
    layout.Field("btnReset", btnReset);
    layout.Click("btnReset", this, &BdManagerPanel::onBtnReset);
}

void BdManagerPanel::OnFocus() {
    // Closing the hub takes no focus away, so the handlers may still be there.
    OutFocus();
    GlobalEvent::AddEvent(EMBdManagerChange::changePage, {this, &BdManagerPanel::onChangePage});
    GlobalEvent::AddEvent(EMBdManagerChange::changeLevel, {this, &BdManagerPanel::updateResetBtn});
    ShowPage(BdManagerMgr::Instance().getCurUsedPage());
}

void BdManagerPanel::OutFocus() {
    GlobalEvent::RemoveEvent(EMBdManagerChange::changePage, {this, &BdManagerPanel::onChangePage});
    GlobalEvent::RemoveEvent(EMBdManagerChange::changeLevel, {this, &BdManagerPanel::updateResetBtn});
}

void BdManagerPanel::ShowPage(int page) {
    curPage = page;
    FillCells(bdItem, BdUnlockMgr::Instance().getUnlockBds(),
              [page](ManagerBdItem& row, const std::string& piece) { row.updateItem(piece, page); });
    // Tabs are made for locked pages too, and updateItem decides which of them show the lock.
    FillCells(selectItem, std::views::iota(0, BdManagerMgr::Instance().getMaxPage()),
              [page](BtnSelect& tab, int number) {
                  tab.updateItem(number);
                  tab.updateState(page);
              });
    updateResetBtn();
}

void BdManagerPanel::onChangePage(const ObjectArray& args) {
    const int page = args.Get<int>(0);
    // Clicking the tab already on show neither stores the page again nor refills the lists.
    if (page == curPage)
        return;
    BdManagerMgr::Instance().changCurUsePage(page);
    ShowPage(page);
}

void BdManagerPanel::updateResetBtn() {
    btnReset->SetInteractable(BdManagerMgr::Instance().canReset(curPage));
}

void BdManagerPanel::onBtnReset() {
    // The lambda holds the panel and not a page number, so curPage is read when the callback runs.
    ADMgr::Instance().ShowWithinLimit(AdIdClass::AdResetBdManager,
                                      {this, [this] { BdManagerMgr::Instance().resetPage(curPage); }});
}

} // namespace kestrun
