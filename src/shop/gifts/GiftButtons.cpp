/*
 * Holds the buttons that lead to gift offers and decides when some of them show. The newcomer and
 * hero buttons need both an unlocked system and a pack that can still be bought. The weekday
 * button depends on its pack's open days instead, and runs a countdown while that pack has time
 * left.
 */
#include "shop/gifts/GiftButtons.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "frame/common/Common.h"
#include "frame/common/GameCommon.h"
#include "frame/events/GlobalEvent.h"
#include "server/analytics/OVKProManager.h"
#include "shop/gifts/Day7GIftWindow.h"
#include "shop/gifts/PagedGiftWindow.h"
#include "shop/gifts/XinShouGiftWindow.h"
#include "shop/offers/GiftPacks.h"
#include "tables/keys/jump.h"
#include "tables/keys/storeCfg.h"
#include "tables/keys/systemId.h"
#include "ui/framework/UIManager.h"
#include "ui/jumpers/JumpInfo.h"

namespace kestrun {

REGISTER_CLASS(TehuiBtn);
REGISTER_CLASS(XinShouBtn);
REGISTER_CLASS(HeroGiftBtn);
REGISTER_CLASS(SpHeroGiftBtn);

void TehuiBtn::Bind(Binder& layout) {
    layout.Click(".", this, [] { UIManager::OpenUIWindow<Day7GIftWindow>(); });
}

void XinShouBtn::Bind(Binder& layout) {
    layout.Click(".", this, &XinShouBtn::Onclick);
}

void XinShouBtn::Refresh() {
    // FirstBuyable tells whether there is a pack at all, so a first pack at index 0 still shows
    // the button.
    SetActive(GiftPacks::FirstBuyable(GiftPacks::NoviceSet()) && GameCommon::SystemUnLcok(systemIdKey::noviceBag));
}

void XinShouBtn::Onclick() {
    UIManager::OpenUIWindow<XinShouGiftWindow>();
    OVKProManager::Instance().SendOnBoarding(OVKBoardStepKey::XinShouLiBaoIcon);
}

void HeroGiftBtn::Bind(Binder& layout) {
    layout.Click(".", this, &HeroGiftBtn::OnClick);
}

void HeroGiftBtn::WhenCreated() {
    // Purchases can use up the last pack, so the button decides again at each shopping event.
    GlobalEvent::AddEvent(EMCommonEvent::Shopping, {this, &HeroGiftBtn::Refresh});
}

void HeroGiftBtn::Refresh() {
    SetActive(GiftPacks::FirstBuyable(GiftPacks::HeroSet()) && GameCommon::SystemUnLcok(systemIdKey::spofr));
}

void HeroGiftBtn::OnClick() {
    // Asks again at the tap, so the window opens at the pack that is first now; if none is left,
    // nothing opens.
    if (const std::optional<int> index = GiftPacks::FirstBuyable(GiftPacks::HeroSet()))
        UIManager::OpenUIWindow<HeroGiftWindow>({*index});
}

void SpHeroGiftBtn::Bind(Binder& layout) {
    std::string goods;
    layout.Value("goods", goods);
    // The key must be set here, because both the start check and the countdown use it.
    m_key = ParseKey<storeCfgKey>(goods);
    layout.Field("label", m_LifeTime);
    layout.Click(".", this, &SpHeroGiftBtn::OnClick);
}

void SpHeroGiftBtn::WhenStarted() {
    if (!GiftPacks::IsOpenToday(m_key))
        SetActive(false);
}

Routine SpHeroGiftBtn::CountDown() {
    // Writes the label before each wait, so the first text does not come a second late. The
    // routine ends once SecondsLeft gives nothing.
    while (const auto seconds = GiftPacks::SecondsLeft(m_key)) {
        m_LifeTime->SetText(Common::GetTimeHHmmssFormatBySecond(*seconds));
        co_await Wait::Seconds(1);
    }
}

void SpHeroGiftBtn::OnClick() {
    ClassRegistry::Make<BaseJumper>("ShopGiftJumper")->Jump(jumpKey::A1);
}

} // namespace kestrun
