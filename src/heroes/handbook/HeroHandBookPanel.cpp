/*
 * Fills the hero handbook with a card for each hero kind, shown at the last of its configurations.
 * Refresh groups these by quality and hands each section its share, which the section turns into
 * cards. A click travels the other way, from the card through HeroHandBookItem to its section,
 * which opens HeroOpWindow.
 */
#include "heroes/handbook/HeroHandBookPanel.h"

#include "engine/ui/FillCells.h"
#include "engine/ui/Text.h"
#include "frame/LanguageMgr.h"
#include "frame/common/GameCommon.h"
#include "heroes/HeroDataMgr.h"
#include "heroes/cells/HeroInfoItem.h"
#include "heroes/config/HeroConfigInfoMgr.h"
#include "heroes/config/HeroResMgr.h"
#include "heroes/hub/HeroOpWindow.h"
#include "ui/framework/UIManager.h"

namespace kestrun {

REGISTER_CLASS(HeroHandBookItem);
REGISTER_CLASS(HeroHandBookSection);
REGISTER_CLASS(HeroHandBookPanel);

void HeroHandBookItem::Bind(Binder& layout) {
    layout.Field(".", card);
    layout.Field("UnLockTips", UnLockTips);
    // `m_Data` is read at the time of the click, so a cell that is filled again reports its
    // present hero. It is null until SetInfo has run.
    card->ClickCall = {this, [this] { ClickCall(*m_Data); }};
}

void HeroHandBookItem::SetInfo(const HeroConfigInfo& heroInfo) {
    // Only the address is kept, so the configuration has to outlive the card.
    m_Data = &heroInfo;
    card->SetInfo(heroInfo);
    card->SetLevel(heroInfo.Grade().maxLevel);
    UnLockTips->SetActive(!HeroDataMgr::Instance().isHave(heroInfo.heroId));
}

void HeroHandBookSection::Bind(Binder& layout) {
    layout.Field("sectionText", title);
    layout.Field("item", item);
    layout.Value("quality", quality);
}

void HeroHandBookSection::SetInfo(const std::vector<const HeroConfigInfo*>& datas) {
    const std::string grade = LanguageMgr::Format("heroBook.quality", GameCommon::GetQualitySignStr(quality));
    title->SetText(GameCommon::GetQualityColorString(quality, grade));
    FillCells(item, datas, [this](HeroHandBookItem& cell, const HeroConfigInfo* config) {
        cell.SetInfo(*config);
        cell.ClickCall = {this, &HeroHandBookSection::ClickCall};
    });
}

void HeroHandBookSection::ClickCall(const HeroConfigInfo& heroConfigInfo) {
    // A sample hero at the configuration's full level, not one from the roster, hence the empty
    // id.
    const HeroInfo grown{.id = {},
                         .heroId = heroConfigInfo.heroId,
                         .level = heroConfigInfo.Grade().maxLevel,
                         .quality = heroConfigInfo.quality,
                         .star = heroConfigInfo.star,
                         .bdLevel = heroConfigInfo.Grade().maxBdLevel};
    if (const auto details = UIManager::OpenUIWindow<HeroOpWindow>())
        details->SetInfo(std::make_shared<HeroInfo>(grown));
}

void HeroHandBookPanel::Bind(Binder& layout) {
    layout.Fields("section", m_Sections);
}

void HeroHandBookPanel::Refresh() {
    const HeroConfigInfoMgr& configs = HeroConfigInfoMgr::Instance();
    std::map<int, std::vector<const HeroConfigInfo*>> byQuality;
    for (const std::string& kind : configs.HeroIds()) {
        const HeroConfigInfo& top = configs.getHeroConfigInfosByHeroId(kind)->back();
        byQuality[top.quality].push_back(&top);
    }
    // A kind whose last configuration has quality 5 goes to the section whose layout value is 5.
    // at() throws if a section's quality has no kind, and a quality without a section is not
    // shown.
    for (const Ref<HeroHandBookSection>& section : m_Sections)
        section->SetInfo(byQuality.at(section->Quality()));
}

} // namespace kestrun
