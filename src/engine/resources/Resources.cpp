/*
 * Reads content files below a root folder, with contents held in memory taking precedence over the
 * disk. Deferred loads wait in a queue, which the Receive phase empties in order.
 */
#include "engine/resources/Resources.h"

#include "engine/app/Failures.h"
#include "engine/base/Files.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

namespace kestrun {

namespace fs = std::filesystem;

Resources::Resources() : root(DefaultRoot()) {}

fs::path Resources::DefaultRoot() {
    // A program at /opt/demo/bin/game looks for /opt/demo/share/game/content, and falls back to
    // /opt/demo/content.
    const fs::path program = fs::read_symlink("/proc/self/exe");
    const fs::path prefix = program.parent_path().parent_path();
    const fs::path installed = prefix / "share" / program.filename() / "content";
    return fs::is_directory(installed) ? installed : prefix / "content";
}

bool Resources::Exists(std::string_view file) const {
    return overrides.contains(file) || fs::is_regular_file(root / file);
}

std::optional<std::string> Resources::TryRead(std::string_view file) const {
    if (const auto found = overrides.find(file); found != overrides.end())
        return found->second;
    return TryReadFile(root / file);
}

std::string Resources::Read(std::string_view file) const {
    if (auto contents = TryRead(file))
        return std::move(*contents);
    throw std::runtime_error(fmt::format("the resource \"{}\" is missing", file));
}

void Resources::ReadAsync(std::string file, Callback<const std::optional<std::string>&> done) {
    // The file is read when the queue runs, not now, so contents put in its place before then are
    // what the callback gets.
    LoadLater({done.GetOwner(), [this, file = std::move(file), done] { done(TryRead(file)); }});
}

void Resources::LoadLater(Callback<> load) {
    pending.push_back(std::move(load));
}

std::vector<std::string> Resources::List(std::string_view folder) const {
    std::vector<std::string> files;
    std::error_code missing;
    // The error code makes a missing folder give an empty list instead of throwing. Overrides are
    // not listed.
    for (const auto& entry : fs::recursive_directory_iterator(root / folder, missing)) {
        if (entry.is_regular_file())
            files.push_back(entry.path().lexically_relative(root).generic_string());
    }
    std::ranges::sort(files);
    return files;
}

void Resources::OnPhase(Phase phase) {
    if (phase != Phase::Receive)
        return;
    // The queue is taken out first, so a load that queues another neither disturbs this loop nor
    // runs it in the same phase.
    for (const Callback<>& load : std::exchange(pending, {}))
        Guarded(load);
}

} // namespace kestrun
