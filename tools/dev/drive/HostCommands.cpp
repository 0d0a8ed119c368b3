// The script commands for the desktop's host.

#include "desktop/Desktop.h"
#include "dev/drive/Driver.h"
#include "dev/drive/Script.h"

namespace kestrun {
namespace {

// `Find` is called for its wait: the code is read only once the notification shows, and without
// one the line fails.
void TypeLoginCode(Script&, const Arguments&) {
    const Driver player;
    player.Find("HostNotification/detail");
    player.Type(Use<Desktop>().LastLoginCode());
}

// Stops those of the present app's desktop; a restart provides a new one.
void StopServers(Script&, const Arguments&) {
    Use<Desktop>().StopLocalServices();
}

const DriveCommands commands{
    {"enter login code", "types the code that the host's notification shows", TypeLoginCode},
    {"stop servers", "no request is answered until the next restart", StopServers},
};

} // namespace
} // namespace kestrun
