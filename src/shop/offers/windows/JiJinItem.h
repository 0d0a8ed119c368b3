#pragma once

#include "engine/scene/Component.h"
#include "shop/offers/LevelFund.h"

namespace kestrun {

class Image;
class MaterialItem;
class Text;
class Widget;

/// One level of the fund, with its three rewards and its stretch of the track that joins the levels.
class JiJinItem final : public Component {
public:
    void Bind(Binder& layout) override;
    void init(sectionFundKey row, Callback<> claim);

private:
    struct Reward {
        Ref<MaterialItem> cell;
        Ref<Node> highlight;
        Ref<Node> lock;
        Ref<Node> claimed;
    };

    void ShowTrack(bool isPassed);
    void OnClickCB(FundSide side);

    std::array<Reward, fundSides.size()> rewards;
    Ref<Node> objLineUp, objLineDown;
    Ref<Node> litUp, litDown;
    Ref<Text> txtChapterLevel;
    Ref<Image> imgBG;
    Ref<Widget> body;
    std::string spritePass;
    std::string spriteNoPass;
    sectionFundKey key{};
    Callback<> funClickCB;
};

} // namespace kestrun
