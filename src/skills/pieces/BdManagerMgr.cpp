/*
 * Keeps, for each page, how far the player has moved every piece's weight, and derives weights,
 * shares and prices from that. Lookups go through `RecordOf` and `Held`, which read a page from
 * the save once and then serve it from `bdRateMap`. `updateBdLevel` and `resetPage` change that
 * cached page, announce the change, and then write the whole page back.
 */
#include "skills/pieces/BdManagerMgr.h"

#include "engine/app/Log.h"
#include "frame/events/GlobalEvent.h"
#include "frame/save/SaveMgr.h"
#include "progression/tasks/TaskMgr.h"
#include "shop/vip/VipMgr.h"
#include "skills/pieces/BdUnlockMgr.h"
#include "tables/keys/bdManage.h"

namespace kestrun {

REGISTER_CLASS(BdManagerMgr);

namespace {

constexpr std::string_view usedPageKey = "BdManager_UsedPage_";
/// For the changes beyond the table's ranges.
constexpr int topPrice = 500;

std::string PageKey(int page) {
    return "BdManager_RateData_" + std::to_string(page);
}

int Setting(bdManageType column) {
    return Tables::bdManage().Int(bdManageKey::A1, column);
}

} // namespace

void BdManagerMgr::Init() {
    curUsedPage = SaveMgr::GetInt(usedPageKey);
    // Pages cached from an earlier save would otherwise hide those of the one now loaded.
    bdRateMap.clear();
}

int BdManagerMgr::getMaxPage() const {
    return Setting(bdManageType::pageNum);
}

bool BdManagerMgr::isUnlock(int page) const {
    // The bonus is the highest open page: a value of 2 opens page 2 but not page 3.
    return VipMgr::Instance().Addition().GettAddBean(VipEftRewardType::WuQiJia).addFixed >= static_cast<float>(page);
}

void BdManagerMgr::changCurUsePage(int page) {
    curUsedPage = page;
    SaveMgr::SetInt(usedPageKey, page);
}

int BdManagerMgr::getUpdateLevel(const std::string& bdId, int page) const {
    return RecordOf(bdId, page).level;
}

int BdManagerMgr::getUpdateTimes(const std::string& bdId, int page) const {
    return RecordOf(bdId, page).times;
}

bool BdManagerMgr::isMaxLevel(const std::string& bdId, int page) const {
    // The level is signed, so with a limit of 5 both -5 and 5 are the end.
    return std::abs(getUpdateLevel(bdId, page)) >= Setting(bdManageType::manageLv);
}

int BdManagerMgr::getCurWeightByBdIdAndPage(const std::string& bdId, int page) const {
    // Linear in the level: a base of 100 and a step of 10 give 80 at level -2.
    return Setting(bdManageType::baseWeight) + Setting(bdManageType::manageWeight) * getUpdateLevel(bdId, page);
}

int BdManagerMgr::getTotalRate(int page) const {
    int total = 0;
    for (const std::string& piece : BdUnlockMgr::Instance().getUnlockBds())
        total += getCurWeightByBdIdAndPage(piece, page);
    return total;
}

// If the unlocked pieces weigh 80, 100 and 100, the first has 80 / 280, about 0.29. The total is
// the divisor, so there must be an unlocked piece with weight.
float BdManagerMgr::getRateByBdIdAndPage(const std::string& bdId, int page) const {
    return static_cast<float>(getCurWeightByBdIdAndPage(bdId, page)) / static_cast<float>(getTotalRate(page));
}

int BdManagerMgr::getCostByTimes(const std::string& bd, int page) const {
    return getCostByTimes(getUpdateTimes(bd, page));
}

int BdManagerMgr::getCostByTimes(int times) const {
    for (const auto& entry : Tables::bdManage().Entries(bdManageKey::A1, bdManageType::consume)) {
        const auto range = Split(entry.at(0), '-');
        // Both ends of a range belong to it, and the first match wins. `times` counts the changes
        // already made, so a range "0-4" prices the first five.
        if (ParseInt(range.at(0)) <= times && times <= ParseInt(range.at(1)))
            return ParseInt(entry.at(1));
    }
    return topPrice;
}

void BdManagerMgr::updateBdLevel(const std::string& bdId, int page, int changeLv) {
    // Creates a neutral record for a piece not touched before. Neither the page's lock nor the
    // level's limit is tested here, so the caller must check `isUnlock` and `isMaxLevel`.
    BdRateData& record = Load(page)[bdId];
    record.level += changeLv;
    // Counts steps in both directions, so lowering a weight raises the next price as well.
    ++record.times;
    // The cached record is already changed, so listeners that ask for weights now get the new
    // ones.
    GlobalEvent::DispatchEvent(EMBdManagerChange::changeLevel);
    TaskMgr::Instance().triggerTask(TaskIdStaticStr::BdManage, {bdId, getRateByBdIdAndPage(bdId, page)});
    save(page);
}

bool BdManagerMgr::canReset(int page) const {
    const Page* records = Held(page);
    // Only levels count: a piece moved up and down again is back at 0, though its `times` is 2.
    return records && std::ranges::any_of(*records, [](const auto& record) { return record.second.level != 0; });
}

void BdManagerMgr::resetPage(int page) {
    Page* records = Held(page);
    if (!records)
        return;
    // Drops `times` along with the levels, so prices start again from the lowest count. The empty
    // page stays in the map, where `save` needs to find it.
    records->Clear();
    GlobalEvent::DispatchEvent(EMBdManagerChange::changeLevel);
    save(page);
}

BdManagerMgr::Page* BdManagerMgr::Held(int page) const {
    // A page once loaded stays available without asking VIP again, until `Init` clears the map.
    return bdRateMap.contains(page) || isUnlock(page) ? &Load(page) : nullptr;
}

BdManagerMgr::Page& BdManagerMgr::Load(int page) const {
    if (!bdRateMap.contains(page))
        bdRateMap.emplace(page, SaveMgr::GetMap<std::string, BdRateData>(PageKey(page)));
    return bdRateMap.at(page);
}

// A locked page or an untouched piece yields zeros, which means the neutral weight.
BdRateData BdManagerMgr::RecordOf(const std::string& bdId, int page) const {
    const Page* records = Held(page);
    const BdRateData* record = records ? records->Find(bdId) : nullptr;
    return record ? *record : BdRateData();
}

void BdManagerMgr::save(int page) const {
    // `at` throws for a page that has not been loaded, so `Load` or `Held` must come first.
    SaveMgr::SetMap(PageKey(page), bdRateMap.at(page));
    Log::Info("jsonStr: {}", SaveMgr::GetString(PageKey(page)));
}

} // namespace kestrun
