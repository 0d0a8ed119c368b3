#include "dev/Command.h"

namespace kestrun {

std::vector<const Command*>& Command::All() {
    static std::vector<const Command*> commands;
    return commands;
}

std::filesystem::path BuiltContent() {
    return KESTRUN_BUILT_CONTENT;
}

} // namespace kestrun
