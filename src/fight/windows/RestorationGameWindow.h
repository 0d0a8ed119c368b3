#pragma once

#include "ui/framework/UIWindowBase.h"

namespace kestrun {

/// Offers to continue an interrupted fight. The main page opens it; closing it drops that fight for good.
class RestorationGameWindow final : public UIWindowBase {
public:
    /// Not if a damaged save has lost the fight's level or its team.
    static bool HasFightToOffer();

    void Bind(Binder& layout) override;
    void OnClickClose() override;

private:
    void OnContinueClickCB();
};

} // namespace kestrun
