#pragma once

#include "engine/base/Ref.h"
#include "items/ItemPlayType.h"

#include <cstdint>

namespace kestrun {

class Node;
class ObjectArray;
enum class materialsKey;

/// One change of a held amount.
struct MaterialsEventBean {
    materialsKey key;
    std::int64_t before;
    std::int64_t after;
};

/// The arguments of `EMCommonEvent::MaterialChange`, from a spend or a grant.
struct MaterialChangeArgs : MaterialsEventBean {
    explicit MaterialChangeArgs(const ObjectArray& args);

    ItemPlayType playType;
    /// Where the icons fly from; empty for the default place.
    Ref<Node> fxStartPoint;
};

} // namespace kestrun
