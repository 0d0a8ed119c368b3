/*
 * Lays out figures and pictures in captioned grids and saves each grid as a screenshot. Two tables
 * say which resources belong to a sheet and how many columns it has. For each entry the matching
 * resources become cells of markup, which are joined into a template, put among the game's
 * resources, shown on a canvas, photographed and removed. The sheets are drawn by the running game
 * itself, so its resources and scene must be available.
 */
#include "dev/gallery/ContactSheets.h"

#include "dev/drive/Driver.h"
#include "engine/base/Strings.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Templates.h"

#include <fmt/format.h>

namespace kestrun {
namespace {

/// The room on a sheet, in canvas units.
constexpr Vec2 sheetSize{704, 1264};
// Also the height of the caption's text in each cell.
constexpr float captionHeight = 16;

// Figures share one folder, so a sheet picks its own by the first letter of their keys.
struct FigureFamily {
    std::string_view sheet;
    /// The letters that its keys start with.
    std::string_view initials;
    // Joined to the key by a dot to name the caption's text: "hero" and a key "h1" give
    // "@hero.h1".
    std::string_view namePrefix;
    int columns;
    /// Canvas units to the world unit.
    int unit;
};

constexpr FigureFamily figureFamilies[] = {
    {"heroes", "h", "hero", 5, 110},
    {"monsters", "sf", "monster", 6, 90},
    {"elites", "e", "monster", 5, 64},
    {"bosses", "b", "monster", 4, 42},
};

// Pictures are picked by folder, and a sheet may gather several folders, in the order in which
// they are listed.
struct PictureFamily {
    std::string_view sheet;
    /// Separated by blanks.
    std::string_view folders;
    int columns;
};

constexpr PictureFamily pictureFamilies[] = {
    {"portraits", "Icons/Heroes Quality", 7},
    {"materials", "Icons/Materials Icons/Goods Boxes Pickups", 7},
    {"skills", "Icons/Skills", 6},
    {"properties", "Icons/Properties Icons/Talents", 6},
    {"menu", "Icons/Menu", 8},
    {"effects", "Bullets Effects Particles Fight", 8},
    {"maps-1", "Maps/outskirts Maps/marsh Maps/dunes Maps/foundry", 6},
    {"maps-2", "Maps/tundra Maps/crater Maps/city Maps/sewers", 6},
    {"maps-3", "Maps/wilds Maps/lab Maps/arena Maps/rooftop", 6},
    {"scenes", "Art", 2},
};

/// Resource paths, without their ending.
std::vector<std::filesystem::path> PathsIn(std::string_view folder, std::string_view ending) {
    // The results have no ending because templates and images are named without one in the markup,
    // and because the last part of the path then serves as key or caption.
    std::vector<std::filesystem::path> paths;
    for (const std::string& file : Use<Resources>().List(folder)) {
        if (file.ends_with(ending))
            paths.push_back(std::filesystem::path(file).replace_extension());
    }
    return paths;
}

// The exhibit takes the room that the caption leaves. A caption that does not fit may shrink from
// 12 to 8, but does not wrap.
std::string Cell(std::string_view exhibit, std::string_view caption) {
    return fmt::format(R"(<Column size="fill">{}<Text text="{}" height="{}" fontSize="12" minFontSize="8" wrap="false"/>
                          </Column>)",
                       exhibit, caption, captionHeight);
}

// Shows one sheet, saves it under the sheet's name and removes it again.
void Write(const std::filesystem::path& folder, std::string_view sheet, const std::vector<std::string>& cells,
           int columns) {
    // Rounds up, so that a last row that is not full still gets its room: 23 cells in 5 columns
    // make (23 + 4) / 5 = 5 rows, and each cell is 140.8 by 252.8.
    const auto rows = (std::ssize(cells) + columns - 1) / columns;
    const Vec2 cell{sheetSize.x / static_cast<float>(columns), sheetSize.y / static_cast<float>(rows)};
    const std::string path = fmt::format("ContactSheets/{}", sheet);
    // The high order puts the sheet above the game's canvases, and the filled background hides
    // what is below. The template must be put before it is instantiated under the same path.
    Use<Resources>().Put(path + ".xml", fmt::format(R"(<Canvas order="10000"><Image tint="#66709a" anchor="fill"/>
                                                       <Grid columns="{}" cell="{} {}">{}</Grid></Canvas>)",
                                                    columns, cell.x, cell.y, Join(cells, "")));
    const Ref<Node> canvas = Instantiate(path);
    const Driver driver;
    driver.Step();
    driver.Screenshot(folder / fmt::format("{}.png", sheet));
    // Without this the sheet would stay in the scene while the next ones are drawn.
    canvas->Destroy();
}

} // namespace

void WriteContactSheets(const std::filesystem::path& folder) {
    for (const FigureFamily& family : figureFamilies) {
        std::vector<std::string> cells;
        for (const auto& path : PathsIn("Figures", ".xml")) {
            const std::string key = path.filename().string();
            // Tests whether the key's first letter is one of the initials: with "sf", keys that
            // start with s or f both match.
            if (Contains(family.initials, key.substr(0, 1)))
                cells.push_back(
                    Cell(fmt::format(R"(<FigureStand size="fill" unit="{}"><Include template="{}"/></FigureStand>)",
                                     family.unit, path.string()),
                         fmt::format("@{}.{}", family.namePrefix, key)));
        }
        Write(folder, family.sheet, cells, family.columns);
    }
    for (const PictureFamily& family : pictureFamilies) {
        std::vector<std::string> cells;
        for (const std::string& source : SplitWords(family.folders)) {
            for (const auto& path : PathsIn(source, ".svg"))
                cells.push_back(
                    Cell(fmt::format(R"(<Widget size="fill"><Image image="{}" anchor="fill" margin="4"/></Widget>)",
                                     path.string()),
                         path.filename().string()));
        }
        Write(folder, family.sheet, cells, family.columns);
    }
}

} // namespace kestrun
