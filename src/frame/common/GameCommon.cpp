/*
 * Gives each quality its colours, letter and name, orders heroes, builds image paths and asks
 * whether a feature is unlocked. The quality texts and colours come from one table through
 * `FindQuality`, and each caller decides for itself what an unknown quality yields. Hero sorting
 * walks through three criteria and lets the hero id settle what is still equal.
 */
#include "frame/common/GameCommon.h"

#include "frame/LanguageMgr.h"
#include "heroes/HeroInfo.h"
#include "skills/pieces/BdUnlockMgr.h"
#include "tables/keys/systemId.h"

#include <array>

namespace kestrun {
namespace {

struct QualityLook {
    const char* nameColour;
    /// Null for a text that stays plain.
    const char* tagColour;
    const char* letter;
    int textId;
};

// The position is the quality minus 1, so rows must stay in order: quality 1 is the "D" row and
// quality 6 the "SS" row.
constexpr std::array<QualityLook, 6> qualities{{
    {"#ffffff", "#FFFFFFFF", "D", 1351},
    {"#4eff41", "#49F33DFF", "C", 1352},
    {"#51bbff", "#6EC6FFFF", "B", 1353},
    {"#fd59ff", "#F781FFFF", "A", 1354},
    {"#ffb22a", "#F1A927FF", "S", 1355},
    {"#ff4436", nullptr, "SS", 1356},
}};

// Null outside 1 to 6, which callers must check before use.
const QualityLook* FindQuality(int quality) {
    return quality >= 1 && quality <= std::ssize(qualities) ? &qualities[quality - 1] : nullptr;
}

// The chosen criterion leads and the other two break its ties. Sorting by quality is the default
// case.
std::array<bool (*)(const HeroInfo&, const HeroInfo&), 3> Criteria(HeroSortType type) {
    switch (type) {
    case HeroSortType::star:
        return {GameCommon::compareStar, GameCommon::compareQuality, GameCommon::compareLevel};
    case HeroSortType::level:
        return {GameCommon::compareLevel, GameCommon::compareQuality, GameCommon::compareStar};
    default:
        return {GameCommon::compareQuality, GameCommon::compareStar, GameCommon::compareLevel};
    }
}

} // namespace

bool GameCommon::sortHero(HeroSortType type, const HeroInfo& a, const HeroInfo& b) {
    // Asking in both directions tells a tie from a difference, and only a tie moves on to the next
    // criterion. By star, two heroes with 3 stars each are decided by quality: if `a` has 2 and
    // `b` has 4, the result is true and `a` goes behind.
    for (const auto isLower : Criteria(type)) {
        if (isLower(a, b) || isLower(b, a))
            return isLower(a, b);
    }
    // Runs the other way from the criteria above: they put higher values first, this puts lower
    // ids first.
    return compareId(a, b);
}

bool GameCommon::compareId(const HeroInfo& a, const HeroInfo& b) {
    return a.heroId >= b.heroId;
}

bool GameCommon::compareLevel(const HeroInfo& a, const HeroInfo& b) {
    return a.level < b.level;
}

bool GameCommon::compareStar(const HeroInfo& a, const HeroInfo& b) {
    return a.star < b.star;
}

bool GameCommon::compareQuality(const HeroInfo& a, const HeroInfo& b) {
    return a.quality < b.quality;
}

std::string GameCommon::getQualityNameColor(int quality) {
    if (const QualityLook* look = FindQuality(quality))
        return look->nameColour;
    // The one quality lookup here that throws; the others fall back to a usable text.
    throw std::out_of_range(fmt::format("there is no quality {}", quality));
}

std::string GameCommon::GetQualityColorString(int quality, std::string_view text) {
    const QualityLook* look = FindQuality(quality);
    // Both an unknown quality and one without a tag colour return the text unchanged.
    return look && look->tagColour ? fmt::format("<color={}>{}</color>", look->tagColour, text) : std::string(text);
}

std::string GameCommon::GetQualitySignStr(int quality) {
    const QualityLook* look = FindQuality(quality);
    // An unknown quality is shown with the letter of the lowest one, "D".
    return (look ? *look : qualities.front()).letter;
}

std::string GameCommon::GetQualityStr(int quality) {
    const QualityLook* look = FindQuality(quality);
    return look ? LanguageMgr::GetValue(look->textId) : "";
}

std::string GameCommon::GetQualitySignImgUrl(std::string_view letter) {
    return fmt::format("Quality/Sign/{}", letter);
}

std::string GameCommon::getNormalQualityBgImgUrl(int quality) {
    // The number is written as given, without consulting the table: 3 ends the path in "_3". The
    // next two paths work alike.
    return fmt::format("Images/common/xlbd_img_1_{}", quality);
}

std::string GameCommon::getBdBgUrlByQuality(int quality) {
    return fmt::format("Images/common/zdbd_img_9_{}", quality);
}

std::string GameCommon::getTeamQualityBgImgUrl(int quality) {
    return fmt::format("Images/common/zdbd_img_1_{}", quality);
}

bool GameCommon::SystemUnLcok(systemIdKey key) {
    // The unlock condition is a text in the system table, which `BdUnlockMgr` evaluates.
    return BdUnlockMgr::Instance().canUnlock(Tables::systemId().Text(key, systemIdType::unLock));
}

} // namespace kestrun
