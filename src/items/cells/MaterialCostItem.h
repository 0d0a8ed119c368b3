#pragma once

#include "engine/scene/Component.h"
#include "items/MaterialNumModel.h"

namespace kestrun {

class Image;
class Text;

/// A cost, which turns red when the player cannot pay it; the piece `CostCell`.
class MaterialCostItem final : public Component {
public:
    void Bind(Binder& layout) override;

    /// With `isShowCur` it reads "held/needed".
    void updateItem(const std::string& id, int needNum, bool isShowCur);
    // For `FillCells`, from a material list or from summed counts.
    void Show(const MaterialNumModel& cost);
    void ShowCount(const MaterialCounts::value_type& cost) { updateItem(cost.first, cost.second, false); }
    /// A cost in idle, ungrown copies of a hero kind; the hero `excludedId` is not counted.
    void updateHero(const std::string& heroId, int quality, int star, int num, const std::string& excludedId);

private:
    Ref<Image> imgIcon;
    Ref<Image> imgBg;
    Ref<Text> txtNum;
};

} // namespace kestrun
