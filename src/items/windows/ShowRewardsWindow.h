#pragma once

#include "items/MaterialNumModel.h"
#include "ui/framework/UIWindowBase.h"

namespace kestrun {

class MaterialBgItem;
class Text;
class Widget;

/// Previews what a chest or card will give, at the height of the thing that was tapped.
class ShowRewardsWindow final : public UIWindowBase {
public:
    void Bind(Binder& layout) override;
    Routine EnterAnim() override;
    /// `whyEmpty` stands in for an empty list.
    void SetInfo(const std::string& title, const std::vector<MaterialNumModel>& rewards, Ref<Node> anchor,
                 const std::string& whyEmpty = {});

private:
    Ref<Widget> m_InfoBg;
    Ref<Text> m_titleText;
    Ref<MaterialBgItem> cell;
    Ref<Text> emptyNote;
};

} // namespace kestrun
