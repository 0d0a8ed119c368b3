#pragma once

#include "engine/render/Picture.h"
#include "fight/map/MapGenerteType.h"
#include "frame/Singleton.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace kestrun {

class MapItem;
class SpecialBoxTipsItem;

/// The ground of one fight. It lays pooled tiles around the camera, with the obstacles, borders and air-drop crates
/// that go with them, and points at the special chests that are off the screen.
class MapMgr final : public Component {
public:
    static constexpr std::string_view poolPath = "Map/MapMgr";
    static constexpr std::string_view cratePath = "Map/1/SquareKongTou";
    /// In units. The rules take the screen to be this large, whatever the window's size.
    static constexpr Vec2 screenSize{10.8f, 19.2f};

    static MapMgr& Instance() { return *InstanceSlot<MapMgr>(); }
    /// Where tile `idx` of `num` lies, if together they are centred on 0.
    static float calcMapItemPos(int num, float size, int idx);

    void Bind(Binder& layout) override;

    /// Brings everything up to date with the camera. It is cheap while that stays over one tile.
    void generateMap();
    /// Scatters the level's opening gems.
    void generateExp();

    // In units; 0 for the plain.
    float GetMapW() const { return vItemSize.x * static_cast<float>(rangeX); }
    float GetMapH() const { return vItemSize.y * static_cast<float>(rangeY); }

    void addSpecialBox(Vec2 position);
    void removeSpecialBox(Vec2 position);
    /// Where the unopened chests lie.
    std::vector<Vec2> SpecialBoxes() const;
    /// Whether a point is well beyond a screen that is centred on the leader.
    static bool isOutside(Vec2 point);

private:
    struct Cell {
        int x = 0;
        int y = 0;
        auto operator<=>(const Cell&) const = default;
    };
    struct Chest {
        Vec2 position;
        Ref<SpecialBoxTipsItem> arrow;
    };
    using Tiles = std::multimap<Cell, Ref<Node>>;

    void WhenCreated() override;
    void initMapData();
    void hideMap(Cell low, Cell high);
    // Of these ranges of cells, `low` is the first and `high` lies just beyond the last.
    void generatedBg(Cell low, Cell high);
    void generateMapItem(Cell low, Cell high);
    // The part of a strip, `range` tiles across, that lies around the camera's row or column.
    void generateVerticalMap(int curY, int range);
    void generateHoritionMap(int curX, int range);
    MapItem& LayTile(Tiles& tiles, Cell cell, Vec2 position, Node& parent, int order);
    void RollObstacle(Cell cell, const MapItem& tile);
    void generateLimit(Cell cell, Vec2 position);
    void generateKongTou(Cell camera);
    void showSpecialBoxTips(Vec2 camera);

    Ref<Node> bgNode;
    Ref<Node> mapNode;
    Ref<Node> limitNode;
    Ref<Node> boxTipsNode;
    Vec2 vItemSize;

    // Tiles across the screen, and tiles laid to the left of and below the camera's.
    int horizonMax = 0;
    int potraitMax = 0;
    int offsetLx = 0;
    int offsetBy = 0;

    std::string mapItemGenerateType;
    Picture bgPicture;
    Picture mapPicture;
    std::string mapBgFlipType;
    std::string mapItemFlipType;
    std::string boarderUrl;
    std::vector<std::string> obstaclePaths;
    int rangeX = 0;
    int rangeY = 0;
    /// Whether the layout ends along this axis.
    bool endsX = false;
    bool endsY = false;

    std::optional<Cell> cameraCell;
    Tiles bgDic;
    Tiles mapDic;
    /// Border pieces; a corner has two.
    Tiles limitDic;
    /// The cells that have had their one chance of an obstacle.
    std::set<Cell> obstaclePosList;
    std::vector<Cell> kongTouPos;
    std::vector<Chest> chests;
};

} // namespace kestrun
