/*
 * Loads the heroLv table into rows grouped by hero kind and answers lookups on them. The kind
 * lookup is the base of the others here and logs an unknown id, so its callers only pass the null
 * or an empty text on. The static methods do not use these rows: they read the heroResl data by
 * quality and star, or build picture paths from a quality. Other code keeps pointers to the rows,
 * so the lists must not change once Init is done.
 */
#include "heroes/config/HeroConfigInfoMgr.h"

#include "engine/app/Log.h"
#include "heroes/config/HeroResMgr.h"
#include "tables/keys/heroLv.h"
#include "tables/keys/heroResl.h"

namespace kestrun {

REGISTER_CLASS(HeroConfigInfoMgr);

namespace {

// Copies the cells as they are. Lists such as lifeSkill and panelEft stay text and are parsed when
// a total or an effect list is asked for, so a malformed entry shows up only then.
HeroConfigInfo ReadRow(const TableRow<heroLvType>& row) {
    using enum heroLvType;
    HeroConfigInfo config;
    config.heroId = row.Text(heroId);
    config.heroName = row.Int(heroName);
    config.quality = row.Int(quality);
    config.star = row.Int(nowStarLv);
    config.feature = row.Text(feature);
    config.forceId = row.Text(forceId);
    config.initialBd = row.Text(initialBd);
    config.mtlMnt = row.Text(mtlMnt);
    config.lifeSkill = row.Text(lifeSkill);
    config.panelEft = row.Text(panelEft);
    config.teamSkill = row.Text(teamSkill);
    config.starExtra = row.Text(starExtra);
    config.imgUrl = row.Text(imgUrl);
    config.iconUrl = row.Text(iconUrl);
    config.uiUrl = row.Text(uiUrl);
    config.imgUrl2 = row.Text(imgUrl2);
    return config;
}

} // namespace

void HeroConfigInfoMgr::Init() {
    heroInfoDic.clear();
    m_HeroIds.clear();
    for (const auto& row : Tables::heroLv().Rows()) {
        HeroConfigInfo config = ReadRow(row);
        auto& rows = heroInfoDic[config.heroId];
        // An empty list means that this is the kind's first row, so each id is recorded once and
        // in table order. The map itself is sorted by id and could not give that order.
        if (rows.empty())
            m_HeroIds.push_back(config.heroId);
        rows.push_back(std::move(config));
    }
    // Sorting waits until all rows are in, because the rows of a kind may be spread over the
    // table. Callers rely on it when they take front() as the lowest star. The sort is stable, so
    // rows with equal stars keep their table order.
    for (auto& [heroId, rows] : heroInfoDic)
        std::ranges::stable_sort(rows, {}, &HeroConfigInfo::star);
}

const HeroConfigInfo* HeroConfigInfoMgr::getHeroInfoByHeroIdAndQualityAndStar(std::string_view heroId, int quality,
                                                                              int star) const {
    const auto* rows = getHeroConfigInfosByHeroId(heroId);
    // The kind lookup has already logged this case, so nothing is logged a second time.
    if (!rows)
        return nullptr;
    for (const HeroConfigInfo& row : *rows) {
        if (row.quality == quality && row.star == star)
            return &row;
    }
    Log::Error("不存在id为{},品质为{}，星级为{}的替身", heroId, quality, star);
    return nullptr;
}

const std::vector<HeroConfigInfo>* HeroConfigInfoMgr::getHeroConfigInfosByHeroId(std::string_view heroId) const {
    if (const auto found = heroInfoDic.find(heroId); found != heroInfoDic.end())
        return &found->second;
    Log::Error("不存在id为{}的替身", heroId);
    return nullptr;
}

std::string HeroConfigInfoMgr::getQualityByHeroId(std::string_view heroId) const {
    const auto* rows = getHeroConfigInfosByHeroId(heroId);
    // The quality is that of the kind's lowest star.
    return rows ? std::to_string(rows->front().quality) : std::string();
}

std::string HeroConfigInfoMgr::getHeroNameByHeroId(std::string_view heroId) const {
    const auto* rows = getHeroConfigInfosByHeroId(heroId);
    return rows ? rows->front().HeroNameString() : std::string();
}

const HeroRes* HeroConfigInfoMgr::GetHeroRes(int quality, int star) {
    // Goes through HeroResMgr, which reports a missing grade as null.
    return HeroResMgr::Instance().GetHeroResInQualityAndStar(quality, star);
}

float HeroConfigInfoMgr::getPatrolTriggerRateByQualityAndStar(int quality, int star) {
    // Reads the table directly, by a row key such as "A_3_2" for quality 3 and star 2.
    return Tables::heroResl().Float(GradeKey(quality, star), heroReslType::probability);
}

const std::string& HeroConfigInfoMgr::GetQuilityImgPathMax(int quality, int star) {
    return Tables::heroResl().Text(GradeKey(quality, star), heroReslType::imgUrl2);
}

const std::string& HeroConfigInfoMgr::GetGetQuilityImgPathMin(int quality, int star) {
    return Tables::heroResl().Text(GradeKey(quality, star), heroReslType::imgUrl1);
}

std::string HeroConfigInfoMgr::GetQualityTabPath(int quality) {
    return fmt::format("Quality/CardTab/choose_img_{}", quality);
}

std::string HeroConfigInfoMgr::GetQualityBigSign(std::string_view quality) {
    // Takes the quality as text and puts it into the path unchanged, unlike the two numeric
    // variants beside it.
    return fmt::format("Quality/BigSign/choose_quality_{}", quality);
}

std::string HeroConfigInfoMgr::GetBoxCardBgPath(int quality) {
    return fmt::format("Quality/Card3/{}", quality);
}

} // namespace kestrun
