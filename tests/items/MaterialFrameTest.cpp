#include "engine/render/Picture.h"
#include "items/MaterialModel.h"
#include "items/cells/MaterialBgItem.h"
#include "support/AppTest.h"
#include "tables/TableMgr.h"
#include "tables/keys/materials.h"

namespace kestrun {
namespace {

using MaterialFrameTest = AppTest;

TEST_F(MaterialFrameTest, AMaterialWithoutAQualityHasThePlainFrame) {
    const std::string file = "ConfTable/materials.txt";
    std::vector<std::string> lines = Split(Use<Resources>().Read(file), '\n');
    std::string& row = lines[static_cast<int>(materialsKey::mtl014) + TableSchema::headerLines];
    std::vector<std::string> cells = Split(row, '\t');
    cells[static_cast<int>(materialsType::quality)] = "";
    row = Join(cells, "\t");
    Use<Resources>().Put(file, Join(lines, "\n"));
    TableMgr::LoadNow();

    const MaterialModel plain(materialsKey::mtl014);
    EXPECT_EQ(plain.Quality, 0);
    EXPECT_EQ(MaterialBgItem::QualityFrame(plain.Quality), "Images/common/chest_img_1_");
    EXPECT_EQ(MaterialBgItem::QualityFrame(MaterialModel(materialsKey::matCoin).Quality),
              "Images/common/chest_img_1_3");
    EXPECT_TRUE(Picture::Exists(MaterialBgItem::QualityFrame(plain.Quality)));
}

} // namespace
} // namespace kestrun
