/*
 * Runs the countdown after the leader's fall, which ends in Revive or in a lost fight. The video
 * and the payment both lead to Revive. EachFrame stands still while a video is busy or `bStop` is
 * set, and declines for the player at zero. The limits and the count of revives rest on
 * `mgrResume`, which belongs to the fight and not to this window.
 */
#include "fight/windows/RealiveWindow.h"

#include "engine/app/Log.h"
#include "engine/app/Time.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "fight/GameMgr.h"
#include "fight/actors/ActorPlayer.h"
#include "fight/windows/GameWinWindow.h"
#include "frame/LanguageMgr.h"
#include "frame/common/Common.h"
#include "frame/save/SaveMgr.h"
#include "items/MaterialsMgr.h"
#include "shop/goods/windows/FastBuyGameCashWindow.h"
#include "shop/videos/ADMgr.h"
#include "shop/videos/AdConfigBean.h"
#include "tables/keys/adConfig.h"
#include "tables/keys/commonCfg.h"
#include "tables/keys/materials.h"
#include "ui/framework/UIManager.h"

namespace kestrun {

namespace {

constexpr float fMaxCountdown = 9;
constexpr int revivesLeftText = 9;
constexpr adConfigKey reviveSlot = adConfigKey::ad001;
constexpr materialsKey reviveCoin = materialsKey::mtl605;

// The date is part of the key, so each day starts from a count of its own and nothing has to be
// reset.
std::string VideosTodayKey() {
    return "RealiveADCount_" + Common::GetDateyyyMMdd();
}

bool IsVideoUsedUp() {
    const AdConfigBean video(reviveSlot);
    // The first limit holds for the fight, the second for the day. A `dayMax` of 0 means no daily
    // limit, while a `combatMax` of 0 rules the video out.
    return GameMgr::Instance().mgrResume.iADRealiveCount >= ParseInt(video.combatMax) ||
           (video.dayMax > 0 && SaveMgr::GetInt(VideosTodayKey()) >= video.dayMax);
}

void ShowPriceIcon(Image& icon, adConfigType price) {
    // The column holds a list parted by commas, whose first entry is the material's id.
    const std::string id = Tables::adConfig().GetContentArr(reviveSlot, price, ',')[0];
    if (id.empty())
        Log::Error("RealiveWindow:: 广告配置错误");
    else
        icon.SetPicture(Tables::materials().Text(id, materialsType::imgUrl_70x70));
}

} // namespace

REGISTER_CLASS(RealiveWindow);

void RealiveWindow::Bind(Binder& layout) {
    layout.Field("imgProgress", imgProgress);
    layout.Field("txtCountdown", txtCountdown);
    layout.Field("txtRealiveCount", txtRealiveCount);
    layout.Field("payGems", objCashBT);
    layout.Field("payGems/price", txtCash);
    layout.Field("payGems/priceIcon", imgCashBT);
    layout.Field("payCoin", objFuHuoBiBT);
    layout.Field("payCoin/price", txtFuHuoBi);
    layout.Field("payCoin/priceIcon", imgFuHuoBiBT);
    layout.Field("watch", objADBT);
    layout.Click("payGems", this, &RealiveWindow::onDiamondBuy);
    layout.Click("payCoin", this, &RealiveWindow::onDiamondBuy);
    layout.Click("watch", this, &RealiveWindow::OnADBuy);
}

void RealiveWindow::OnOpen() {
    bStop = false;
    fCountdown = fMaxCountdown;
    ShowPrice();
    objADBT->SetActive(!IsVideoUsedUp());
    const int revives = Tables::commonCfg().Int(commonCfgKey::A1, commonCfgType::reviveTime);
    // After 1 of 3 revives this shows 2/3.
    txtRealiveCount->SetText(fmt::format("{}<color=#FFFFFF>{}/{}</color>", LanguageMgr::GetValue(revivesLeftText),
                                         revives - GameMgr::Instance().mgrResume.iRealiveCount, revives));
}

void RealiveWindow::ShowPrice() {
    const MaterialNumModel cost = AdConfigBean(reviveSlot).GetMatCost();
    // The material that GetMatCost picks decides which of the two pay buttons is seen. Texts and
    // icons are filled for both.
    const bool paysGems = cost.Key == materialsKey::matCash;
    objCashBT->SetActive(paysGems);
    objFuHuoBiBT->SetActive(!paysGems);
    txtCash->SetText(std::to_string(cost.TotalNum()));
    // Coins held against coins asked: 2 held at a price of 1 reads 2/1.
    txtFuHuoBi->SetText(fmt::format("{}/{}", MaterialsMgr::GetNum(reviveCoin), cost.TotalNum()));
    ShowPriceIcon(*imgCashBT, adConfigType::UseMoney);
    ShowPriceIcon(*imgFuHuoBiBT, adConfigType::UseProps);
}

void RealiveWindow::EachFrame() {
    if (bStop || ADMgr::Instance().IsBusy())
        return;
    // Tested before the subtraction, so the frame that reaches zero is still drawn and the loss
    // comes one frame later.
    if (fCountdown <= 0)
        return OnClickClose();
    fCountdown -= Time::Delta();
    // The cast rounds down, so 8.98 seconds show as 8.
    txtCountdown->SetText(std::to_string(static_cast<int>(fCountdown)));
    imgProgress->SetFillAmount(fCountdown / fMaxCountdown);
}

void RealiveWindow::OnADBuy() {
    // Both counts that IsVideoUsedUp compares are raised in the reward, so a video that is broken
    // off costs no try.
    WatchVideo(reviveSlot, [this] {
        ++GameMgr::Instance().mgrResume.iADRealiveCount;
        SaveMgr::SetInt(VideosTodayKey(), SaveMgr::GetInt(VideosTodayKey()) + 1);
        Revive();
    });
}

// Serves both pay buttons. The price is worked out anew at the tap, and is taken before the leader
// rises.
void RealiveWindow::onDiamondBuy() {
    const MaterialNumModel cost = AdConfigBean(reviveSlot).GetMatCost();
    if (MaterialsMgr::EnoughNum(cost.Key, cost.TotalNum(), false)) {
        MaterialsMgr::DelNum(cost.Key, cost.TotalNum());
        return Revive();
    }
    // The countdown waits for the shop window. Closing that lets it run on but buys no revive, so
    // the player has to tap again.
    bStop = true;
    UIManager::OpenUIWindow<FastBuyGameCashWindow>()->CloseCall = {this, [this] { bStop = false; }};
}

void RealiveWindow::Revive() {
    GameMgr& game = GameMgr::Instance();
    ++game.mgrResume.iRealiveCount;
    game.actorPlayer->Realive();
    // Calls the base class, because this class's own OnClickClose would open the loss.
    UIWindowBase::OnClickClose();
}

void RealiveWindow::OnClickClose() {
    UIManager::CloseUIWindow(*this, false);
    // The leader and the last boss may have fallen in the same frame.
    if (!GameMgr::Instance().bGameWin)
        UIManager::OpenUIWindow<GameFailedWindow>();
}

} // namespace kestrun
