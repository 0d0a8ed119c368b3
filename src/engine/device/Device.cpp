/*
 * Checks an address before passing it to the virtual ShowInBrowser, so derived devices share the
 * check.
 */
#include "engine/device/Device.h"

#include "engine/app/Log.h"
#include "engine/net/Address.h"

namespace kestrun {

std::string Device::BuiltVersion() {
    return KESTRUN_VERSION;
}

bool Device::OpenAddress(const std::string& address) {
    if (!IsWebAddress(address)) {
        Log::Error("Device:: refused to open an address that is not http or https");
        return false;
    }
    // Stays remembered even if the browser fails.
    lastOpenedAddress = address;
    return ShowInBrowser(address);
}

} // namespace kestrun
