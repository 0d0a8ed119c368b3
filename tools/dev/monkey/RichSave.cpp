/*
 * Makes a save rich in two steps: it first becomes that of a reference player at a random level,
 * then gets currency, copies of heroes and materials on top.
 */
#include "dev/monkey/RichSave.h"

#include "dev/autoplay/ReferenceTeam.h"
#include "frame/startup/GameInit.h"
#include "items/MaterialsMgr.h"
#include "levels/LevelId.h"
#include "tables/MaterialsType.h"
#include "tables/keys/materials.h"

namespace kestrun {
namespace {

constexpr int mostCopies = 6;
constexpr int mostMaterial = 20'000;
constexpr int gems = 200'000;
constexpr int gold = 50'000'000;

} // namespace

void BecomeRich(RandomStream& chance) {
    // From one whole chapter of levels up to all of them; the + 1 is there because Range leaves
    // out its upper end.
    BecomeReferencePlayer(chance.Range(levelsPerChapter, GameInit::Instance().iMaxChapter * levelsPerChapter + 1));
    MaterialsMgr::AddNum(materialsKey::matCash, gems);
    MaterialsMgr::AddNum(materialsKey::matCoin, gold);
    for (const auto& row : Tables::materials().Rows()) {
        const MaterialsType type = ParseMaterialsType(row.Text(materialsType::materialType));
        if (type == MaterialsType::role || type == MaterialsType::material)
            MaterialsMgr::AddNum(row.GetKey(),
                                 chance.Range(1, type == MaterialsType::role ? mostCopies : mostMaterial));
    }
}

} // namespace kestrun
