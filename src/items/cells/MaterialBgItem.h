#pragma once

#include "engine/scene/Component.h"
#include "items/MaterialNumModel.h"

namespace kestrun {

class Button;
class Image;
class Text;

/// A reward on the frame of its quality; the piece `RewardCell`. A tap opens the info window.
class MaterialBgItem final : public Component {
public:
    static std::string QualityFrame(int quality);

    void Bind(Binder& layout) override;

    /// The mask ticks off a reward that has been claimed.
    void SetInfo(materialsKey key, std::int64_t num, bool isShowMask = false);
    void SetInfo(std::string_view keyName, std::int64_t num);
    /// For `FillCells`.
    void Show(const MaterialNumModel& reward) { SetInfo(reward.Key, reward.TotalNum()); }
    void SetClickAble(bool value);

private:
    void OnClick();

    Ref<Image> m_Icon;
    Ref<Image> m_bg;
    Ref<Text> m_NumText;
    Ref<Node> m_mask;
    Ref<Button> button;
    materialsKey m_key{};
};

} // namespace kestrun
