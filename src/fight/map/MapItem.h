#pragma once

#include "engine/render/Picture.h"
#include "engine/scene/Component.h"

#include <span>
#include <string>

namespace kestrun {

class Sprite;

/// One pooled tile of the ground. A picture may span many tiles: it is centred on the world's origin and repeats, and
/// each tile shows the part that lies under it.
class MapItem final : public Component {
public:
    static constexpr std::string_view poolPath = "Map/MapItem";

    void Bind(Binder& layout) override;

    /// The tile must be in its place. `mirrorType` "2" mirrors the even columns, "3" the even rows and "4" both.
    void initBgItem(int x, int y, Picture picture, std::string_view mirrorType);
    /// Sometimes puts one of these templates near the tile, where it stays for the rest of the fight.
    void generateObstacle(std::span<const std::string> obstacles) const;

    Ref<Sprite> mapBg;
};

} // namespace kestrun
