/*
 * Keeps the ground laid around a moving camera and places what lies on it: obstacles, borders,
 * crates, opening gems and the arrows to chests. Creation measures a tile, reads the level's map
 * row and lays the first ground, in that order, since the laying needs both. After that,
 * generateMap returns far tiles to the pool and lays new ones only when the camera enters another
 * cell. Tiles are kept by cell, which shows what already lies there; obstacles and crates have
 * their own record of places, which outlasts the tiles.
 */
#include "fight/map/MapMgr.h"

#include "engine/app/Random.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Templates.h"
#include "fight/FightInfo.h"
#include "fight/GameMgr.h"
#include "fight/actors/ActorKongTou.h"
#include "fight/actors/ActorPlayer.h"
#include "fight/camera/CameraMgr.h"
#include "fight/camera/ScreenBoder.h"
#include "fight/map/MapItem.h"
#include "fight/pickups/ExpMgr.h"
#include "fight/pickups/SpecialBoxTipsItem.h"
#include "frame/ObjectPoolMgr.h"
#include "levels/LevelTables.h"
#include "tables/keys/map.h"

namespace kestrun {

namespace {

/// Tiles laid beyond the screen, to the right and above.
constexpr int preStep = 1;
constexpr int backgroundOrder = -9;
constexpr int floorOrder = -8;

constexpr int gemAttempts = 1000;
constexpr float gemAcceptance = 0.2f;
constexpr std::string_view openingGemType = "2";
constexpr float openingGemDepth = 1;

/// How far beyond the screen a chest must be to get an arrow, in units.
constexpr float chestMargin = 1.28f;

// The node's name doubles as its pool key, so a pooled node must keep its name.
void GiveBack(Ref<Node> node) {
    ObjectPoolMgr::Instance().SetObject(node->name, node);
}

Vec2 Scaled(int x, int y, Vec2 size) {
    return Vec2{static_cast<float>(x), static_cast<float>(y)} * size;
}

} // namespace

REGISTER_CLASS(MapMgr);

// Centres a row of num tiles on 0: 4 tiles of size 2 stand at -3, -1, 1 and 3.
float MapMgr::calcMapItemPos(int num, float size, int idx) {
    return (static_cast<float>(idx) - static_cast<float>(num - 1) / 2) * size;
}

void MapMgr::Bind(Binder& layout) {
    layout.Field("bgNode", bgNode);
    layout.Field("mapNode", mapNode);
    layout.Field("limitNode", limitNode);
    layout.Field("boxTipsNode", boxTipsNode);
}

void MapMgr::WhenCreated() {
    InstanceSlot<MapMgr>() = this;
    Node& sample = ObjectPoolMgr::Instance().GetObject(MapItem::poolPath, false);
    vItemSize = sample.Get<Sprite>().size;
    GiveBack(sample);

    horizonMax = CeilToInt(screenSize.x / vItemSize.x);
    potraitMax = CeilToInt(screenSize.y / vItemSize.y);
    // If 3 tiles cover the width, this is (3 + 1) / 2 + 1 = 3 tiles to the left of the camera's
    // cell.
    offsetLx = (horizonMax + 1) / 2 + 1;
    offsetBy = (potraitMax + 1) / 2 + 1;
    initMapData();
    generateMap();
}

void MapMgr::initMapData() {
    const auto row = Tables::map().GetByKey(Tables::level().Text(FightInfo::LevelID(), levelType::lvMap));
    mapItemGenerateType = row.Text(mapType::mapType);
    obstaclePaths = row.List(mapType::roadblockImg);
    const bool closed = mapItemGenerateType == MapGenerteType::Around;
    // A strip that runs up and down ends sideways, hence the crossed pairs.
    endsX = closed || mapItemGenerateType == MapGenerteType::UpDown;
    endsY = closed || mapItemGenerateType == MapGenerteType::LeftRight;

    // The plain has a single layer, so its map picture goes into the background; the other layouts
    // lay a bordered floor over theirs.
    if (mapItemGenerateType == MapGenerteType::None) {
        bgPicture = Picture::Load(row.Text(mapType::mapImg));
        mapBgFlipType = row.Text(mapType::mapGenerate);
    } else if (endsX || endsY) {
        bgPicture = Picture::Load(row.Text(mapType::bgImg));
        mapBgFlipType = row.Text(mapType::bgGenerate);
        mapPicture = Picture::Load(row.Text(mapType::mapImg));
        mapItemFlipType = row.Text(mapType::mapGenerate);
        boarderUrl = row.Text(mapType::boundaryImg);
        const std::vector<std::string> range = row.GetContentArr(mapType::mapRange, ',');
        rangeX = ParseInt(range[0]);
        rangeY = closed ? ParseInt(range.at(1)) : rangeX;
    }
}

void MapMgr::generateMap() {
    const Vec2 camera = CameraMgr::Instance().GetNode().WorldPosition();
    // Arrows depend on the camera's exact position, not its cell, so they come before the early
    // return.
    showSpecialBoxTips(camera);
    const Cell cell{FloorToInt(camera.x / vItemSize.x), FloorToInt(camera.y / vItemSize.y)};
    if (std::exchange(cameraCell, cell) == cell)
        return;

    const Cell low{cell.x - offsetLx, cell.y - offsetBy};
    const Cell high{cell.x + horizonMax + preStep, cell.y + potraitMax + preStep};
    // Laying stops short of high, but hiding still keeps it. With 3 tiles to a width, cell 0 lays
    // columns up to 3 and keeps one at 4, so stepping back from cell 1 does not throw that column
    // away. Hiding first also lets the pool reuse the freed tiles at once.
    hideMap(low, high);
    generatedBg(low, high);
    if (endsX && endsY)
        generateMapItem({0, 0}, {rangeX, rangeY});
    else if (endsX)
        generateVerticalMap(cell.y, rangeX);
    else if (endsY)
        generateHoritionMap(cell.x, rangeY);
    generateKongTou(cell);
}

void MapMgr::generateVerticalMap(int curY, int range) {
    generateMapItem({0, curY - offsetBy}, {range, curY + potraitMax + preStep});
}

void MapMgr::generateHoritionMap(int curX, int range) {
    generateMapItem({curX - offsetLx, 0}, {curX + horizonMax + preStep, range});
}

// A layout counts its cells from its own edge, so the camera's cell says nothing of them along an axis that ends.
void MapMgr::hideMap(Cell low, Cell high) {
    const auto isFar = [&](Cell cell, bool keepX, bool keepY) {
        return (!keepX && (cell.x < low.x || cell.x > high.x)) || (!keepY && (cell.y < low.y || cell.y > high.y));
    };
    const auto recycle = [&](Tiles& tiles, bool keepX, bool keepY) {
        std::erase_if(tiles, [&](const auto& tile) {
            if (!isFar(tile.first, keepX, keepY))
                return false;
            GiveBack(tile.second);
            return true;
        });
    };
    recycle(bgDic, false, false);
    recycle(mapDic, endsX, endsY);
    recycle(limitDic, endsX, endsY);
}

// The caller makes sure that the cell is free. The position is set here because initBgItem, which
// comes afterwards, picks the part of the picture by it.
MapItem& MapMgr::LayTile(Tiles& tiles, Cell cell, Vec2 position, Node& parent, int order) {
    Node& node = ObjectPoolMgr::Instance().GetObject(MapItem::poolPath);
    node.SetParent(parent);
    node.SetPosition(position);
    tiles.emplace(cell, node);
    MapItem& tile = node.Get<MapItem>();
    tile.mapBg->sortingOrder = order;
    return tile;
}

// A cell rolls just once, even if the roll gave nothing; otherwise walking back and forth would
// pile up obstacles.
void MapMgr::RollObstacle(Cell cell, const MapItem& tile) {
    if (obstaclePosList.insert(cell).second)
        tile.generateObstacle(obstaclePaths);
}

void MapMgr::generatedBg(Cell low, Cell high) {
    for (int x = low.x; x < high.x; ++x) {
        for (int y = low.y; y < high.y; ++y) {
            if (bgDic.contains({x, y}))
                continue;
            MapItem& tile = LayTile(bgDic, {x, y}, Scaled(x, y, vItemSize), *bgNode, backgroundOrder);
            tile.initBgItem(x, y, bgPicture, mapBgFlipType);
            if (mapItemGenerateType == MapGenerteType::None)
                RollObstacle({x, y}, tile);
        }
    }
}

void MapMgr::generateMapItem(Cell low, Cell high) {
    for (int x = low.x; x < high.x; ++x) {
        for (int y = low.y; y < high.y; ++y) {
            if (mapDic.contains({x, y}))
                continue;
            Vec2 position = Scaled(x, y, vItemSize);
            // Along an axis that ends, cells count from 0 and the whole row is centred; along an
            // endless one a tile stands at its cell times the size.
            if (endsX)
                position.x = calcMapItemPos(rangeX, vItemSize.x, x);
            if (endsY)
                position.y = calcMapItemPos(rangeY, vItemSize.y, y);
            MapItem& tile = LayTile(mapDic, {x, y}, position, *mapNode, floorOrder);
            RollObstacle({x, y}, tile);
            // Only the mirroring uses these numbers. Adding 1 leaves cell 0 as drawn and lets cell
            // 1 be the first to be mirrored.
            tile.initBgItem(x + 1, y + 1, mapPicture, mapItemFlipType);
            generateLimit({x, y}, position);
        }
    }
}

// Sets border pieces against the outer tiles, filed under the tile's cell so that hideMap treats
// both alike. The offset from the tile's middle is half the tile plus half the piece: widths of 4
// and 1 give 2.5.
void MapMgr::generateLimit(Cell cell, Vec2 position) {
    const auto addPiece = [&]() -> Sprite& {
        Node& piece = ObjectPoolMgr::Instance().GetObject(boarderUrl);
        piece.SetParent(limitNode);
        limitDic.emplace(cell, piece);
        return piece.Get<Sprite>();
    };
    const auto sizeOf = [](const Sprite& piece) { return piece.picture.Size() / artPixelsPerUnit; };
    const Vec2 side{cell.x != 0 ? 0.5f : -0.5f, cell.y != 0 ? 0.5f : -0.5f};

    if (endsX && (cell.x == 0 || cell.x == rangeX - 1)) {
        Sprite& piece = addPiece();
        piece.flipX = cell.x != 0;
        piece.GetNode().SetPosition(position + Vec2{(vItemSize.x + sizeOf(piece).x) * side.x, 0});
    }
    if (endsY && (cell.y == 0 || cell.y == rangeY - 1)) {
        Sprite& piece = addPiece();
        // A rectangle has only the upright piece, which it turns.
        if (endsX) {
            piece.flipX = cell.y != 0;
            piece.GetNode().SetRotation(90);
        } else {
            piece.flipY = cell.y == 0;
        }
        // After the quarter turn the upright piece's width is its thickness.
        const float thickness = endsX ? sizeOf(piece).x : sizeOf(piece).y;
        piece.GetNode().SetPosition(position + Vec2{0, (vItemSize.y + thickness) * side.y});
    }
}

// Places one crate for each stretch of ground. An axis that ends counts as 0, so a rectangle gets
// a single crate. On a plain with offsets of 3, a new one needs the camera at least 4 cells from
// each earlier centre, along one axis or the other.
void MapMgr::generateKongTou(Cell camera) {
    const Cell centre{endsX ? 0 : camera.x, endsY ? 0 : camera.y};
    const auto isNear = [&](Cell other) {
        return std::abs(centre.x - other.x) <= offsetLx && std::abs(centre.y - other.y) <= offsetBy;
    };
    if (std::ranges::any_of(kongTouPos, isNear))
        return;
    kongTouPos.push_back(centre);

    const Vec2 reach = Scaled(endsX ? rangeX / 2 : offsetLx, endsY ? rangeY / 2 : offsetBy, vItemSize);
    const Vec2 offset{Random::Range(-reach.x, reach.x), Random::Range(-reach.y, reach.y)};
    Node& crate = ObjectPoolMgr::Instance().GetObject(cratePath);
    crate.SetPosition(Scaled(centre.x, centre.y, vItemSize) + offset);
    // A crate from the pool may still be marked dead from its last use.
    crate.Get<ActorKongTou>().bDeath = false;
}

// The attempts are limited because the wanted number may be out of reach, for instance when the
// leader's collecting range is wider than the area. About one attempt in five goes on to pick a
// place.
void MapMgr::generateExp() {
    int wanted = Tables::level().Int(FightInfo::LevelID(), levelType::intalPwr);
    const Vec2 reach = Scaled(horizonMax, potraitMax, {1, 1});
    const float range = GameMgr::Instance().actorPlayer->getProperty(PropertyId::CollectRange, true, true);
    for (int attempt = 0; attempt < gemAttempts && wanted > 0; ++attempt) {
        if (Random::Value() >= gemAcceptance)
            continue;
        const Vec2 position{Random::Range(-reach.x, reach.x), Random::Range(-reach.y, reach.y)};
        // Both axes must clear the range: with a range of 1, (3, 2) gets a gem and (3, 0.5) does
        // not.
        if (std::abs(position.x) > range && std::abs(position.y) > range) {
            ExpMgr::Instance().GenarateExp(position, openingGemType, openingGemDepth);
            --wanted;
        }
    }
}

void MapMgr::addSpecialBox(Vec2 position) {
    chests.push_back({position, nullptr});
}

// Chests are known by their position alone, so this must be the one given to addSpecialBox. The
// arrow goes too, as it was made for this chest and is not pooled.
void MapMgr::removeSpecialBox(Vec2 position) {
    const auto chest = std::ranges::find(chests, position, &Chest::position);
    if (chest == chests.end())
        return;
    if (chest->arrow)
        chest->arrow->GetNode().Destroy();
    chests.erase(chest);
}

std::vector<Vec2> MapMgr::SpecialBoxes() const {
    std::vector<Vec2> positions;
    for (const Chest& chest : chests)
        positions.push_back(chest.position);
    return positions;
}

bool MapMgr::isOutside(Vec2 point) {
    const Vec2 leader = GameMgr::Instance().traPlayer->WorldPosition();
    // The margin counts on both sides: a screen 10 wide gives 12.56, or 6.28 each way from the
    // leader.
    return !Rect::Around(leader, screenSize + Vec2{chestMargin, chestMargin} * 2).Contains(point);
}

void MapMgr::showSpecialBoxTips(Vec2 camera) {
    // A tall window shows less than the rules' width, and the arrow must stay in sight.
    const Vec2 half{std::min(screenSize.x / 2, ScreenBoder::Instance().fWDistance), screenSize.y / 2};
    for (Chest& chest : chests) {
        const bool out = isOutside(chest.position);
        if (out && !chest.arrow)
            chest.arrow = Instantiate("Map/SpecialBoxTips", boxTipsNode).Get<SpecialBoxTipsItem>();
        // The direction is worked out only for a chest that is outside, and its answer can still
        // hide the arrow.
        if (chest.arrow)
            chest.arrow->SetActive(out && chest.arrow->updateDirection(camera, chest.position, half));
    }
}

} // namespace kestrun
