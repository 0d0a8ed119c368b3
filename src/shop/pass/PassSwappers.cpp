#include "frame/events/GlobalEvent.h"
#include "items/BaseMatSwapper.h"
#include "shop/pass/PassPortMgr.h"
#include "tables/keys/boxpool.h"
#include "tables/keys/materials.h"

namespace kestrun {
namespace {

/// Counts granted pass points as experience; the player gets the points as well.
class PasspotrPointSwapper final : public BaseMatSwapper {
public:
    std::vector<MaterialNumModel> Swap(materialsKey key, int num) override {
        PassPortMgr::Instance().addExp(num);
        GlobalEvent::DispatchEvent(EMPassPort::updatePassPortView);
        return {{key, num}};
    }
};

/// Opens a box of the pass, which always gives all that it holds.
class PassPortBoxSwapper final : public BaseMatSwapper {
public:
    std::vector<MaterialNumModel> Swap(materialsKey key, int num) override {
        const auto box = Tables::boxpool().GetByKey(NameOf(key));
        const std::vector<std::string> quantities = box.List(boxpoolType::quantity, ',');
        std::vector<MaterialNumModel> contents;
        for (const std::string& id : box.List(boxpoolType::mtId, ','))
            contents.emplace_back(id, num * ParseInt(quantities.at(contents.size())));
        return contents;
    }
};

} // namespace

REGISTER_CLASS(PasspotrPointSwapper);
REGISTER_CLASS(PassPortBoxSwapper);

} // namespace kestrun
