/*
 * Shows one offer on a card and hands it over when the card is clicked. updateItem stores the
 * offer and draws it either as a skill piece or as a resource, and onClick later acts on that
 * stored offer, so updateItem must come first. The remaining methods change only the card's look
 * and animation, not what it gives.
 */
#include "fight/windows/BoxItem.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Binder.h"
#include "engine/ui/FillCells.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "fight/GameMgr.h"
#include "fight/actors/ActorPlayer.h"
#include "fight/pickups/DropItem.h"
#include "fight/pickups/DropedItemManager.h"
#include "frame/LanguageMgr.h"
#include "server/analytics/OVKProManager.h"
#include "skills/SkillCombat.h"
#include "skills/SkillInfoManager.h"
#include "skills/SkillTable.h"
#include "skills/pieces/BdUnlockMgr.h"
#include "tables/MaterialsType.h"
#include "tables/keys/materials.h"

namespace kestrun {

namespace {

/// Seconds between two cards of a chest.
constexpr float dealInterval = 0.2f;

/// The icons of the unlocked pieces that the weapon's evolutions call for.
std::vector<std::string> EvolutionPartnerIcons(const std::string& id) {
    std::vector<std::string> icons;
    // Null when the piece has no evolutions, which gives an empty list.
    const auto* evolutions = SkillTable::Instance().dicBdUnlock.Find(id);
    if (!evolutions)
        return icons;
    for (const SkillTable::BdUnlockConfig& evolution : *evolutions) {
        if (!evolution.isOn)
            continue;
        // Only the first part of each entry is used, the partner's id. A partner named by two
        // evolutions appears twice.
        for (const auto& condition : SplitEntries(evolution.unlock)) {
            const std::string& partner = condition[0];
            // The icon is that of the partner's level 1, whatever level the player has.
            if (BdUnlockMgr::Instance().isUnlock(partner))
                icons.push_back(SkillInfoManager::Instance().getSkillConfigByIdAndLv(partner, 1).imgUrl);
        }
    }
    return icons;
}

} // namespace

REGISTER_CLASS(BoxItem);

ItemType BoxItem::KindOf(const std::string& id) {
    const SkillTable& skills = SkillTable::Instance();
    if (skills.dicSkillIDIn.Contains(id))
        return ItemType::bd;
    // Whatever is in neither table counts as a material, so an unknown id does too.
    return skills.dicBuffIn.Contains(id) ? ItemType::supBd : ItemType::marerial;
}

void BoxItem::Bind(Binder& layout) {
    layout.Field("txtDesc", txtDesc);
    layout.Field("txtNum", txtNum);
    layout.Field("stars", content);
    layout.Field("objNew", objNew);
    layout.Field("evolvedGlow", evolvedGlow);
    layout.Field("tipContent", tipContent);
    layout.Field("tipItem", tipItem);
    layout.Field("unknown", unknown);
    layout.Field("box", box);
    layout.Field("flashNode", flashNode);
    layout.Field(".", ani);
}

void BoxItem::updateItem(const DropItemInfo& card) {
    // Stored before anything is drawn, because ShowResource and initTips read `offer` and not the
    // argument.
    offer = card;
    const SkillTable& table = SkillTable::Instance();
    isCombat = KindOf(card.id) != ItemType::marerial;
    // A card may be filled again, so all that an earlier offer or hideItem left showing is cleared
    // first.
    for (const Ref<Node> part : {flashNode, unknown, tipContent, evolvedGlow})
        part->SetActive(false);
    box->SetActive(true);
    content->SetActive(isCombat);
    txtNum->SetActive(!isCombat);
    // For a skill piece `num` is the level, so 1 means that the player does not have it yet. For a
    // resource it is the amount.
    objNew->SetActive(isCombat && card.num == 1);
    if (!isCombat)
        return ShowResource();

    txtDesc->SetText(WithLineBreaks(LanguageMgr::GetValue(table.dicAllSkillIn.At(card.id, card.num).des)));
    // An evolved piece glows, and its tips stay hidden as set above. Any other piece shows the
    // partners it needs to evolve.
    if (ShowPiece(card.id, card.num, true) == Kind::Evolved)
        evolvedGlow->SetActive(true);
    else
        initTips();
}

void BoxItem::ShowResource() {
    const auto material = Tables::materials().GetByKey(offer.id);
    ShowFrame(Kind::Support);
    imgIcon->SetPicture(material.Text(materialsType::imgUrl));
    txtName->SetText(LanguageMgr::GetValue(material.Text(materialsType::name)));
    txtDesc->SetText(WithLineBreaks(LanguageMgr::GetValue(material.Text(materialsType::des))));
    txtNum->SetText(fmt::format("x{}", offer.num));
}

void BoxItem::initTips() {
    const std::vector<std::string> icons = EvolutionPartnerIcons(offer.id);
    // With no unlocked partner the whole tip area goes, not just its icons.
    tipContent->SetActive(!icons.empty());
    FillCells(tipItem, icons, [](Image& icon, const std::string& path) { icon.SetPicture(path); });
}

// The offer is kept, so the card still gives the same thing if clicked. Of the methods here, only
// updateItem switches `box` back on.
void BoxItem::hideItem() {
    flashNode->SetActive(false);
    unknown->SetActive(true);
    box->SetActive(false);
}

void BoxItem::onClick() {
    // A skill piece is added at the level shown. A combat item takes effect at once, and its
    // amount is not passed on. Any other material goes to the drop manager with its amount.
    // Closing the window is left to the caller.
    if (isCombat) {
        GameMgr::Instance().actorPlayer->AddSkill(offer.id, offer.num);
        OVKProManager::Instance().SendOnBoarding(OVKBoardStepKey::XuanZeJiNeng);
    } else if (Tables::materials().Int(offer.id, materialsType::materialType) ==
               static_cast<int>(MaterialsType::combatItem)) {
        UseCombatItem(offer.id);
    } else {
        DropedItemManager::Instance().addItem(offer.id, offer.num);
    }
}

void BoxItem::playChooseWeapon(bool isShow) {
    ani->Play(isShow ? "WeaponItem_add" : "WeaponItem_end");
}

void BoxItem::playBoxWeapon(bool isShow, int index) {
    // A coming card plays "waiting" until its turn. Card 0 has no delay and card 3 comes after 3 *
    // 0.2 = 0.6 seconds. `index` has no effect when the card goes.
    ani->Play(isShow ? "waiting" : "BoxItem_end");
    if (isShow)
        StartRoutine(Deal(static_cast<float>(index) * dealInterval));
}

Routine BoxItem::Deal(float delay) {
    co_await Wait::Seconds(delay);
    ani->Play("BoxItem_add");
}

void BoxItem::playAni() {
    flashNode->SetActive(true);
    ani->Play("BoxItem_add");
}

} // namespace kestrun
