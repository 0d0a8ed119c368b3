/*
 * Unpacks the event by position: material, amount before, amount after, way of showing and, if a
 * fifth argument was sent, the start node.
 */
#include "items/MaterialsEventBean.h"

#include "engine/scene/Node.h"
#include "frame/events/ObjectArray.h"
#include "tables/keys/materials.h"

namespace kestrun {

MaterialChangeArgs::MaterialChangeArgs(const ObjectArray& args)
    : MaterialsEventBean{args.Get<materialsKey>(0), args.Get<std::int64_t>(1), args.Get<std::int64_t>(2)},
      playType(args.Get<ItemPlayType>(3)), fxStartPoint(args.size() > 4 ? args.Get<Ref<Node>>(4) : nullptr) {}

} // namespace kestrun
