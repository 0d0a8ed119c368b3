/*
 * Checks that labels follow the language, first the device's and then the one the player picks,
 * and that placeholders are filled once. Labels get their text either from a named entry in a
 * tab-separated file or from a numbered row of the tables.
 */
#include "frame/LanguageMgr.h"
#include "engine/device/Device.h"
#include "engine/ui/Text.h"
#include "support/AppTest.h"
#include "support/GameTest.h"

namespace kestrun {
namespace {

using LanguageMgrTest = AppTest;

TEST_F(LanguageMgrTest, LabelsFollowTheSystemUntilThePlayerChooses) {
    Use<Resources>().Put(std::string(NamedTexts::file), "gate\tGate\t门\t門\n");
    // Set before the manager is first asked for, so that it starts out with this language.
    Use<Device>().language = SystemLanguage::ChineseTraditional;
    LanguageMgr& languages = LanguageMgr::Instance();
    Text& label = Make(R"(<Text text="@gate"/>)").Get<Text>();
    EXPECT_EQ(label.GetText(), "門");
    languages.ChangeLanguageType(LanguageCode::english);
    // The label already on screen changes at once, without a frame passing.
    EXPECT_EQ(label.GetText(), "Gate");
    EXPECT_EQ(LanguageMgr::GetCurLanguage(), LanguageCode::english);
}

TEST_F(LanguageMgrTest, ReplacementsAreNotSearchedAgain) {
    // The "s%" brought in by the first replacement is left alone, so "2" goes to the second
    // placeholder. The third has no value and stays as written.
    EXPECT_EQ(LanguageMgr::FormatReplace("s% s% s%", "s%", {"s%1", "2"}), "s%1 2 s%");
}

using TextContentTest = GameTest;

TEST_F(TextContentTest, ALabelShowsItsRowInEachLanguageOrNamesAMissingOne) {
    Use<Resources>().Put("Labels.xml", R"(<Node>
        <Text class="TextContent" iIndex="387"/><Text class="TextContent" iIndex="-1"/></Node>)");
    const Node& labels = Instantiate("Labels");
    Text& label = labels.Child(0).Get<Text>();
    Text& missing = labels.Child(1).Get<Text>();
    Step();
    const std::string english = label.GetText();
    LanguageMgr::Instance().ChangeLanguageType(LanguageCode::chineseTraditional);
    EXPECT_NE(label.GetText(), english);
    EXPECT_EQ(label.GetText(), LanguageMgr::GetValue(387));
    // An index without a row shows up as "K:" and its number.
    EXPECT_EQ(missing.GetText(), "K:-1");
}

} // namespace
} // namespace kestrun
