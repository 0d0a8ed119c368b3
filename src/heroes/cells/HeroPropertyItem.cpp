/*
 * Writes the name of a hero's weapon and one line of text for each effect. `SetInfo` gathers the
 * effects from the config and hands them to `SetPanelEft`, which can also be called alone with
 * another list and then leaves the weapon's name as it is.
 */
#include "heroes/cells/HeroPropertyItem.h"

#include "engine/base/Strings.h"
#include "engine/scene/Binder.h"
#include "engine/ui/FillCells.h"
#include "engine/ui/Text.h"
#include "frame/LanguageMgr.h"
#include "heroes/config/EffectTexts.h"
#include "heroes/config/HeroConfigInfo.h"
#include "skills/SkillCombat.h"
#include "skills/SkillInfoManager.h"
#include "tables/keys/skillPool.h"

namespace kestrun {

REGISTER_CLASS(HeroPropertyItem);

namespace {

/// Of an effect whose number is already in percent.
constexpr std::string_view percentType = "2";

std::string Describe(const panelEftBean& effect) {
    if (effect.SkillDescId.empty())
        return effect.GetDesc();
    // For a `SkillDescId` of "12" the row is "A12". A number of 5 is put in with a percent sign if
    // the type is "2", and without one otherwise; it is not scaled.
    const std::string& wording = Tables::skillPool().Text("A" + effect.SkillDescId, skillPoolType::desc);
    const std::string value = FormatFloat(effect.num) + (effect.type == percentType ? "%" : "");
    // The language lookup comes first, because the mark is replaced in the text that it returns.
    return ReplaceAll(LanguageMgr::GetNamed(wording), valueMark, value);
}

} // namespace

void HeroPropertyItem::Bind(Binder& layout) {
    layout.Field("m_WeaponText", m_WeaponText);
    layout.Field("effectLine", effectLine);
}

void HeroPropertyItem::SetInfo(const HeroConfigInfo& heroInfo) {
    const SkillCombat& weapon = SkillInfoManager::Instance().getSkillConfigByIdAndLv(heroInfo.initialBd, 1);
    m_WeaponText->SetText(LanguageMgr::GetValue(weapon.name));
    std::vector<panelEftBean> effects = heroInfo.GetTotalPanelEfts(HeroEffectKind::property);
    // Appended, so the life skills are listed below the properties.
    std::ranges::move(heroInfo.GetTotalPanelEfts(HeroEffectKind::lifeSkill), std::back_inserter(effects));
    SetPanelEft(effects);
}

void HeroPropertyItem::SetPanelEft(const std::vector<panelEftBean>& lists) {
    FillCells(effectLine, lists, [](Text& line, const panelEftBean& effect) { line.SetText(Describe(effect)); });
}

} // namespace kestrun
