#pragma once

#include "ui/framework/UIWindowBase.h"

namespace kestrun {

class Image;

/// The curtain that hides a change of scene behind the selected chapter's landscape. It comes and goes at once.
class ChangeSceneWindow final : public UIWindowBase {
public:
    void Bind(Binder& layout) override;
    void OnOpen() override;
    Routine EnterAnim() override;
    Routine PauserAnim() override;

private:
    Ref<Image> imgBG;
};

} // namespace kestrun
