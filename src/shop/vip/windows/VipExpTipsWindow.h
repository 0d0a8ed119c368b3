#pragma once

#include "ui/framework/UIWindowBase.h"

namespace kestrun {

class Text;

/// Explains VIP experience, or, when it is opened with a text, shows that instead.
class VipExpTipsWindow final : public UIWindowBase {
public:
    void Bind(Binder& layout) override;
    void OnOpen() override { ShowOwnText(true); }
    void OnOpenWith(const ObjectArray& objs) override;

private:
    void ShowOwnText(bool isOwn);

    Ref<Node> objConst;
    Ref<Text> txtContent;
};

} // namespace kestrun
