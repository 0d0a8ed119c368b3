#pragma once

#include <string>
#include <vector>

namespace kestrun {

struct HeroInfo;

/// One thing that a hero has, or that its next star changes, as a sentence.
struct UpstageDescProperty {
    /// The sentence with today's values, cut after each of them.
    std::vector<std::string> preDesc;
    /// What each of those values becomes.
    std::vector<std::string> endDesc;
    /// The next star brings it; `preDesc` then holds the values that it will have.
    bool isNew = false;
    std::string iconUrl;

    std::string RichText() const;
};

/// One value before and after the next star, as a line of a table.
struct UpstageTipsDesc {
    std::string iconUrl;
    std::string name;
    std::string cur;
    std::string next;
};

/// Words what a hero's next star would change.
class UpstageRows {
public:
    UpstageRows() = delete;

    /// Level cap, patrol yield, life skills and trait, bonuses, team skills. At the top star they tell what the hero
    /// has.
    static std::vector<UpstageDescProperty> Sentences(const HeroInfo& hero);
    static std::vector<UpstageDescProperty> TeamSkills(const HeroInfo& hero);

    // For a hero below its top star.
    /// Level cap and star extras.
    static std::vector<UpstageTipsDesc> getPropertyDesc(const HeroInfo& hero);
    /// Patrol yield, life skills and trait, bonuses.
    static std::vector<UpstageTipsDesc> getSkillDesc(const HeroInfo& hero);
};

} // namespace kestrun
