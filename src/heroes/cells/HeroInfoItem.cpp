/*
 * Fills a hero's card from an owned hero or from a bare config; the first way runs through the
 * second and then adds the level. Selection and mask have no flags of their own but are read back
 * from whether their nodes are active. The mission card masks a busy hero as it is filled, and
 * `SetSuccessText` then works on the hero kept by that call, so it must come after it.
 */
#include "heroes/cells/HeroInfoItem.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/common/Common.h"
#include "heroes/HeroTexts.h"
#include "heroes/cells/HeroStars.h"
#include "heroes/config/HeroConfigInfoMgr.h"

namespace kestrun {

REGISTER_CLASS(HeroInfoItem);
REGISTER_CLASS(HeroSuddenItem);

namespace {

/// The icon's parent is its badge, which a hero without the force or trait does not wear.
void ShowBadge(Image& icon, const std::string& id) {
    // Set in both directions, so that a card reused for another hero gets its badge back.
    icon.GetNode().Parent()->SetActive(!id.empty());
    if (!id.empty())
        icon.SetPicture(EffectIconPath(id));
}

} // namespace

void HeroInfoItem::Bind(Binder& layout) {
    layout.Field("m_NameText", m_NameText);
    layout.Field("listStar", listStar);
    layout.Field("m_Lv_Text", m_Lv_Text);
    layout.Field("m_QualityBg", m_QualityBg);
    layout.Field("m_HeroIcon", m_HeroIcon);
    layout.Field("m_featureIcon", m_featureIcon);
    layout.Field("m_forceIdIcon", m_forceIdIcon);
    layout.Field("m_SelectTips", m_SelectTips);
    layout.Field("m_MaskBg", m_MaskBg);
    layout.Field("m_MaskText", m_MaskText);
    layout.Fields("m_QualityTab", m_QualityTab);
    // The card passes itself on, so one handler can serve a whole list and ask for `Data`.
    layout.Click(".", this, [this] { ClickCall(*this); });
}

void HeroInfoItem::SetInfo(const SharedHero& hero) {
    m_herodata = hero;
    // Has to come before `SetLevel`, because the config form hides the level text.
    SetInfo(hero->Config());
    SetLevel(hero->level);
}

void HeroInfoItem::SetInfo(const HeroConfigInfo& config) {
    m_NameText->SetText(config.HeroNameString());
    m_Lv_Text->SetActive(false);
    m_QualityBg->SetPicture(HeroConfigInfoMgr::GetQuilityImgPathMax(config.quality, config.star));
    m_HeroIcon->SetPicture(config.iconUrl);
    for (const Ref<Image>& tab : m_QualityTab)
        tab->SetPicture(HeroConfigInfoMgr::GetQualityTabPath(config.quality));
    ShowBadge(*m_featureIcon, config.feature);
    ShowBadge(*m_forceIdIcon, config.forceId);
    listStar->Show(config.quality, config.star);
}

void HeroInfoItem::SetLevel(int level) {
    m_Lv_Text->SetActive(true);
    m_Lv_Text->SetText(LevelText(level));
}

void HeroInfoItem::SetMaskText(bool set, std::string text) {
    m_MaskBg->SetActive(set);
    m_MaskText->SetText(std::move(text));
}

void HeroInfoItem::SetSelect(bool set) {
    m_SelectTips->SetActive(set);
}

bool HeroInfoItem::IsSelect() const {
    return m_SelectTips->IsActiveSelf();
}

bool HeroInfoItem::InUse() const {
    return m_MaskBg->IsActiveSelf();
}

void HeroSuddenItem::Bind(Binder& layout) {
    HeroInfoItem::Bind(layout);
    layout.Field("m_UpTips", m_UpTips);
}

// Being virtual, this also runs when the card is filled through a `HeroInfoItem` reference.
// Declaring it hides the config overload from callers that hold a `HeroSuddenItem`.
void HeroSuddenItem::SetInfo(const SharedHero& hero) {
    HeroInfoItem::SetInfo(hero);
    SetMaskText(hero->GetInUseTaskOrPatrol(), hero->GetUseString());
}

void HeroSuddenItem::SetSuccessText(std::string_view targetfeature) {
    const HeroConfigInfo& config = Data()->Config();
    const bool suits = config.feature == targetfeature;
    // The bonus is a fraction, so 0.15 is passed on as 15 and gets its percent sign afterwards. A
    // hero with the wanted trait must have at least one speciality effect, or `at` throws; any
    // other hero is not asked and counts as 0.
    const float bonus = suits ? config.GetTotalPanelEfts(HeroEffectKind::speciality).at(0).num : 0;
    m_NameText->SetText(Common::ValueChange(bonus * 100, 2) + "%");
    m_UpTips->SetActive(suits);
    listStar->SetActive(false);
}

} // namespace kestrun
