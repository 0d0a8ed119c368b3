#pragma once

#include "engine/scene/Component.h"
#include "items/MaterialNumModel.h"

namespace kestrun {

class Image;
class Text;

/// The reward of one level on one track of the pass. A tap claims it, or explains it if it cannot be claimed. On the
/// overflow row it stands for all the unclaimed levels above the table.
class PassPortRewardItem final : public Component {
public:
    void Bind(Binder& layout) override;
    void updateItem(int newLevel, bool ofOrdinaryTrack);

private:
    void OnClick();
    void ChooseHero();

    Ref<Image> imgBg;
    Ref<Image> imgIcon;
    Ref<Text> txtNum;
    Ref<Node> lockNode;
    Ref<Node> maskNode;
    Ref<Node> aniNode;
    int level = 0;
    bool isOrdinary = true;
    /// A hero box has become its hero, once that is chosen.
    MaterialNumModel reward;
    int quality = 0;
    bool isClaimable = false;
};

} // namespace kestrun
