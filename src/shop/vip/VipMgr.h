#pragma once

#include "frame/Singleton.h"
#include "items/MaterialNumModel.h"
#include "shop/vip/VipEftAddition.h"

namespace kestrun {

class ObjectArray;

/// Turns VIP experience into a level, and sums the privileges of that level and of the running month cards. It keeps
/// the saved record of claimed level rewards, month cards and the bought right to skip videos.
///
///     VipMgr::Instance().Addition().GettAddBean(VipEftRewardType::TiLiShangXian).addFixed
class VipMgr final : public Singleton<VipMgr> {
public:
    /// The days are day keys, and empty for "never".
    struct DataBean {
        /// Levels joined by ",".
        std::string RewardLvs;
        // The first day on which each card is no longer in effect.
        std::string monthCardEndTime_1, monthCardEndTime_2, monthCardEndTime_3;
        // The last claims.
        std::string monthCard_Get_1, monthCard_Get_2, monthCard_Get_3, monthCard_Extra_Get;
        int enableNoVedio = 0;

        static int GetVipExp();
        /// Throws if a card ends on something that is no date.
        void OnAfterDeserialize() const;

        void Fields(auto& field) {
            field("RewardLvs", RewardLvs)("monthCardEndTime_1", monthCardEndTime_1);
            field("monthCardEndTime_2", monthCardEndTime_2)("monthCardEndTime_3", monthCardEndTime_3);
            field("monthCard_Get_1", monthCard_Get_1)("monthCard_Get_2", monthCard_Get_2);
            field("monthCard_Get_3", monthCard_Get_3)("monthCard_Extra_Get", monthCard_Extra_Get);
            field("enableNoVedio", enableNoVedio);
        }
    };

    struct VipLvMsg {
        /// What is missing to the next level.
        float nextLeftExp = 0;
        /// The experience as a share of the next level's total.
        float Pro = 0;
        int nowLv = 1;
        /// 1 at the top level.
        int nextLv = 1;
    };

    void Init() override;
    /// Starts the daily grant of experience; once, at start-up.
    static void InitMgr();

    int VipLv() const { return m_LvMsg.nowLv; }
    int MaxVipLv() const;
    const VipLvMsg& LvMsg() const { return m_LvMsg; }
    /// Rebuilt whenever the level is; until then a card that has run out still counts.
    vipEftAddition& Addition() { return m_Addition; }
    void RefreshVipLv();
    void AddVipPoint(int num);

    void SetLvReward(int lv);
    bool GetLvIsRewarded(int lv) const;

    /// Whether videos are skipped, by purchase or by a privilege.
    bool IsNoVedio();
    bool NoVedioIsBuy() const { return m_VipData.enableNoVedio == 1; }
    void SetNoVedio(bool value);

    bool MonthCardIsEffected(VipCardType card) const;
    bool AnyMonthCardIsEffected() const;
    /// Whether the card was never bought.
    bool MonthCardIsFirst(VipCardType card) const { return GetMonthCardEndDayStr(card).empty(); }
    /// Starts the card today, or extends it if it is running.
    void AddMonthCard(VipCardType card);
    const std::string& GetMonthCardEndDayStr(VipCardType card) const;
    const std::string& GetMonthCardGetDay(VipCardType card) const;
    void SetMonthCardSetDay(VipCardType card, std::string day);

    // The extra daily reward of card holders, which the daily privileges make up.
    std::vector<MaterialNumModel> VipMaterialRewards();
    bool MonthCardExtraGetEnable() const;
    void RefreshMonthCardExtraGetDay();

private:
    void Refresh(const ObjectArray& args);
    void RefreshAddition();
    void Save() const;

    DataBean m_VipData;
    vipEftAddition m_Addition;
    VipLvMsg m_LvMsg;
    bool IsInit = false;
};

} // namespace kestrun
