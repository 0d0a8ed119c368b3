/*
 * Makes an object of each class that is named in five table columns, and tests that it belongs to
 * the family its column calls for.
 */
#include "dev/check/ContentCheck.h"
#include "engine/base/ClassRegistry.h"
#include "items/BaseMatSwapper.h"
#include "progression/reddots/BaseRDRefresher.h"
#include "shop/goods/StoreRewards.h"
#include "ui/jumpers/JumpInfo.h"

#include <fmt/format.h>

namespace kestrun {

namespace {

template <class Base>
void ExpectKind(ContentCheck& check, std::string_view table, std::string_view column) {
    for (const NamedRow& row : RowsOf(LoadedTable(table))) {
        const std::string& name = row.Text(column);
        // An empty name passes before anything is made. Otherwise the cast gives null for an
        // object of another family, which is the fault. The object need only last until the end of
        // this statement.
        check.Expect(name.empty() || dynamic_cast<const Base*>(ClassRegistry::Make<Object>(name).get()), row,
                     fmt::format("{}: {} is a class of the wrong kind", column, name));
    }
}

void CheckClasses(ContentCheck& check) {
    ExpectKind<BaseJumper>(check, "jump", "jumpclass");
    ExpectKind<BaseMatSwapper>(check, "materials", "swapclass");
    ExpectKind<BaseRDRefresher>(check, "redDotConfig", "GetDataClassName");
    ExpectKind<BaseStoreReward>(check, "storeCfg", "rewardClassName");
    ExpectKind<BaseStoreSwapReward>(check, "storeCfg", "swapRewardsClass");
}

const ContentRules rules{CheckClasses};

} // namespace

} // namespace kestrun
