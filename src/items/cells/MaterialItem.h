#pragma once

#include "engine/scene/Component.h"

namespace kestrun {

class Image;
class StarItem;
class Text;

enum class ItemType { marerial, bd, supBd };

/// A cell that shows a material with its amount, or a skill piece with its stars; the piece `MaterialTile`. A tap
/// opens the info window unless `funClick` is set.
class MaterialItem final : public Component {
public:
    void Bind(Binder& layout) override;

    /// `amount` is a skill piece's level. With `isShowChange`, a weapon that the leader has evolved shows as that.
    void updateItem(const std::string& itemId, std::string_view amount, ItemType type, bool isShowChange = false);
    /// A material on the frame of its quality.
    void updateItem(const std::string& itemId, std::string_view amount);
    /// The same with another icon.
    void updateItemWithIcon(std::string_view iconPath, std::string_view amount, const std::string& itemId);

    /// 1 for a skill piece, 0 for a material.
    static int getType(const std::string& itemId);

    std::string id;
    bool isShowStar = true;
    Callback<MaterialItem&> funClick;

private:
    void ShowSkillPiece(int level, bool isShowChange);
    void OnClick();

    Ref<Image> imgBg;
    Ref<Image> imgIcon;
    Ref<Text> txtNum;
    Ref<StarItem> starItem;
    Ref<Node> content;
};

} // namespace kestrun
