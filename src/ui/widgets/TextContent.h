#pragma once

#include "engine/scene/Component.h"

namespace kestrun {

class Text;

/// Keeps a label showing one row of the `Language` table in the current language, for as long as its node lives. The
/// label is the node "txtContent" below it, or else its own: `<Text class="TextContent" iIndex="387"/>`.
class TextContent final : public Component {
public:
    void Bind(Binder& layout) override;
    void GetTxtContent();

private:
    void WhenStarted() override;

    int iIndex = 0;
    Ref<Text> txtContent;
};

} // namespace kestrun
