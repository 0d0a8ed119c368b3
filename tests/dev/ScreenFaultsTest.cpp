/*
 * Shows small layouts on a canvas and checks which widgets `ScreenFaults` names. Each faulty
 * layout has one widget called "culprit" and must give exactly one fault, with that name and the
 * right complaint; a sound layout must give none.
 */
#include "dev/gallery/ScreenFaults.h"

#include "engine/ui/UITest.h"

namespace kestrun {
namespace {

using ScreenFaultsTest = UITest;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(ScreenFaultsTest, NamesTheWidgetOfEachFault) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(<Text id="culprit" size="40 40" wrap="false" text="Far too long"/>)", "does not fit"},
        {R"(<Widget size="40" clip="true"><Text id="culprit" size="200 40" text="Far too long"/></Widget>)", "cut off"},
        {R"(<Text id="culprit" anchor="right" at="20 0" text="Edge"/>)", "cut off"},
        {R"(<Text id="culprit" text="&#xE000;"/>)", "font lacks"},
        {R"(<Text id="culprit" text="K:12"/>)", "not a finished text"},
        {R"(<Text id="culprit" text="Day {0}"/>)", "not a finished text"},
        {R"(<Text id="culprit" text="Attack +s%"/>)", "not a finished text"},
        {R"(<Image id="culprit" size="40"/>)", "no picture"},
        {R"(<Button id="culprit" size="80" anchor="bottom" at="0 -20"/>)", "off the screen"},
    };
    for (const auto& [xml, fault] : cases) {
        Show(xml);
        EXPECT_THAT(ScreenFaults(*canvas), ElementsAre(AllOf(HasSubstr("culprit"), HasSubstr(fault)))) << xml;
    }
}

TEST_F(ScreenFaultsTest, WhatIsHiddenOrCanBeScrolledToIsSound) {
    // "K:12" is a fault when shown, as tested above, but this text is inactive. The last button
    // lies below a widget 3000 high in a view of 200, yet scrolling can bring it into sight.
    Show(R"(<Text text="K:12" active="false"/>
            <ScrollView size="200"><Column><Widget height="3000"/><Button text="Last"/></Column></ScrollView>)");
    EXPECT_THAT(ScreenFaults(*canvas), testing::IsEmpty());
}

} // namespace
} // namespace kestrun
