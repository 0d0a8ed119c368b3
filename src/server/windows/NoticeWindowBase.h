#pragma once

#include "ui/framework/UIWindowBase.h"

namespace kestrun {

class MaterialItem;
class ScrollView;
class Text;
struct MaterialNumModel;

/// What the two notice windows share: a scrolling text above a list of awards. They stay visible under other windows.
class NoticeWindowBase : public UIWindowBase {
public:
    void Bind(Binder& layout) override;
    Routine PauserAnim() override;

protected:
    /// A `content` that is the "@name" of one of the game's own texts shows that text.
    /// An award entry that cannot be read is logged and left out, here and in `Grants`.
    void ShowNotice(const std::string& content, std::string_view award);
    /// The award without its hero cards, which a notice cannot grant.
    static std::vector<MaterialNumModel> Grants(std::string_view award);
    /// Covers the tap beside the panel too.
    void SetClosable(bool closable);

    Ref<Node> objAwardBT;

private:
    Ref<Text> txtContent;
    Ref<ScrollView> scrollRect;
    Ref<Node> objCloseBT;
    Ref<Node> outside;
    Ref<Node> awards;
    Ref<MaterialItem> objAwardPrefab;
};

} // namespace kestrun
