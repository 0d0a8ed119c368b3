/*
 * Draws heroes from weighted pools and keeps the counters behind the pity floors. `init` must run
 * first, to load the saved counters and read the floors from the table. For each draw,
 * `getRandomResultByCardPoolId` counts it, rolls a quality, lets `ApplyFloors` overrule that
 * quality, and then rolls a hero among those of the result. Counters are worked on in a copy and
 * stored once the whole batch has succeeded.
 */
#include "heroes/recruit/DrawCardMgr.h"

#include "engine/app/Random.h"
#include "frame/save/SaveMgr.h"
#include "heroes/config/HeroConfigInfoMgr.h"
#include "tables/keys/cardPool.h"

namespace kestrun {

REGISTER_CLASS(DrawCardMgr);

namespace {

constexpr std::string_view drawDataKey = "draw_card_data";

struct Lot {
    std::string id;
    int weight;
};

std::vector<Lot> ParseLots(std::string_view ids, std::string_view weights) {
    const auto weightTexts = Split(weights, ',');
    std::vector<Lot> lots;
    for (std::string& id : Split(ids, ',')) {
        // Ids and weights pair up by position. An empty weight counts as 0, while a list with
        // fewer weights than ids throws here.
        const std::string& weight = weightTexts.at(lots.size());
        lots.push_back({std::move(id), weight.empty() ? 0 : ParseInt(weight)});
    }
    return lots;
}

int TotalWeight(const std::vector<Lot>& lots) {
    int total = 0;
    for (const Lot& lot : lots)
        total += lot.weight;
    return total;
}

std::string Pick(const std::vector<Lot>& lots) {
    // With weights 70, 25 and 5, a roll of 80 passes the first lot and becomes 10, which is below
    // 25, so the second is picked. A lot of weight 0 is never picked, as no roll is below 0.
    int roll = Random::Range(0, TotalWeight(lots));
    for (const Lot& lot : lots) {
        if (roll < lot.weight)
            return lot.id;
        roll -= lot.weight;
    }
    // Reached when there are no lots or their weights add up to 0.
    return {};
}

} // namespace

int DrawCardMgr::DrawCardData::DrawsSinceReset(std::string_view quality) const {
    const auto reset = std::ranges::find(lastDrawedTimes, quality, &LastDrawedTime::quality);
    // A quality that was never reset counts from the pool's first draw.
    return drawTimes - (reset == lastDrawedTimes.end() ? 0 : reset->times);
}

void DrawCardMgr::DrawCardData::Reset(const std::string& quality) {
    const auto reset = std::ranges::find(lastDrawedTimes, quality, &LastDrawedTime::quality);
    if (reset == lastDrawedTimes.end())
        lastDrawedTimes.push_back({quality, drawTimes});
    else
        reset->times = drawTimes;
}

void DrawCardMgr::init() {
    drawCardDataDic = SaveMgr::GetMap<std::string, DrawCardData>(drawDataKey);
    // `init` may run again; without this the floors would be added on top of the earlier ones.
    floorsCfg.Clear();
    for (const auto& pool : Tables::cardPool().Rows()) {
        for (const auto& floor : pool.Entries(cardPoolType::floors))
            floorsCfg[pool.Name()].Add(floor.at(0), ParseInt(floor.at(1)));
    }
}

std::vector<DrawnHero> DrawCardMgr::getRandomResultByCardPoolId(const std::string& poolId, int times) {
    const auto pool = Tables::cardPool().GetByKey(poolId);
    const Floors* poolFloors = floorsCfg.Find(poolId);
    const DrawCardData* stored = drawCardDataDic.Find(poolId);
    // A copy, so that a call that fails moves no counter.
    DrawCardData data = stored ? *stored : DrawCardData();

    std::vector<DrawnHero> drawn;
    for (int draw = 0; draw < times; ++draw) {
        // Counted before the floors are checked, so the draw in hand is included: with a span of
        // 10, the tenth draw since the reset sees 10 and is decided by the floor.
        ++data.drawTimes;
        std::string grade = randomByWeight(pool.Text(cardPoolType::quality), pool.Text(cardPoolType::qtyWgt));
        if (poolFloors)
            grade = ApplyFloors(*poolFloors, data, grade);
        std::string heroId =
            randomHeroIdByQuality(pool.Text(cardPoolType::cardId), pool.Text(cardPoolType::weight), grade);
        if (heroId.empty())
            throw std::runtime_error("card pool " + poolId + " has no hero of quality " + grade);
        drawn.push_back({.quality = ParseInt(grade), .heroId = std::move(heroId)});
    }
    // Reached only if no draw threw, so the counters of a batch move together or not at all.
    drawCardDataDic[poolId] = std::move(data);
    saveDrawData();
    return drawn;
}

std::string DrawCardMgr::ApplyFloors(const Floors& floors, DrawCardData& data, std::string quality) {
    // The span of the floor that this draw meets; all floors up to that span start again.
    int metSpan = noFloor;
    for (const auto& [floorQuality, span] : floors) {
        // A floor already met blocks later ones of equal or shorter span. Take quality 5 with span
        // 50, listed before quality 4 with span 10: at draw 50 with no reset so far, 5 is due and
        // sets `metSpan` to 50, so 4 cannot overrule it although it is due too.
        if (metSpan < span && data.DrawsSinceReset(floorQuality) >= span)
            quality = floorQuality;
        // Also catches a quality that came up by luck, which restarts its floor just as a forced
        // one does.
        if (quality == floorQuality)
            metSpan = span;
    }
    for (const auto& [floorQuality, span] : floors) {
        // Getting the 5 of that example restarts 4 as well, while getting a 4 leaves the count for
        // 5 running. If no floor was met, `metSpan` is still -1 and nothing restarts.
        if (span <= metSpan)
            data.Reset(floorQuality);
    }
    return quality;
}

OrderedMap<std::string, float> DrawCardMgr::getQualityWeight(std::string_view poolID) const {
    const auto pool = Tables::cardPool().GetByKey(poolID);
    const auto lots = ParseLots(pool.Text(cardPoolType::quality), pool.Text(cardPoolType::qtyWgt));
    const auto total = static_cast<float>(TotalWeight(lots));
    OrderedMap<std::string, float> shares;
    for (const Lot& lot : lots)
        shares.Add(lot.id, static_cast<float>(lot.weight) / total);
    return shares;
}

int DrawCardMgr::getFloorLeftTimes(const std::string& poolId, const std::string& quality) const {
    const Floors* floors = floorsCfg.Find(poolId);
    const int* span = floors ? floors->Find(quality) : nullptr;
    if (!span)
        return noFloor;
    const DrawCardData* data = drawCardDataDic.Find(poolId);
    // With a span of 10 and 9 draws since the reset, 1 is left. A pool that was never drawn from
    // has its full span left.
    return *span - (data ? data->DrawsSinceReset(quality) : 0);
}

std::string DrawCardMgr::randomByWeight(std::string_view ids, std::string_view weights) {
    return Pick(ParseLots(ids, weights));
}

std::string DrawCardMgr::randomHeroIdByQuality(std::string_view ids, std::string_view weights,
                                               std::string_view quality) {
    auto lots = ParseLots(ids, weights);
    // Other qualities are dropped before the roll, so the weights count only against heroes of the
    // same quality. The result is empty if none remains with a weight, which
    // `getRandomResultByCardPoolId` turns into an error.
    std::erase_if(lots,
                  [&](const Lot& lot) { return HeroConfigInfoMgr::Instance().getQualityByHeroId(lot.id) != quality; });
    return Pick(lots);
}

void DrawCardMgr::saveDrawData() const {
    SaveMgr::SetMap(drawDataKey, drawCardDataDic);
}

} // namespace kestrun
