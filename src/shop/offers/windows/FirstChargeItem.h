/*
 * Declares a cell that remembers nothing about its day: the owner passes number, rewards and
 * received flag anew on each redraw.
 */
#pragma once

#include "engine/scene/Component.h"
#include "items/MaterialNumModel.h"

namespace kestrun {

class MaterialBgItem;
class Text;

/// One day of the first-charge gift.
class FirstChargeItem final : public Component {
public:
    void Bind(Binder& layout) override;
    void updateItem(int day, const std::vector<MaterialNumModel>& rewards, bool received);

private:
    Ref<Text> txtDay;
    Ref<MaterialBgItem> materialItem;
};

} // namespace kestrun
