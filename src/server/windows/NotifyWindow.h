#pragma once

#include "server/windows/NoticeWindowBase.h"

namespace kestrun {

/// Shows the `ServerNotice` that it is opened with, which then counts as seen. One with an award is left only by
/// taking it.
class NotifyWindow final : public NoticeWindowBase {
public:
    void Bind(Binder& layout) override;
    void OnOpenWith(const ObjectArray& args) override;

private:
    void OnAwardClickCB();

    std::string award;
};

} // namespace kestrun
