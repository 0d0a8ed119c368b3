/*
 * Loads the heroResl table into one list per quality and finds the grade for a quality and star.
 * There are two ways to ask: one returns null for a missing grade, the other builds on it and
 * throws, for callers that cannot go on without one. It also makes the row key that other code
 * uses to read such tables directly.
 */
#include "heroes/config/HeroResMgr.h"

#include "tables/keys/heroResl.h"

#include <fmt/format.h>

namespace kestrun {

REGISTER_CLASS(HeroResMgr);

namespace {

std::optional<HeroResExpend> ReadExpend(const TableRow<heroReslType>& row) {
    // An empty cell means that there is no next star to pay for. Otherwise three numbers are
    // needed: "3,1,2" asks for 2 copies of quality 3 with qualityLv 1.
    const auto copies = row.List(heroReslType::expendCard, ',');
    if (copies.empty())
        return std::nullopt;
    return HeroResExpend{ParseInt(copies.at(0)), ParseInt(copies.at(1)), ParseInt(copies.at(2)),
                         ParseMaterialList(row.Text(heroReslType::expend)).at(0)};
}

} // namespace

std::string GradeKey(int quality, int step) {
    return fmt::format("A_{}_{}", quality, step);
}

void HeroResMgr::Init() {
    _Dics.clear();
    using enum heroReslType;
    for (const auto& row : Tables::heroResl().Rows()) {
        // nowStarLv is read twice, as a number to search by and as text to show. Only the first
        // entry of resolveCard is kept, and at(0) requires that there is one.
        _Dics[row.Int(quality)].push_back({.index = row.Index(),
                                           .quality = row.Int(quality),
                                           .star = row.Int(nowStarLv),
                                           .showLevel = row.Text(nowStarLv),
                                           .maxLevel = row.Int(maxLv),
                                           .maxStar = row.Int(maxStar),
                                           .maxBdLevel = row.Int(bdMaxLv),
                                           .showQy = row.Text(showQy),
                                           .awardValue = row.Float(awardValue),
                                           .heroResExpend = ReadExpend(row),
                                           .resolveMats = ParseMaterialList(row.Text(resolveCard)).at(0)});
    }
}

// The pointer leads into the stored list and holds until Init runs again.
const HeroRes* HeroResMgr::GetHeroResInQualityAndStar(int quality, int star) const {
    const auto rows = _Dics.find(quality);
    if (rows == _Dics.end())
        return nullptr;
    const auto found = std::ranges::find(rows->second, star, &HeroRes::star);
    return found == rows->second.end() ? nullptr : &*found;
}

const HeroRes& HeroResMgr::Require(int quality, int star) const {
    if (const HeroRes* grade = GetHeroResInQualityAndStar(quality, star))
        return *grade;
    // The message carries the row key, such as "A_3_2", so the missing row can be found in the
    // table.
    throw std::out_of_range("table heroResl has no row " + GradeKey(quality, star));
}

} // namespace kestrun
