#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kestrun {

/// The maker's announcement of a version, with the award for running it.
struct NewVersionNotice {
    /// Nothing for a file that is broken, lacks a member or is meant for another channel.
    static std::optional<NewVersionNotice> Parse(std::string_view file);

    /// With its dots removed.
    int version = 0;
    /// How often a day the window may show by itself.
    int tipCount = 0;
    int intervalMinutes = 0;
    std::string content;
    /// Entries of "material-count" separated by ";".
    std::string award;
    bool compulsory = false;
    std::string downloadPage;
};

/// A message from the maker that is shown once, and may carry an award.
struct ServerNotice {
    /// Nothing for a file that is broken, lacks a member or is meant for another channel.
    static std::optional<ServerNotice> Parse(std::string_view file);

    bool WasShown() const;
    void MarkShown() const;

    /// Any text that names the notice.
    std::string version;
    std::string content;
    std::string award;
};

/// What the store keeps of a version's notice, until the player runs that version and takes its award.
class VersionAward {
public:
    explicit VersionAward(int version) : version(std::to_string(version)) {}

    /// Makes this the version whose award is offered.
    void Keep(const NewVersionNotice& notice) const;
    void MarkUntaken() const;
    void MarkTaken() const;
    /// It is the last announced version, and its award has not been taken.
    bool IsOffered() const;

    std::string Content() const;
    std::string Award() const;

private:
    std::string version;
};

} // namespace kestrun
