#pragma once

#include "engine/app/Log.h"
#include "engine/scene/Templates.h"

namespace kestrun {

/// Makes parts of a window that its own layout does not hold.
class UITools {
public:
    UITools() = delete;

    /// Makes the template at this path and names it so. Logs an error and gives nothing if there is no such template.
    static Ref<Node> CreateUiItem(const std::string& gameObjectName, Ref<Node> parent = {}) {
        if (!Use<Templates>().Exists(gameObjectName)) {
            Log::Error("CreateItem error dont find :{}", gameObjectName);
            return {};
        }
        Node& item = Instantiate(gameObjectName, parent);
        item.name = gameObjectName;
        if (parent)
            item.SetScale(1);
        return item;
    }
};

} // namespace kestrun
