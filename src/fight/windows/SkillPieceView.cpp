/*
 * Draws a skill piece and derives its kind and its stars by comparing its level with the piece's
 * top level. ShowPiece returns the kind, so that a subclass need not work it out again.
 */
#include "fight/windows/SkillPieceView.h"

#include "engine/scene/Binder.h"
#include "engine/ui/FillCells.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/LanguageMgr.h"
#include "heroes/cells/StarItem.h"
#include "skills/SkillCombat.h"
#include "skills/SkillInfoManager.h"
#include "skills/SkillTable.h"

#include <ranges>

namespace kestrun {

namespace {

/// By kind.
constexpr std::string_view frames[] = {"Fight/supportFrame", "Fight/weaponFrame", "Fight/evolvedFrame"};

} // namespace

void SkillPieceView::BindBase(Binder& layout) {
    layout.Field("imgBg", imgBg);
    layout.Field("imgIcon", imgIcon);
    layout.Field("txtName", txtName);
    layout.Field("starItem", starItem);
}

void SkillPieceView::ShowFrame(Kind kind) {
    // The kind is the index, so the pictures must stay in the order of the enum.
    imgBg->SetPicture(frames[static_cast<int>(kind)]);
}

SkillPieceView::Kind SkillPieceView::ShowPiece(const std::string& id, int level, bool isOffered) {
    const SkillInfoManager& skills = SkillInfoManager::Instance();
    const SkillCombat& record = skills.getSkillConfigByIdAndLv(id, level);
    imgIcon->SetPicture(record.imgUrl);
    txtName->SetText(LanguageMgr::GetValue(record.name));

    const int topLevel = skills.getMaxLv(id);
    Kind kind = Kind::Support;
    // With a top level of 5, a weapon at 5 is still a Weapon and at 6 is Evolved. A piece outside
    // this table stays Support at any level.
    if (SkillTable::Instance().dicSkillIDIn.Contains(id))
        kind = level > topLevel ? Kind::Evolved : Kind::Weapon;
    ShowFrame(kind);

    // Level 3 of 5 gives five stars with three lit, and the third blinks if offered. An evolved
    // piece has a single lit star.
    const int stars = level > topLevel ? 1 : topLevel;
    const int reached = std::min(level, stars);
    FillCells(starItem, std::views::iota(1, stars + 1), [&](StarItem& star, int number) {
        star.updateItem(static_cast<int>(kind), isOffered && number == reached, number <= reached);
    });
    return kind;
}

} // namespace kestrun
