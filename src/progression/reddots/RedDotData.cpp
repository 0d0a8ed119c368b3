/*
 * Fills a node's entries from the count source that the table names for it, and looks single
 * entries up.
 */
#include "progression/reddots/RedDotData.h"

#include "engine/base/ClassRegistry.h"
#include "progression/reddots/BaseRDRefresher.h"
#include "tables/keys/redDotConfig.h"

namespace kestrun {

void RedDotData::RefreshData() {
    // Without a class name the entries stay as they are, including those that a caller passed in.
    const std::string& source = Tables::redDotConfig().Text(mType, redDotConfigType::GetDataClassName);
    if (!source.empty())
        mExtDatas = ClassRegistry::Make<BaseRDRefresher>(source)->GetDatas();
}

bool RedDotData::IsLit(const std::string& entry) const {
    const bool* lit = mExtDatas.Find(entry);
    return lit && *lit;
}

} // namespace kestrun
