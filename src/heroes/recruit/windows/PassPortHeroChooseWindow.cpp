/*
 * Offers all kinds of one quality and trades a pass box for the chosen one after a second
 * question. SetInfo stores the request and lists the kinds without the ownership limit. OnChosen
 * only asks, and nothing is granted until the confirmation calls getHero.
 */
#include "heroes/recruit/windows/PassPortHeroChooseWindow.h"

#include "frame/LanguageMgr.h"
#include "frame/common/GameCommon.h"
#include "frame/events/GlobalEvent.h"
#include "heroes/config/HeroConfigInfo.h"
#include "items/MaterialModel.h"
#include "items/RewardMgr.h"
#include "shop/pass/PassPortMgr.h"
#include "tables/keys/materials.h"
#include "ui/framework/UIManager.h"
#include "ui/tips/CommonTipsWindow.h"

namespace kestrun {

REGISTER_CLASS(PassPortHeroChooseWindow);

namespace {

constexpr int questionText = 2020;

} // namespace

void PassPortHeroChooseWindow::SetInfo(std::string boxId, int targetQuality, int count, Callback<> callBack) {
    id = std::move(boxId);
    quality = targetQuality;
    num = count;
    confirmCallBack = std::move(callBack);
    ShowKinds(quality, true);
}

void PassPortHeroChooseWindow::OnChosen(const SharedHero& hero) {
    const std::string name = GameCommon::GetQualityColorString(quality, hero->Config().HeroNameString());
    const std::string box = MaterialModel(ParseKey<materialsKey>(id)).Name();
    // The lambda copies the hero id, since it has to outlast this call. The text takes the hero's
    // name twice, before and after the box's.
    UIManager::OpenUIWindow<CommonTipsWindow>({LanguageMgr::Format(questionText, name, box, name), true, true, false})
        ->setConfig({this, [this, kind = hero->heroId] { getHero(kind); }});
}

void PassPortHeroChooseWindow::getHero(const std::string& heroId) {
    OnClickClose();
    PassPortMgr::Instance().selectHero(heroId);
    confirmCallBack();
    RewardMgr::ObtainReward({heroId, num}, ItemPlayType::ShowWindowAndPlay);
    // Sent last, after the choice has been passed on and the reward obtained, so listeners do not
    // act on the state before them.
    GlobalEvent::DispatchEvent(EMPassPort::updatePassPortItem);
}

} // namespace kestrun
