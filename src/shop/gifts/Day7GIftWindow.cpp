/*
 * Draws the daily deal from the state held by DailyDeal and GoodsMgr, and lets the player pick the
 * prize hero. Redraw does all the drawing and runs again after a new hero is chosen. The pack cell
 * must be filled before ShowChances, which reads the goods and reward cells back from it.
 */
#include "shop/gifts/Day7GIftWindow.h"

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "frame/LanguageMgr.h"
#include "heroes/cells/HeroAnimItem.h"
#include "heroes/config/HeroConfigInfo.h"
#include "heroes/recruit/windows/HeroChoooseWindow.h"
#include "items/cells/MaterialBgItem.h"
#include "shop/gifts/SectionShopGiftItem.h"
#include "shop/goods/GoodsMgr.h"
#include "shop/offers/GiftPacks.h"
#include "ui/framework/UIManager.h"

namespace kestrun {
namespace {

constexpr std::string_view limitLine = "deal.limit";
constexpr std::string_view chanceLine = "deal.chance";
constexpr int certain = 100;

} // namespace

REGISTER_CLASS(Day7RatioSign);
REGISTER_CLASS(Day7GIftWindow);

void Day7GIftWindow::Bind(Binder& layout) {
    layout.Field("Pro", Pro);
    layout.Fields("reached", ProImage);
    layout.Field("m_GiftItem", m_GiftItem);
    layout.Field("heroAnimItem", heroAnimItem);
    layout.Field("heroName", heroName);
    layout.Field("DisAbleBtn", DisAbleBtn);
    layout.Field("buy", EnAbleBtn);
    layout.Field("limitText", limitText);
    layout.Click("changeHero", this, &Day7GIftWindow::OnClickChangeHero);
}

void Day7GIftWindow::Redraw() {
    // Comes first because everything drawn below reads the deal that this may change.
    DailyDeal::AdvanceDay();
    const GoodsMgr::BuyMsgBean& deal = GoodsMgr::Instance().BuyMsg();
    const bool isBought = deal.XinShowTodayIsBuy == 1;
    limitText->SetText(LanguageMgr::Format(limitLine, isBought ? 0 : 1));
    EnAbleBtn->SetActive(!isBought);
    DisAbleBtn->SetActive(isBought);
    m_GiftItem->SetInfo(DailyDeal::Goods());
    // Markers count from 0, so an index of 2 lights the first three.
    for (int day = 0; day < std::ssize(ProImage); ++day)
        ProImage[day]->SetActive(deal.XinShouBuyIndex >= day);
    // Dividing by one less than the number of days makes the last day fill the bar: with seven
    // days, index 3 gives 3 / 6 = 0.5. The cast avoids integer division.
    Pro->SetValue(static_cast<float>(deal.XinShouBuyIndex) / (GoodsMgr::dealDays - 1));
    ShowChances();
    ShowPrize();
}

void Day7GIftWindow::ShowChances() {
    const std::vector<float> chances = DailyDeal::Chances(m_GiftItem->Goods());
    std::size_t index = 0;
    for (const Ref<MaterialBgItem>& cell : m_GiftItem->RewardCells()) {
        // Chances pair with cells by position, and at() throws if there are fewer chances than
        // cells. The cast drops fractions, so 0.125 shows as 12.
        const int percent = static_cast<int>(chances.at(index++) * certain);
        Node& sign = cell->GetNode().AllInChildren<Day7RatioSign>().at(0)->GetNode();
        sign.Get<Text>().SetText(LanguageMgr::Format(chanceLine, percent));
        // A sure reward shows no chance.
        sign.SetActive(percent != certain);
    }
}

void Day7GIftWindow::ShowPrize() {
    // Without a prize hero the figure and name stay as they were.
    if (const SharedHero prize = GoodsMgr::Instance().GetCurXinShouHeroInfo()) {
        heroAnimItem->SetInfo(prize->Config().uiUrl);
        heroName->SetText(prize->Config().HeroNameString());
    }
}

void Day7GIftWindow::OnClickChangeHero() {
    const Ref<HeroChoooseWindow> window = UIManager::OpenUIWindow<HeroChoooseWindow>();
    window->SetInfo(GoodsMgr::dealHeroQuality, true);
    // The choice is stored before the redraw, since ShowPrize reads it back from GoodsMgr.
    window->OkClick = {this, [this](const HeroInfo& hero) {
                           GoodsMgr::Instance().SetXinShouHeroID(hero.heroId);
                           Redraw();
                       }};
}

} // namespace kestrun
