#pragma once

#include "engine/base/OrderedMap.h"
#include "heroes/config/LifeSkill.h"

namespace kestrun {

/// The kinds of privilege. Each is applied by the feature that it concerns.
enum class VipEftRewardType {
    None,
    ZhaoMuShuLiang,  ///< Places in the recruitment queue.
    ZhaoMuShiJian,   ///< Recruitment time.
    TongGuanJinBi,   ///< Gold from a fight.
    TongGuanXiBao,   ///< Cells from a fight.
    TongGuanShengWu, ///< Relics from a fight.
    XunLuoXiBao,     ///< Cells from the patrol.
    XunLuoJinBi,     ///< Gold from the patrol.
    TuFaShiJian,     ///< Mission time.
    TuFaJinBi,       ///< Gold from a mission.
    TuFaXiBao,       ///< Cells from a mission.
    TuFaShengWu,     ///< Relics from a mission.
    TuFaShuLiang,    ///< Missions on the board.
    TiLiShangXian,   ///< The stamina cap.
    XiaoHaoYuanBao,  ///< A discount on gem prices.
    TiaoGuangGao,    ///< Videos are skipped.
    MeiRiLvChao,     ///< Daily gems.
    MeiRiJinBi,      ///< Daily gold.
    MeiRiLaBa,       ///< Daily megaphones.
    MeiRiFuHuo,      ///< Daily revives.
    WuQiJia,         ///< Pages of the weapon rack.
    KuaiSuXunLuo,    ///< Quick patrols a day.
    HeiShiShuaXin,
    ZiDong,
    GaoJiZiDong,
    LiXianShangXian = 27,
    SanBeiLingQu, ///< Tripled rewards a day.
};

enum class VipCardType { None, Normal, Super, Super_new };

/// The privileges of one VIP level or month card, summed by kind. It is a value.
class vipEftAddition {
public:
    struct AddBean {
        float addFixed = 0;
        /// 0.1 is 10 %.
        float addRate = 0;
    };

    vipEftAddition() = default;
    /// That level's own rows, without those of the levels below.
    explicit vipEftAddition(int vipLevel);
    explicit vipEftAddition(VipCardType card);

    /// Zeros for a kind that is not there, which counts as contained from then on.
    AddBean GettAddBean(VipEftRewardType type) { return m_Dic[type]; }
    bool ContainsAddition(VipEftRewardType type) const { return m_Dic.Contains(type); }
    /// Leaves `VipEftTypes` as it is.
    void Add(const vipEftAddition& other);

    /// In the order of the rows, repeats included.
    std::vector<VipEftRewardType> VipEftTypes;

private:
    void AddEffect(std::string_view effect);

    OrderedMap<VipEftRewardType, AddBean> m_Dic;
};

/// A privilege in the form in which heroes' bonuses are summed.
class vipEftAddBeanSkill final : public SkillBase {
public:
    explicit vipEftAddBeanSkill(vipEftAddition::AddBean bean);

    void init(std::string_view) override {}
    void add(const SkillBase& other) override;
};

} // namespace kestrun
