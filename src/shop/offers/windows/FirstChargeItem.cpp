/*
 * Fills one day's cell: the day number goes into the title text, and the rewards into cells made
 * from materialItem.
 */
#include "shop/offers/windows/FirstChargeItem.h"

#include "engine/scene/Binder.h"
#include "engine/ui/FillCells.h"
#include "engine/ui/Text.h"
#include "frame/LanguageMgr.h"
#include "items/cells/MaterialBgItem.h"

namespace kestrun {
namespace {

constexpr int dayText = 1141;

} // namespace

REGISTER_CLASS(FirstChargeItem);

void FirstChargeItem::Bind(Binder& layout) {
    layout.Field("txtDay", txtDay);
    layout.Field("materialItem", materialItem);
}

void FirstChargeItem::updateItem(int day, const std::vector<MaterialNumModel>& rewards, bool received) {
    txtDay->SetText(LanguageMgr::Format(dayText, day));
    // One flag covers the whole day, so its rewards are marked as received together or not at all.
    FillCells(materialItem, rewards, [received](MaterialBgItem& cell, const MaterialNumModel& reward) {
        cell.SetInfo(reward.Key, reward.Num, received);
    });
}

} // namespace kestrun
