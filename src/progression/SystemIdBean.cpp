/*
 * Answers whether a feature is open, and which level opens it, from the second comma-separated
 * field of its unlock cell. Both methods parse the cell anew through RequiredLevelOf, and a cell
 * without that field counts as unlocked and gives an empty tip.
 */
#include "progression/SystemIdBean.h"

#include "frame/LanguageMgr.h"
#include "frame/profile/PlayerInfoMgr.h"
#include "tables/keys/systemId.h"

namespace kestrun {
namespace {

constexpr int opensAfterLevelText = 1200;

struct RequiredLevel {
    std::string mode, chapter, level;
};

std::optional<RequiredLevel> RequiredLevelOf(systemIdKey key) {
    const auto clause = Tables::systemId().GetContentArr(key, systemIdType::unLock, ',');
    if (clause.size() < 2)
        return std::nullopt;
    // The field joins mode, chapter and level: "L01-2-5" asks for level 5 of chapter 2. With fewer
    // than three parts, at() throws.
    const auto place = Split(clause[1], '-');
    return RequiredLevel{place.at(0), place.at(1), place.at(2)};
}

} // namespace

bool SystemIdBean::SystemIsUnlock() const {
    const auto required = RequiredLevelOf(m_key);
    return !required || PlayerInfoMgr::Instance().checkIsLevelPassed(required->mode, ParseInt(required->chapter),
                                                                     ParseInt(required->level));
}

std::string SystemIdBean::SystemUnlcokTips() const {
    const auto required = RequiredLevelOf(m_key);
    return required ? LanguageMgr::Format(opensAfterLevelText, required->chapter, required->level) : "";
}

} // namespace kestrun
