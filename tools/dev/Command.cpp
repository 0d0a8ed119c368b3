/*
 * Keeps the commands in a function's static, which exists before the first Command constant
 * registers.
 */
#include "dev/Command.h"

namespace kestrun {

std::vector<const Command*>& Command::All() {
    static std::vector<const Command*> commands;
    return commands;
}

} // namespace kestrun
