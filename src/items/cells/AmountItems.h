#pragma once

#include "engine/scene/Component.h"

namespace kestrun {

class Image;
class Text;
enum class materialsKey;

/// A material's icon beside a text. Each of the classes below goes on the piece `Amount`, as in
/// `<Amount class="CostItem"/>`, or on any widget with the ids `amountIcon` and `amountText`.
class AmountItem : public Component {
public:
    void Bind(Binder& layout) override;

protected:
    void Show(materialsKey key, std::string text);

private:
    Ref<Image> imgIcon;
    Ref<Text> txtNum;
};

/// A price.
class CostItem final : public AmountItem {
public:
    /// Reads "x1.2K".
    void updateItem(std::string_view id, int num);
    /// Up to four digits are written out.
    void updateItemNoX(std::string_view id, int num);
    void updateItemNoX(std::string_view id, std::string text) { SetInfo(id, std::move(text)); }
    void SetInfo(std::string_view id, std::string text);
};

/// Something that the player will get.
class GetResItem final : public AmountItem {
public:
    void SetInfo(materialsKey key, std::string text) { Show(key, std::move(text)); }
};

/// How fast a patrol yields a material.
class ResourcesItem final : public AmountItem {
public:
    void updateItem(std::string_view id, std::int64_t speed);
};

} // namespace kestrun
