/*
 * Shows one effect of a hero with its icon, its description and a note on its state. The flag
 * `IsUnLock` picks both the note and the colour, so the two agree.
 */
#include "heroes/cells/HeroSkillInfoItem.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/LanguageMgr.h"
#include "heroes/config/PanelEffect.h"

namespace kestrun {

REGISTER_CLASS(HeroSkillInfoItem);

namespace {

constexpr int unlockedText = 927;
// The text behind this id is a format that takes the star level.
constexpr int unlocksAtStarText = 928;

} // namespace

void HeroSkillInfoItem::Bind(Binder& layout) {
    layout.Field("m_SkillDesc", m_SkillDesc);
    layout.Field("m_Icon", m_Icon);
    layout.Value("unlockedColor", unlockedColor);
    layout.Value("lockedColor", lockedColor);
}

void HeroSkillInfoItem::SetInfo(const panelEftBeanInfo& data) {
    const panelEftBean& effect = data.Target_PanelEftBean;
    const std::string state =
        data.IsUnLock ? LanguageMgr::GetValue(unlockedText) : LanguageMgr::Format(unlocksAtStarText, data.StarLevel);
    m_Icon->SetPicture(EffectIconPath(effect.id));
    // Joined without a separator, so any space or bracket between them has to come from the texts.
    m_SkillDesc->SetText(effect.GetDesc() + state);
    m_SkillDesc->SetColor(data.IsUnLock ? unlockedColor : lockedColor);
}

} // namespace kestrun
