/*
 * Stands between the features and the store of materials. Grants are routed by the kind of
 * material to heroes, task preferences or the store. Each spend ends in the DelNum that takes an
 * id and a 64-bit count, which changes the store first and then tells the bar, the red dots and
 * the tasks. The checks turn names into keys and leave the comparison to the store.
 */
#include "items/MaterialsMgr.h"

#include "frame/events/GlobalEvent.h"
#include "frame/save/SaveMgr.h"
#include "heroes/HeroDataMgr.h"
#include "heroes/config/HeroConfigInfoMgr.h"
#include "items/ItemManager.h"
#include "items/ItemPlayType.h"
#include "items/Stamina.h"
#include "items/windows/NotEnoughResTipWindow.h"
#include "progression/reddots/RedDotMgr.h"
#include "progression/tasks/TaskMgr.h"
#include "server/analytics/OVKProManager.h"
#include "tables/MaterialsType.h"
#include "tables/keys/materials.h"
#include "tables/keys/redDotConfig.h"
#include "ui/framework/UIManager.h"

#include <algorithm>

namespace kestrun {
namespace {

bool IsHeroCard(materialsKey key) {
    return ParseMaterialsType(Tables::materials().Text(key, materialsType::materialType)) == MaterialsType::role;
}

/// The tasks keep these as preferences named after the material.
bool IsTaskPoint(materialsKey key) {
    return key == materialsKey::mtl014 || key == materialsKey::mtl015;
}

// Each copy is added by its own call, while the quality is looked up once for all. A count of 0 or
// less adds nobody.
void AddHeroes(const std::string& heroId, int count) {
    const int quality = ParseInt(HeroConfigInfoMgr::Instance().getQualityByHeroId(heroId));
    for (int copy = 0; copy < count; ++copy)
        HeroDataMgr::Instance().addHero(heroId, quality, 1, 1);
}

// Must follow every change of the store, grant or spend, as either can alter what the player can
// afford.
void RecountAffordableUpgrades() {
    RedDotMgr::Instance().UpdateRedPoint(redDotConfigKey::Root_Evolve_Upgrade);
}

} // namespace

std::int64_t MaterialsMgr::GetNum(materialsKey key) {
    return GetNum(NameOf(key));
}

std::int64_t MaterialsMgr::GetNum(const std::string& id) {
    return ItemManager::Instance().getItemNum(id);
}

void MaterialsMgr::AddNum(materialsKey key, int add) {
    // The material's name serves as hero id, preference name or store id, depending on the branch
    // taken.
    const std::string& id = NameOf(key);
    if (IsHeroCard(key)) {
        AddHeroes(id, add);
    } else if (IsTaskPoint(key)) {
        SaveMgr::SetInt(id, SaveMgr::GetInt(id) + add);
    } else {
        ItemManager::Instance().addItem(id, add);
        RecountAffordableUpgrades();
        OVKProManager::Instance().SetUserProperty("add_" + id, add, OVK_User_PropertySetType::Add);
    }
}

void MaterialsMgr::AddNum(std::string_view materialList) {
    for (const MaterialNumModel& amount : ParseMaterialList(materialList))
        AddNum(amount);
}

void MaterialsMgr::DelNum(const std::string& id, std::int64_t num) {
    const auto key = ParseKey<materialsKey>(id);
    if (key == materialsKey::matLife)
        Stamina::BeforeSpend();
    // Read after BeforeSpend, so that anything this does to the stamina is not reported as part of
    // the spend.
    const std::int64_t before = GetNum(id);
    // On a shortage the event, the red dots and the tasks are all skipped; for stamina,
    // BeforeSpend has already run.
    if (!ItemManager::Instance().consumeItem(id, num))
        return;
    if (key == materialsKey::matLife)
        Stamina::OnSpent();
    // The amount is read again for the event: spending 30 of 100 reports 100 and 70.
    GlobalEvent::DispatchEvent(EMCommonEvent::MaterialChange, {key, before, GetNum(id), ItemPlayType::Default});
    RecountAffordableUpgrades();
    TaskMgr::Instance().triggerTask(TaskIdStaticStr::ConsumeMaterial, {id, std::to_string(num)});
}

void MaterialsMgr::DelNum(materialsKey key, int num) {
    DelNum(NameOf(key), num);
}

void MaterialsMgr::DelNum(std::string_view materialList) {
    for (const auto& [id, count] : ParseLongMaterialList(materialList)) {
        // Checked right before each spend and not once for the list, since an earlier entry may
        // have used the same material: with 5 held, "mtl006,3;mtl006,3" spends 3 and stops. A
        // material never held stops the list even at a count of 0.
        if (!ItemManager::Instance().checkIsEnough(id, count, false))
            return;
        DelNum(id, count);
    }
}

bool MaterialsMgr::DelNum(const MaterialCounts& counts) {
    for (const auto& [id, count] : counts) {
        // The integer count selects the check that opens the shortage window and lets 0 pass.
        if (!EnoughNum(id, count))
            return false;
        DelNum(id, count);
    }
    return true;
}

bool MaterialsMgr::EnoughNum(materialsKey key, int count, bool showNotenoughWindow) {
    // The count of 0 is settled before the store is asked, because the store refuses a material
    // that was never held.
    return count == 0 || ItemManager::Instance().checkIsEnough(NameOf(key), count, showNotenoughWindow);
}

// Overloads differ by the second argument: an integer means one id with its count, a bool means a
// whole list.
bool MaterialsMgr::EnoughNum(std::string_view id, int count) {
    return EnoughNum(ParseKey<materialsKey>(id), count, true);
}

bool MaterialsMgr::EnoughNum(std::string_view materialList, bool isShowJump) {
    // Stops at the first failure, so at most one window opens. Entries are compared one by one,
    // without adding up repeated materials.
    return std::ranges::all_of(ParseMaterialList(materialList),
                               [=](const MaterialNumModel& cost) { return EnoughNum(cost.Key, cost.Num, isShowJump); });
}

bool MaterialsMgr::EnoughNum(const MaterialCounts& counts, bool isShowJump) {
    return std::ranges::all_of(counts, [=](const auto& cost) {
        return EnoughNum(ParseKey<materialsKey>(cost.first), cost.second, isShowJump);
    });
}

void MaterialsMgr::ShowNotenoughTipsWindow(materialsKey key) {
    UIManager::OpenUIWindow<NotEnoughResTipWindow>({key});
}

std::int64_t MaterialsMgr::GetGameCash() {
    return GetNum(materialsKey::matCash);
}

std::int64_t MaterialsMgr::GetGameCoin() {
    return GetNum(materialsKey::matCoin);
}

bool MaterialsMgr::EnoughGameCash(int count) {
    // Asks the store directly, so no window opens and, unlike EnoughNum, a count of 0 fails if
    // cash was never held.
    return ItemManager::Instance().checkIsEnough(NameOf(materialsKey::matCash), count, false);
}

bool MaterialsMgr::EnoughGameCoin(int count) {
    return ItemManager::Instance().checkIsEnough(NameOf(materialsKey::matCoin), count, false);
}

// A shortage spends nothing and is not reported back, so a caller who needs to know must check
// EnoughGameCash first.
void MaterialsMgr::DelGameCash(int count) {
    DelNum(materialsKey::matCash, count);
}

void MaterialsMgr::DelGameCoin(int count) {
    DelNum(materialsKey::matCoin, count);
}

} // namespace kestrun
