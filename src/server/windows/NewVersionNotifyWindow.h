#pragma once

#include "server/windows/NoticeWindowBase.h"

namespace kestrun {

/// Opened with a `NewVersionNotice` it leads to that version's download page. Opened with nothing it hands out the
/// award of the running version.
class NewVersionNotifyWindow final : public NoticeWindowBase {
public:
    /// The running version without its dots: 1.2.3 gives 123.
    static int GetVerNotDot();

    void Bind(Binder& layout) override;
    void OnOpen() override;
    void OnOpenWith(const ObjectArray& args) override;

private:
    void ShowVersion(int version, bool offersAward);
    void OnUpdateClickCB();
    void OnAwardClickCB();

    Ref<Node> objUpdateBT;
    std::string strURL;
};

} // namespace kestrun
