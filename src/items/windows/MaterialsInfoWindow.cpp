/*
 * Fills a small note about a material or a skill piece and places it by the tapped cell. Both
 * `SetInfo` overloads end in `ShowNote`; the one that takes an id first finds out which of the two
 * it has. Only materials get the part about sources.
 */
#include "items/windows/MaterialsInfoWindow.h"

#include "engine/ui/Text.h"
#include "frame/LanguageMgr.h"
#include "frame/common/Common.h"
#include "items/MaterialModel.h"
#include "items/cells/MaterialItem.h"
#include "items/windows/AnchoredPanel.h"
#include "skills/SkillInfoManager.h"
#include "tables/keys/materials.h"
#include "ui/jumpers/JumpInfo.h"

namespace kestrun {
namespace {

// Joins the names of the places that yield the material, or gives a fixed text when there are
// none.
std::string SourcesLine(const MaterialModel& material) {
    std::vector<std::string> names;
    for (const JumpInfo& source : material.JumpInfos())
        names.push_back(source.JumpName);
    if (names.empty())
        return LanguageMgr::GetNamed("material.noSource");
    return LanguageMgr::Format("material.sources", Join(names, LanguageMgr::GetNamed("list.separator")));
}

} // namespace

REGISTER_CLASS(MaterialsInfoWindow);

void MaterialsInfoWindow::Bind(Binder& layout) {
    layout.Field("m_uiRoot", m_InfoBg);
    layout.Field("m_NameText", m_NameText);
    layout.Field("m_DescribeText", m_DescribeText);
    layout.Field("m_JumpText", m_JumpText);
    layout.Field("sources", sources);
    layout.Field("jump", jumpButton);
    // Builds the model at the time of the tap, from the key that `SetInfo` stored last.
    layout.Click("jump", this, [this] { MaterialModel(m_Key).Jump(); });
}

Routine MaterialsInfoWindow::EnterAnim() {
    // Only starts the pop; the routine ends without waiting for it.
    PopPanelIn();
    co_return;
}

// The anchor is dereferenced without a check, so it must refer to an existing node.
void MaterialsInfoWindow::SetInfo(materialsKey key, Ref<Node> anchor) {
    const MaterialModel material(key);
    m_Key = key;
    m_JumpText->SetText(SourcesLine(material));
    jumpButton->SetActive(material.CanJump());
    // Needed because a skill piece shown earlier in this window would have hidden this part.
    sources->SetActive(true);
    ShowNote(material.Name(), material.Describe(), *anchor);
}

void MaterialsInfoWindow::SetInfo(const std::string& id, Ref<Node> anchor) {
    if (MaterialItem::getType(id) != 1) {
        SetInfo(ParseKey<materialsKey>(id), anchor);
        return;
    }
    // A piece is described as it is at level 1, since the id carries no level.
    const SkillCombat& skill = SkillInfoManager::Instance().getSkillConfigByIdAndLv(id, 1);
    sources->SetActive(false);
    ShowNote(Common::GetSkillCombatNameString(skill), Common::GetSkillCombatDescString(skill), *anchor);
}

// Placing comes last, because the panel's size depends on the texts, and callers switch `sources`
// before calling for the same reason.
void MaterialsInfoWindow::ShowNote(std::string name, std::string description, const Node& anchor) {
    m_NameText->SetText(std::move(name));
    m_DescribeText->SetText(WithLineBreaks(description));
    PlaceBelow(*m_InfoBg, anchor);
}

} // namespace kestrun
