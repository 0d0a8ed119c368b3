#pragma once

#include "engine/app/App.h"
#include "engine/base/Callback.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace kestrun {

/// The built content folder. Files are named by their path below it, with their ending.
class Resources final : public Service {
public:
    /// Uses the content that was built or installed with the running program.
    Resources();
    explicit Resources(std::filesystem::path root) : root(std::move(root)) {}

    static std::filesystem::path DefaultRoot();
    const std::filesystem::path& Root() const { return root; }

    bool Exists(std::string_view file) const;
    std::optional<std::string> TryRead(std::string_view file) const;
    /// Throws if the file is missing.
    std::string Read(std::string_view file) const;
    /// Answers in a later frame, with nothing if the file is missing.
    void ReadAsync(std::string file, Callback<const std::optional<std::string>&> done);
    /// Runs `load` at the start of the next frame: the asynchronous form of any other kind of loading.
    void LoadLater(Callback<> load);
    /// The files below a folder, in alphabetical order.
    std::vector<std::string> List(std::string_view folder) const;

    /// Makes `file` read as `contents`, whatever the folder holds.
    void Put(std::string file, std::string contents) { overrides[std::move(file)] = std::move(contents); }

    void OnPhase(Phase phase) override;

private:
    std::filesystem::path root;
    std::map<std::string, std::string, std::less<>> overrides;
    std::vector<Callback<>> pending;
};

} // namespace kestrun
