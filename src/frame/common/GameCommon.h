#pragma once

#include <string>
#include <string_view>

namespace kestrun {

enum class systemIdKey;
struct HeroInfo;

enum class HeroSortType { quality, star, level };

/// How qualities, from 1 to 6, are shown, and how heroes are ordered.
class GameCommon {
public:
    /// The most heroes that can be fed at once.
    static constexpr int BdUpgradeMaxAddNum = 10;

    GameCommon() = delete;

    /// Whether `a` must come after `b`. It is true for equal heroes, so it suits exchange sorts and not `std::sort`.
    static bool sortHero(HeroSortType type, const HeroInfo& a, const HeroInfo& b);
    // The same by one criterion. Only `compareId`, which goes by the hero kind, is true for equals.
    static bool compareId(const HeroInfo& a, const HeroInfo& b);
    static bool compareLevel(const HeroInfo& a, const HeroInfo& b);
    static bool compareStar(const HeroInfo& a, const HeroInfo& b);
    static bool compareQuality(const HeroInfo& a, const HeroInfo& b);

    /// A "#" value. Throws for an unknown quality.
    static std::string getQualityNameColor(int quality);
    /// The text in the quality's colour tag; the top quality has none.
    static std::string GetQualityColorString(int quality, std::string_view text);
    /// "D" to "SS".
    static std::string GetQualitySignStr(int quality);
    static std::string GetQualityStr(int quality);

    static std::string GetQualitySignImgUrl(std::string_view letter);
    static std::string getNormalQualityBgImgUrl(int quality);
    static std::string getBdBgUrlByQuality(int quality);
    static std::string getTeamQualityBgImgUrl(int quality);

    /// Whether the player has unlocked this feature.
    static bool SystemUnLcok(systemIdKey key);
};

} // namespace kestrun
