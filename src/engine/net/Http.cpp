/*
 * Drives one HttpTransfer from a routine, polling once a frame until it ends, and then hands over
 * its response.
 */
#include "engine/net/Http.h"

namespace kestrun {

Routine Http::Send(HttpRequest request, HttpResponse& response) {
    if (Use<Http>().offline) {
        co_await Wait::Frame();
        response = {.status = 0, .body = {}, .error = "there is no network"};
        co_return;
    }
    // Lives in the routine, so stopping that destroys the transfer.
    HttpTransfer transfer(std::move(request));
    do {
        co_await Wait::Frame();
        if (Use<Http>().lockstep)
            transfer.Finish();
    } while (!transfer.Poll());
    response = transfer.Response();
}

} // namespace kestrun
