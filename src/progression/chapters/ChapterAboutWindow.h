#pragma once

#include "ui/framework/UIWindowBase.h"

namespace kestrun {

class Image;
class MaterialItem;
class Text;

/// Describes the selected level, and lists what its first pass pays and unlocks.
class ChapterAboutWindow final : public UIWindowBase {
public:
    void Bind(Binder& layout) override;
    void OnOpen() override;

private:
    Ref<Image> imgMap;
    Ref<Text> txtChapter;
    Ref<Text> txtDiff;
    Ref<Node> objProperty;
    Ref<MaterialItem> objItem;
};

} // namespace kestrun
