#pragma once

#include "engine/app/App.h"
#include "engine/json/Json.h"

namespace kestrun {

/// What the game runs inside: the side that has the videos, the wallets, the analytics and the vibration motor. The
/// game calls its methods by name, through PlatfromAPI alone, and it answers with named messages. An app may have none.
class Host : public Service {
public:
    using Arguments = std::vector<Json>;

    static constexpr std::string_view videoMessage = "OnShowAdCallback";
    static constexpr std::string_view weChatMessage = "OnWeiPayCallbeck";
    static constexpr std::string_view alipayMessage = "OnAliPayCallbeck";

    /// Gives null for a method without a result, and throws for one that it does not have.
    virtual Json Call(std::string_view method, const Arguments& arguments = {}) = 0;
    virtual bool IsNetworkReachable() const = 0;

    /// The message arrives at the start of the next frame, never inside a call.
    void Send(std::string_view message, std::string text) { outbox.emplace_back(message, std::move(text)); }
    void OnPhase(Phase phase) override;

private:
    std::vector<std::pair<std::string, std::string>> outbox;
};

} // namespace kestrun
