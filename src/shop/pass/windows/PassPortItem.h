#pragma once

#include "engine/scene/Component.h"

namespace kestrun {

class Image;
class PassPortRewardItem;
class Text;

/// One level's row of the pass, with its reward on each track. It is a recycled cell.
class PassPortItem final : public Component {
public:
    /// The number, or the sign for endless on the overflow row.
    static std::string LevelName(int level);

    void Bind(Binder& layout) override;
    void updateItem(int level);

private:
    Ref<Text> txtLevel;
    Ref<Image> imgLevelBg;
    Ref<Image> imgBg;
    /// The stretch of the track that runs through the row.
    Ref<Image> imgProgress;
    Ref<PassPortRewardItem> ordinaryReward;
    Ref<PassPortRewardItem> superReward;
    std::string spAchieve;
    std::string spUnAchieve;
    std::string spLvAchieve;
    std::string spLvUnAchieve;
};

} // namespace kestrun
