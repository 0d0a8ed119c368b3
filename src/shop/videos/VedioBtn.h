#pragma once

#include "engine/scene/Component.h"

namespace kestrun {

enum class adConfigKey;

/// Goes on every button that starts a video, and tells analytics each time that it comes into view:
/// `<VideoButton class="VedioBtn" location="ad010"/>`.
class VedioBtn final : public Component {
public:
    void Bind(Binder& layout) override;

    adConfigKey location{};

private:
    void WhenEnabled() override { StartRoutine(ReportShown()); }
    Routine ReportShown();
};

} // namespace kestrun
