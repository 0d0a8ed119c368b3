/*
 * Shows one of two price buttons for a kind of recruit and passes a tap on to whoever set the
 * callbacks. `SetInfo` has to run before the first tap, because it stores the key that `OnClick`
 * checks and then hands to the callback.
 */
#include "heroes/recruit/RecruitBtnController.h"

#include "engine/scene/Binder.h"
#include "frame/LanguageMgr.h"
#include "heroes/recruit/RecruitBean.h"
#include "items/MaterialsMgr.h"
#include "items/cells/AmountItems.h"
#include "tables/keys/materials.h"
#include "ui/tips/GameTopTip.h"

namespace kestrun {

REGISTER_CLASS(RecruitBtnController);

namespace {

constexpr int dailyLimitText = 1092;

} // namespace

void RecruitBtnController::Bind(Binder& layout) {
    layout.Field("Cost_Mat_Item", Cost_Mat_Item);
    layout.Field("Cost_Item_Item", Cost_Item_Item);
    layout.Field("materialCost", materialCost);
    layout.Field("itemCost", itemCost);
    layout.Click("Cost_Mat_Item", this, [this] { OnClick(MatClickCall); });
    layout.Click("Cost_Item_Item", this, [this] { OnClick(ItemClickCall); });
}

void RecruitBtnController::SetInfo(recruitKey key) {
    m_Key = key;
    const RecruitBean kind(key);
    // `at` throws on an empty list, so a kind shown here needs at least one material price.
    // Further prices are not shown.
    const MaterialNumModel price = kind.expendMats().at(0);
    materialCost->updateItemNoX(NameOf(price.Key), price.TotalNum());

    const MaterialNumModel& item = kind.itemExpendMat;
    const std::int64_t held = MaterialsMgr::GetNum(item.Key);
    itemCost->SetInfo(NameOf(item.Key), fmt::format("{}/{}", held, item.TotalNum()));
    // One button shows at a time. At a price of 1, holding 0 brings up the currency button and
    // holding 1 the item button.
    Cost_Item_Item->SetActive(held >= item.TotalNum());
    Cost_Mat_Item->SetActive(held < item.TotalNum());
}

void RecruitBtnController::OnClick(const Callback<recruitKey>& recruit) {
    const RecruitBean kind(m_Key);
    // The whole of `num` has to fit: with 9 left and a `num` of 10 the tap is refused, not cut
    // down to 9.
    if (kind.GetLeftNum() < kind.num)
        GameTopTip::Tips(LanguageMgr::GetValue(dailyLimitText));
    else
        recruit(m_Key);
}

} // namespace kestrun
