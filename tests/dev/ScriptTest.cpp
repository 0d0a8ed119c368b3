/*
 * Runs scripts against a small sample game and checks that they can play it and that their errors
 * point to the cause. The sample stores the name of a tapped button in the prefs, through which a
 * script sees the effect of its taps, even after a restart; one button throws instead. `Play`
 * turns the outcome into a string, empty on success.
 */
#include "dev/drive/Script.h"
#include "dev/drive/GameRun.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/UserInterface.h"

#include <gmock/gmock.h>

namespace kestrun {
namespace {

using testing::HasSubstr;

/// A game that saves the name of each button tapped.
void StartSample(App& app) {
    // `Shop` blocks taps on the button `covered` behind it, and the first row, 400 high in a list
    // of 300, keeps `far` out of view until the list is scrolled.
    app.Use<Resources>().Put("Sample.xml", R"(<Canvas>
        <Button id="covered" size="100"/>
        <Column id="Shop" size="fill" blocks="true">
          <Button id="broken" style="primary" text="Break"/>
          <ScrollList height="300">
            <Widget id="row" height="400"><Button id="near" anchor="top" style="claim" text="Buy one"/></Widget>
            <Widget id="row"><Button id="far" style="claim" text="Buy &lt;color=#ff0000>ten&lt;/color>"/></Widget>
          </ScrollList>
        </Column></Canvas>)");
    Instantiate("Sample");
    app.Use<UserInterface>().buttonClicked.Add(app, [](Button& button) {
        if (button.GetNode().name == "broken")
            throw std::runtime_error("a broken button");
        Use<Prefs>().Set("tapped", button.GetNode().name);
    });
}

/// What the script fails with, or "".
std::string Play(std::string_view text) {
    GameRun run({.start = StartSample});
    Script script(run);
    try {
        script.RunText(text);
        script.Finish();
        return "";
    } catch (const std::exception& failure) {
        return failure.what();
    }
}

TEST(ScriptTest, PlaysByNamesAndTextsAcrossARestart) {
    // Indices count from 0, so `row[1]` is the second row. Its text is compared without the colour
    // tags, and a tap on it reaches its button `far`.
    EXPECT_EQ(Play(R"(
        # A comment.
        tap Shop/"Buy one"
        expect pref tapped near
        expect text Shop/row[1] "Buy ten"
        scroll to far
        tap row[1]
        restart
        expect pref tapped far
        expect count Shop/row 2
        expect fits
        allow failure "broken button"
        tap broken)"),
              "");
}

TEST(ScriptTest, FailsNamingTheLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"tap covered", "reaches Sample/Shop"},
        {"tap far", "cannot tap far"},
        {"tap missing", "not shown"},
        {"tap broken", "caught: a broken button"},
        {"expect text near Buy", "it is \"Buy one\""},
        {"expect hidden near", "is shown"},
        {"expect pref tapped near", "not set"},
        {"drag near 10", "drag TARGET DX DY"},
        {"jump", "no such command"},
    };
    for (const auto& [line, complaint] : cases)
        EXPECT_THAT(Play(std::string("wait 0.1\n") + line), AllOf(HasSubstr("script:2: "), HasSubstr(complaint)))
            << line;
}

} // namespace
} // namespace kestrun
