#pragma once

#include "fight/pickups/LevelDropManager.h"
#include "fight/windows/SkillPieceView.h"
#include "items/cells/MaterialItem.h"

namespace kestrun {

class Animator;

/// A card of a level-up or a special chest, the piece `OfferCard`: a skill piece with what it takes to evolve, or a
/// resource with its amount.
class BoxItem final : public SkillPieceView {
public:
    /// Whether an id is that of a weapon, a support piece or a material.
    static ItemType KindOf(const std::string& id);

    void Bind(Binder& layout) override;

    void updateItem(const DropItemInfo& card);
    const DropItemInfo& Offer() const { return offer; }
    /// Turns it face down.
    void hideItem();
    /// Gives the player what it shows.
    void onClick();

    /// Comes or goes as a card of a level-up.
    void playChooseWeapon(bool isShow);
    /// Comes or goes as a card of a chest. It comes a moment later for each card before it.
    void playBoxWeapon(bool isShow, int index);
    /// Flashes, as it is turned face up.
    void playAni();

private:
    void ShowResource();
    void initTips();
    Routine Deal(float delay);

    Ref<Text> txtDesc;
    Ref<Text> txtNum;
    Ref<Node> content;
    Ref<Node> objNew;
    Ref<Node> evolvedGlow;
    Ref<Node> tipContent;
    Ref<Image> tipItem;
    Ref<Node> unknown;
    Ref<Node> box;
    Ref<Node> flashNode;
    Ref<Animator> ani;
    DropItemInfo offer;
    bool isCombat = false;
};

} // namespace kestrun
