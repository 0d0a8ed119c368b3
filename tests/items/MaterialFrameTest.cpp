/*
 * Checks that a material with an empty quality cell reads as quality 0 and gets a frame path
 * without a number, while the path for matCoin ends in 3.
 */
#include "engine/render/Picture.h"
#include "items/MaterialModel.h"
#include "items/cells/MaterialBgItem.h"
#include "support/AppTest.h"
#include "support/TableCells.h"
#include "tables/TableMgr.h"
#include "tables/keys/materials.h"

namespace kestrun {
namespace {

using MaterialFrameTest = AppTest;

TEST_F(MaterialFrameTest, AMaterialWithoutAQualityHasThePlainFrame) {
    // The cell has to be emptied before LoadNow, which reads it.
    Overwrite("materials", static_cast<int>(materialsKey::mtl014), "quality", "");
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
