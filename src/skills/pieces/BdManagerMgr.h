#pragma once

#include "engine/base/OrderedMap.h"
#include "frame/Singleton.h"

#include <map>

namespace kestrun {

enum class EMBdManagerChange {
    /// A weight changed or a page was reset. No arguments.
    changeLevel,
    /// A page's tab was tapped: its number.
    changePage,
};

/// What the player has done to one skill piece on one page.
struct BdRateData {
    /// Steps above or below the neutral weight.
    int level = 0;
    /// Paid changes since the page was reset; they set the price of the next.
    int times = 0;

    void Fields(auto& field) { field("level", level)("times", times); }
};

/// The weights with which a fight's level-up offers each skill piece. The player tunes them on numbered pages, the
/// weapon racks, of which VIP opens more and one is in use. Every change is saved at once.
class BdManagerMgr final : public SingletonBase<BdManagerMgr> {
public:
    void Init() override;

    int getMaxPage() const;
    bool isUnlock(int page) const;
    int getCurUsedPage() const { return curUsedPage; }
    void changCurUsePage(int page);

    int getUpdateLevel(const std::string& bdId, int page) const;
    int getUpdateTimes(const std::string& bdId, int page) const;
    /// At either end of the range.
    bool isMaxLevel(const std::string& bdId, int page) const;
    int getCurWeightByBdIdAndPage(const std::string& bdId, int page) const;
    /// The weights of all unlocked pieces together.
    int getTotalRate(int page) const;
    /// The piece's share of that total.
    float getRateByBdIdAndPage(const std::string& bdId, int page) const;

    /// The gold for the next change.
    int getCostByTimes(const std::string& bd, int page) const;
    int getCostByTimes(int times) const;
    /// The caller has taken the gold.
    void updateBdLevel(const std::string& bdId, int page, int changeLv);

    bool canReset(int page) const;
    void resetPage(int page);

private:
    using Page = OrderedMap<std::string, BdRateData>;

    /// Null for a page that is not available.
    Page* Held(int page) const;
    Page& Load(int page) const;
    BdRateData RecordOf(const std::string& bdId, int page) const;
    void save(int page) const;

    int curUsedPage = 0;
    /// Each page is read on first use, since VIP may open it at any time.
    mutable std::map<int, Page> bdRateMap;
};

} // namespace kestrun
