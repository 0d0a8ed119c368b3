#pragma once

#include "engine/scene/Component.h"

namespace kestrun {

class CostItem;
enum class recruitKey;

/// The price button of one way to recruit: it asks for the item if the player holds enough of it, and otherwise for the
/// currency. It refuses a recruit beyond the day's limit; paying is the callbacks' business. It is the piece
/// `RecruitButtons`.
class RecruitBtnController final : public Component {
public:
    void Bind(Binder& layout) override;
    void SetInfo(recruitKey key);

    Callback<recruitKey> MatClickCall;
    Callback<recruitKey> ItemClickCall;

private:
    void OnClick(const Callback<recruitKey>& recruit);

    Ref<Node> Cost_Mat_Item;
    Ref<Node> Cost_Item_Item;
    Ref<CostItem> materialCost;
    Ref<CostItem> itemCost;
    recruitKey m_Key{};
};

} // namespace kestrun
