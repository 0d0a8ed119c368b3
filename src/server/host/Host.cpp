#include "server/host/Host.h"

#include "engine/app/Failures.h"
#include "server/host/PlatfromAPI.h"

namespace kestrun {

void Host::OnPhase(Phase phase) {
    if (phase != Phase::Receive)
        return;
    for (const auto& sent : std::exchange(outbox, {}))
        Guarded([&sent] { PlatfromAPI::Instance().Receive(sent.first, sent.second); });
}

} // namespace kestrun
