#include "fight/map/MapItem.h"

#include "engine/app/Random.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Binder.h"
#include "frame/ObjectPoolMgr.h"
#include "tables/keys/commonCfg.h"

namespace kestrun {

REGISTER_CLASS(MapItem);

void MapItem::Bind(Binder& layout) {
    layout.Field(".", mapBg);
}

void MapItem::initBgItem(int x, int y, Picture picture, std::string_view mirrorType) {
    mapBg->picture = picture;
    mapBg->flipX = (mirrorType == "2" || mirrorType == "4") && x % 2 == 0;
    mapBg->flipY = (mirrorType == "3" || mirrorType == "4") && y % 2 == 0;
}

void MapItem::generateObstacle(std::span<const std::string> obstacles) const {
    if (Random::Value() > Tables::commonCfg().Float(commonCfgKey::A1, commonCfgType::barrier) || obstacles.empty())
        return;
    Node& obstacle = ObjectPoolMgr::Instance().GetObject(obstacles[Random::Index(obstacles.size())]);
    const Vec2 half = mapBg->size / 2;
    const Vec2 within{Random::Range(-half.x, half.x), Random::Range(-half.y, half.y)};
    obstacle.SetPosition(GetNode().Position() + within - obstacle.Get<Sprite>().PictureBounds().Size());
}

} // namespace kestrun
