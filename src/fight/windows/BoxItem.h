#pragma once

#include "fight/pickups/LevelDropManager.h"
#include "fight/windows/SkillPieceView.h"

namespace kestrun {

class Animator;

/// A card of a level-up or a special chest, the piece `OfferCard`: a skill piece with what it takes to evolve, or a
/// resource with its amount.
class BoxItem final : public SkillPieceView {
public:
    void Bind(Binder& layout) override;

    void updateItem(const DropItemInfo& card);
    const DropItemInfo& Offer() const { return offer; }
    /// Turns it face down.
    void hideItem();
    /// Gives the player what it shows.
    void onClick();

    /// Slides in, as a card of a level-up.
    void playChooseWeapon();
    /// Stays hidden for a moment for each card before it, and then pops up.
    void playBoxWeapon(int index);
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
