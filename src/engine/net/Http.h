#pragma once

#include "engine/base/Callback.h"
#include "engine/net/HttpTransfer.h"
#include "engine/routines/Routine.h"

namespace kestrun {

/// Runs HTTP requests as routines, side by side and without ever blocking a player's frame.
class Http final : public Service {
public:
    /// Fills `response`, which must outlive the routine, in a later frame. Stopping the routine abandons the request.
    static Routine Send(HttpRequest request, HttpResponse& response);

    /// Makes every reply arrive in the frame after its request, by waiting for it. A run that is faster than real time
    /// needs this to be repeatable.
    bool lockstep = false;
    /// Fails every request without sending it, as on a device that has lost its network.
    bool offline = false;
};

} // namespace kestrun
