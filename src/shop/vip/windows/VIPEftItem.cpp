/*
 * Shows one privilege as a title and a signed value. SetInfo takes the wording and the sign style
 * from the vipEftConfig row of the type and the number from the AddBean; SetNew then appends its
 * mark to the finished value text.
 */
#include "shop/vip/windows/VIPEftItem.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "frame/LanguageMgr.h"
#include "frame/common/GameCommon.h"
#include "tables/keys/vipEftConfig.h"

namespace kestrun {
namespace {

// The `type` cell; any other value is a decrease.
constexpr std::string_view increase = "1";
constexpr std::string_view withoutValue = "3";

constexpr int newMarkQuality = 2;

std::string ValueText(std::string_view style, vipEftAddition::AddBean bean) {
    if (style == withoutValue)
        return {};
    // A fixed amount wins over a rate, which is shown only when addFixed is not above 0. Rates are
    // fractions: an addRate of 0.2 is shown as 20 with a percent sign.
    const std::string value = bean.addFixed > 0 ? FormatFloat(bean.addFixed) : FormatFloat(bean.addRate * 100) + "%";
    return (style == increase ? "+" : "-") + value;
}

} // namespace

REGISTER_CLASS(VIPEftItem);

void VIPEftItem::Bind(Binder& layout) {
    layout.Field("m_TitleText", m_TitleText);
    layout.Field("m_ValueText", m_ValueText);
}

void VIPEftItem::SetInfo(VipEftRewardType type, vipEftAddition::AddBean bean) {
    const auto row = Tables::vipEftConfig().GetByKey("A" + std::to_string(static_cast<int>(type)));
    // The description is formatted with an empty argument because the value has a label of its
    // own.
    m_TitleText->SetText(LanguageMgr::Format(row.Int(vipEftConfigType::des), ""));
    m_ValueText->SetText(ValueText(row.Text(vipEftConfigType::type), bean));
}

void VIPEftItem::SetNew(bool isNew) {
    if (isNew)
        m_ValueText->SetText(m_ValueText->GetText() + GameCommon::GetQualityColorString(newMarkQuality, " new"));
}

} // namespace kestrun
