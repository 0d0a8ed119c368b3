#include "fight/map/MapItem.h"

#include "engine/app/Random.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Binder.h"
#include "frame/ObjectPoolMgr.h"
#include "tables/keys/commonCfg.h"

namespace kestrun {

namespace {

/// How much of a ground picture one tile shows, each way.
constexpr float pixelsPerTile = 160;

/// Where a tile's part begins and ends along one axis of a picture. `place` is the tile's middle, in tiles.
std::pair<float, float> PartAlong(float pixels, float place) {
    const int count = std::max(1, RoundToInt(pixels / pixelsPerTile));
    // Tiles stand on whole numbers, or on halves in a layout of even breadth; neither must be near a rounding edge.
    const int index = FloorToInt(place + 0.25f) + count / 2;
    const auto wrapped = static_cast<float>((index % count + count) % count);
    return {wrapped / static_cast<float>(count), (wrapped + 1) / static_cast<float>(count)};
}

} // namespace

REGISTER_CLASS(MapItem);

void MapItem::Bind(Binder& layout) {
    layout.Field(".", mapBg);
}

void MapItem::initBgItem(int x, int y, Picture picture, std::string_view mirrorType) {
    mapBg->picture = picture;
    const Vec2 place = GetNode().Position();
    const auto [left, right] = PartAlong(picture.Size().x, place.x / mapBg->size.x);
    const auto [bottom, top] = PartAlong(picture.Size().y, place.y / mapBg->size.y);
    mapBg->part = Rect{{left, bottom}, {right, top}};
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
