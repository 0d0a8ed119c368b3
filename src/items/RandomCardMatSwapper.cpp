#include "heroes/recruit/DrawCardMgr.h"
#include "items/BaseMatSwapper.h"
#include "tables/MaterialsType.h"
#include "tables/keys/materials.h"

namespace kestrun {

/// Opens boxes of random hero cards: one draw each from the box's card pool, counting towards its pity floors.
class RandomCardMatSwapper final : public BaseMatSwapper {
public:
    std::vector<MaterialNumModel> Swap(materialsKey key, int num) override {
        const auto row = Tables::materials().GetByKey(key);
        const std::string& pool = row.Text(materialsType::extraString);
        if (ParseMaterialsType(row.Text(materialsType::materialType)) != MaterialsType::box || pool.empty())
            return {};

        std::vector<MaterialNumModel> cards;
        for (const DrawnHero& hero : DrawCardMgr::Instance().getRandomResultByCardPoolId(pool, num))
            cards.emplace_back(hero.heroId, 1);
        return cards;
    }
};

REGISTER_CLASS(RandomCardMatSwapper);

} // namespace kestrun
