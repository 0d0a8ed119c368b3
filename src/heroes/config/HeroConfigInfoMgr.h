#pragma once

#include "frame/Singleton.h"
#include "heroes/config/HeroConfigInfo.h"

#include <map>

namespace kestrun {

/// Every hero kind at each of its stars, read once from the heroLv table.
class HeroConfigInfoMgr final : public SingletonBase<HeroConfigInfoMgr> {
public:
    void Init() override;

    /// The kinds, in table order.
    const std::vector<std::string>& HeroIds() const { return m_HeroIds; }
    /// Null, and logged, if there is none.
    const HeroConfigInfo* getHeroInfoByHeroIdAndQualityAndStar(std::string_view heroId, int quality, int star) const;
    /// From the lowest star up. Null, and logged, for an unknown kind.
    const std::vector<HeroConfigInfo>* getHeroConfigInfosByHeroId(std::string_view heroId) const;
    /// In decimal; empty for an unknown kind.
    std::string getQualityByHeroId(std::string_view heroId) const;
    /// Empty for an unknown kind.
    std::string getHeroNameByHeroId(std::string_view heroId) const;

    /// Null if there is none.
    static const HeroRes* GetHeroRes(int quality, int star);
    /// The chance that a hero on patrol finds a mission.
    static float getPatrolTriggerRateByQualityAndStar(int quality, int star);

    /// The frame of a tall card.
    static const std::string& GetQuilityImgPathMax(int quality, int star);
    /// The frame of a square portrait.
    static const std::string& GetGetQuilityImgPathMin(int quality, int star);
    static std::string GetQualityTabPath(int quality);
    static std::string GetQualityBigSign(std::string_view quality);
    static std::string GetBoxCardBgPath(int quality);

private:
    std::map<std::string, std::vector<HeroConfigInfo>, std::less<>> heroInfoDic;
    std::vector<std::string> m_HeroIds;
};

} // namespace kestrun
