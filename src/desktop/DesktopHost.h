#pragma once

#include "server/host/Host.h"

namespace kestrun {

class HostNotification;
class Node;

/// The desktop's stand-in for a phone. Videos and payments are simulated on screens of its own, above the game and
/// unknown to the game's window manager. Analytics and vibration go to the log and nowhere else.
class DesktopHost final : public Host {
public:
    /// With a real payment server it refuses to pay, so that nothing unpaid is granted.
    explicit DesktopHost(bool simulatesPayments) : simulatesPayments(simulatesPayments) {}

    Json Call(std::string_view method, const Arguments& arguments) override;
    /// Nothing that this host does needs a network.
    bool IsNetworkReachable() const override { return true; }
    void OnPhase(Phase phase) override;

    HostNotification& Notification();

private:
    struct Wallet;

    template <class Screen>
    Screen& Find();
    void StartVideo();
    void EndVideo(bool watched);
    void Pay(const Wallet& wallet, std::string_view order);

    bool simulatesPayments;
    bool videoWanted = false;
    Ref<Node> screens;
};

} // namespace kestrun
