/*
 * Draws one day of the sign-in in one of two layouts, told apart by whether objItem was found.
 * With it the cell lists all awards of the day; without it, the cell shows the first award and
 * opens its details on a tap.
 */
#include "shop/offers/windows/SignInItem.h"

#include "engine/scene/Binder.h"
#include "engine/ui/FillCells.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/LanguageMgr.h"
#include "frame/common/Common.h"
#include "items/cells/MaterialItem.h"
#include "items/windows/MaterialsInfoWindow.h"
#include "shop/offers/SignIn.h"
#include "tables/keys/materials.h"
#include "ui/framework/UIManager.h"

namespace kestrun {
namespace {

constexpr int dayText = 73;

const std::string& IconOf(materialsKey key) {
    return Tables::materials().Text(key, materialsType::imgSignIn);
}

} // namespace

REGISTER_CLASS(SignInItem);

void SignInItem::Bind(Binder& layout) {
    layout.Field("txtTitle", txtTitle);
    layout.Field("objTodayEff", objTodayEff);
    layout.Field("objLock", objLock);
    layout.Value("spriteToday", spriteToday);
    layout.Value("spriteLater", spriteLater);
    layout.OptionalField("objItem", objItem);
    // The list layout binds no tap here, so OnClickCB can rely on award and imgAwardIcon.
    if (objItem)
        return;
    layout.Field("imgAwardIcon", imgAwardIcon);
    layout.Field("txtNum", txtNum);
    layout.Click(".", this, &SignInItem::OnClickCB);
}

void SignInItem::Init(int day, int today) {
    // With today at 3, days 1 and 2 are locked and day 3 gets the effect and the today picture;
    // all other days, past or future, take the later picture.
    objLock->SetActive(day < today);
    objTodayEff->SetActive(day == today);
    GetNode().Get<Image>().SetPicture(day == today ? spriteToday : spriteLater);
    txtTitle->SetText(LanguageMgr::Format(dayText, day));

    const std::vector<MaterialNumModel> awards = SignIn::AwardOf(day);
    if (objItem) {
        FillCells(objItem, awards, [](MaterialItem& cell, const MaterialNumModel& entry) {
            cell.updateItemWithIcon(IconOf(entry.Key), std::to_string(entry.Num), std::string(NameOf(entry.Key)));
        });
    } else {
        // A day without awards throws here, so the plain index below is in range.
        award = awards.at(0).Key;
        imgAwardIcon->SetPicture(IconOf(award));
        txtNum->SetText(Common::ValueChange(awards[0].Num));
    }
}

void SignInItem::OnClickCB() {
    UIManager::OpenUIWindow<MaterialsInfoWindow>()->SetInfo(std::string(NameOf(award)), imgAwardIcon->GetNode());
}

} // namespace kestrun
