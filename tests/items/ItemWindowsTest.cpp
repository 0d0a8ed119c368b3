/*
 * Checks the window that explains a material and the cells that show a material or its cost.
 * Explain places an anchor node, opens a window for one id beside it and returns the window's
 * node, from which the tests read the jump button and the position. The cells are made from
 * templates and filled directly, with amounts from a store that starts empty.
 */
#include "dev/drive/WidgetSearch.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "items/MaterialsTest.h"
#include "items/cells/MaterialCostItem.h"
#include "items/cells/MaterialItem.h"
#include "items/windows/MaterialsInfoWindow.h"
#include "skills/SkillInfoManager.h"

namespace kestrun {
namespace {

struct ItemWindowsTest : MaterialsTest {
    static Node& Explain(const std::string& id, Vec2 place = {360, 640}) {
        Node& anchor = Node::Create("anchor");
        anchor.SetPosition(place);
        // Closes the window of an earlier call, so that a test can call this repeatedly and look
        // at one window at a time.
        UIManager::CloseAllUI();
        const auto window = UIManager::OpenUIWindow<MaterialsInfoWindow>();
        window->SetInfo(id, anchor);
        return window->GetNode();
    }
    static bool OffersJump(const std::string& id) { return Explain(id).FindDescendant("jump")->IsActive(); }
};

TEST_F(ItemWindowsTest, AJumpIsOfferedOnlyInTheMainSceneAndForAMaterialWithASource) {
    EXPECT_FALSE(OffersJump("matCoin"));
    EnterScene(GameInit::strMainScene);
    EXPECT_TRUE(OffersJump("matCoin"));
    // The main scene alone is not enough: these two have no source to jump to.
    EXPECT_FALSE(OffersJump("bd01001"));
    EXPECT_FALSE(OffersJump("mtl014"));
}

TEST_F(ItemWindowsTest, TheNoteHangsBelowItsCellButStaysOnTheScreen) {
    const auto noteFor = [this](Vec2 place) {
        Widget& note = Explain("matCoin", place).At("m_uiRoot").Get<Widget>();
        // Lets the note settle before its rectangle is read.
        StepSeconds(0.5f);
        return note.CanvasRect();
    };
    // Heights grow upwards, so hanging below means that the top edge lies at the anchor's 900.
    EXPECT_NEAR(noteFor({360, 900}).max.y, 900, 1);
    const Rect cornered = noteFor({700, 20});
    // At (700, 20) the note would run over the right and lower edges, so it is pushed back until
    // it touches 720 and 0.
    EXPECT_NEAR(cornered.max.x, 720, 1);
    EXPECT_NEAR(cornered.min.y, 0, 1);
}

TEST_F(ItemWindowsTest, ACostTurnsRedWhenItCannotBePaid) {
    MaterialsMgr::AddNum("matCoin,12500");
    Node& cell = Instantiate("Pieces/CostCell");
    Text& amount = cell.At("txtNum").Get<Text>();
    cell.Get<MaterialCostItem>().updateItem("matCoin", 20000, true);
    EXPECT_EQ(amount.GetText(), "<color=#ff0000>12.5K/20K</color>");
    // Without the held amount just one number is shown, and holding exactly the cost counts as
    // enough.
    cell.Get<MaterialCostItem>().updateItem("matCoin", 12500, false);
    EXPECT_EQ(amount.GetText(), "<color=#ffffff>12.5K</color>");
}

TEST_F(ItemWindowsTest, ASkillPieceShowsItsKindAndItsLevelInStarsHoweverOftenItIsFilled) {
    const struct {
        const char *id, *frame;
        int level;
    } cases[] = {
        {"bd01001", "Images/common/chest_img_1_2", 2}, // a weapon
        {"bd02001", "Images/common/chest_img_1_1", 1}, // a support piece
    };
    Node& cell = Instantiate("Pieces/MaterialTile");
    for (const auto& [id, frame, level] : cases) {
        // The second fill must not add its stars to those of the first.
        for (int fill = 0; fill < 2; ++fill)
            cell.Get<MaterialItem>().updateItem(id, std::to_string(level), ItemType::bd);
        EXPECT_EQ(cell.At("imgBg").Get<Image>().GetPicture().Path(), frame) << id;
        EXPECT_EQ(cell.At("txtNum").Get<Text>().GetText(), "") << id;
        // There are as many star places as the piece has levels, and as many lit stars as its own
        // level.
        EXPECT_EQ(FindShown("stars/starItem").size(), SkillInfoManager::Instance().getMaxLv(id)) << id;
        EXPECT_EQ(FindShown("stars/starItem/imgStar").size(), level) << id;
    }
    // The reused cell has to drop the stars and bring back the number that the skill piece left
    // empty.
    cell.Get<MaterialItem>().updateItem("matCoin", "12500", ItemType::marerial);
    EXPECT_FALSE(cell.At("stars").IsActive());
    EXPECT_EQ(cell.At("txtNum").Get<Text>().GetText(), "12.5K");
}

} // namespace
} // namespace kestrun
