#pragma once

#include "ui/framework/UIWindowBase.h"

namespace kestrun {

class Text;
class Widget;
enum class materialsKey;

/// A note below a tapped cell: the name and description of a material or skill piece, and where to get it.
class MaterialsInfoWindow final : public UIWindowBase {
public:
    void Bind(Binder& layout) override;
    Routine EnterAnim() override;
    void SetInfo(materialsKey key, Ref<Node> anchor);
    /// Takes a skill piece's id too.
    void SetInfo(const std::string& id, Ref<Node> anchor);

private:
    void ShowNote(std::string name, std::string description, const Node& anchor);

    Ref<Widget> m_InfoBg;
    Ref<Text> m_NameText;
    Ref<Text> m_DescribeText;
    Ref<Text> m_JumpText;
    Ref<Node> sources;
    Ref<Node> jumpButton;
    materialsKey m_Key{};
};

} // namespace kestrun
