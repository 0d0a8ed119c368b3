#pragma once

#include "engine/base/OrderedMap.h"
#include "frame/Singleton.h"
#include "shop/offers/UserOpCollection.h"
#include "tables/keys/UserOp.h"

namespace kestrun {

/// Hears what the player does, and lets each pop-up rule decide whether to make an offer. It saves how often each rule
/// has fired today.
class UserOpMgr final : public SingletonBase<UserOpMgr> {
public:
    struct DataBean {
        std::string id;
        int Times = 0;

        void Fields(auto& field) { field("id", id)("Times", Times); }
    };

    void Init() override;
    /// Starts the daily reset; once, at start-up.
    static void InitMgr();

    void UpdateOp(UserOpKey userOpKey);
    /// Sends every rule back to the start of its sequence.
    void ClearUserCollectionData();

    int GetTimes(const std::string& id) const;
    void SetTimes(const std::string& id, int times);
    /// Null if nothing was ever stored for the rule.
    const DataBean* getDataById(const std::string& id) const { return DatasMap.Find(id); }

private:
    std::vector<UserOpCollection> m_OpCollectionLists;
    OrderedMap<std::string, DataBean> DatasMap;
    bool IsInit = false;
};

} // namespace kestrun
