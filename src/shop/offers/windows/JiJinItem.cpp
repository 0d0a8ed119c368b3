/*
 * Draws one level of the fund: its three rewards, its number and the piece of track on either
 * side. init reads the state from LevelFund and the fund table, so a claim or purchase shows only
 * after the window calls init again. A tap claims nothing itself; it runs the callback given by
 * the owner.
 */
#include "shop/offers/windows/JiJinItem.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/LanguageMgr.h"
#include "frame/startup/GameInit.h"
#include "items/cells/MaterialItem.h"
#include "levels/LevelId.h"
#include "progression/LevelMgr.h"
#include "tables/keys/materials.h"
#include "tables/keys/sectionFund.h"
#include "ui/tips/GameTopTip.h"

namespace kestrun {
namespace {

constexpr int notBoughtText = 2107;

/// True as well when there is no next level.
bool IsNextLevelPassed(int chapter, int level) {
    // With ten levels to a chapter, 2-4 asks for 2-5, and 2-10 asks for 3-1 unless chapter 2 is
    // the last.
    if (level < levelsPerChapter)
        return LevelMgr::Instance().IsPass(chapter, level + 1);
    return chapter >= GameInit::Instance().iMaxChapter || LevelMgr::Instance().IsPass(chapter + 1, 1);
}

} // namespace

REGISTER_CLASS(JiJinItem);

void JiJinItem::Bind(Binder& layout) {
    auto reward = rewards.begin();
    // init finds a reward by the number of its FundSide, so these names must stand in the order of
    // that enum.
    for (const std::string id : {"left", "center", "right"}) {
        layout.Field(id + "/cell", reward->cell);
        layout.Field(id + "/highlight", reward->highlight);
        layout.Field(id + "/lock", reward->lock);
        layout.Field(id + "/claimed", reward->claimed);
        ++reward;
    }
    layout.Field("objLineUp", objLineUp);
    layout.Field("objLineUp/lit", litUp);
    layout.Field("objLineDown", objLineDown);
    layout.Field("objLineDown/lit", litDown);
    layout.Field("txtChapterLevel", txtChapterLevel);
    layout.Field("imgBG", imgBG);
    layout.Field("imgBG", body);
    layout.Value("spritePass", spritePass);
    layout.Value("spriteNoPass", spriteNoPass);
}

void JiJinItem::init(sectionFundKey row, Callback<> claim) {
    key = row;
    funClickCB = std::move(claim);
    const bool isPassed = LevelFund::IsPassed(key);
    imgBG->SetPicture(isPassed ? spritePass : spriteNoPass);
    body->grey = !isPassed;
    ShowTrack(isPassed);

    for (const FundSide side : fundSides) {
        const Reward& reward = rewards[static_cast<int>(side)];
        const MaterialNumModel amount = LevelFund::RewardOf(key, side);
        const bool isOwned = LevelFund::IsOwned(key, side);
        reward.cell->updateItem(std::string(NameOf(amount.Key)), std::to_string(amount.Num));
        reward.cell->funClick = {this, [this, side] { OnClickCB(side); }};
        reward.highlight->SetActive(LevelFund::CanClaim(key, side));
        reward.lock->SetActive(!isOwned);
        // Asking for ownership first keeps the lock and the claimed mark from ever showing
        // together.
        reward.claimed->SetActive(isOwned && LevelFund::IsClaimed(key, side));
    }
}

void JiJinItem::ShowTrack(bool isPassed) {
    const auto row = Tables::sectionFund().GetByKey(key);
    const int chapter = row.Int(sectionFundType::chapter);
    const int level = row.Int(sectionFundType::level);
    txtChapterLevel->SetText(fmt::format("{}-{}", chapter, level));
    objLineUp->SetActive(row.Index() > 0);
    objLineDown->SetActive(row.Index() + 1 < Tables::sectionFund().Count());
    litUp->SetActive(isPassed);
    // The lower half leads to the next level, so it stays dark on a passed level whose successor
    // is still open.
    litDown->SetActive(isPassed && IsNextLevelPassed(chapter, level));
}

void JiJinItem::OnClickCB(FundSide side) {
    // A tap on a level not yet passed does nothing, while a passed level's unbought side gives the
    // tip.
    if (!LevelFund::IsPassed(key))
        return;
    if (LevelFund::IsOwned(key, side))
        funClickCB();
    else
        GameTopTip::Tips(LanguageMgr::GetValue(notBoughtText));
}

} // namespace kestrun
