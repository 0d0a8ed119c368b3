#include "desktop/Desktop.h"

#include "dev/drive/Driver.h"
#include "dev/drive/TemporaryFolder.h"
#include "engine/app/Time.h"
#include "engine/base/Files.h"
#include "frame/LanguageMgr.h"
#include "server/host/PlatfromAPI.h"
#include "support/AppTest.h"

namespace kestrun {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DesktopHostTest : public AppTest {
protected:
    DesktopHostTest() {
        app.Provide<Desktop>(Desktop::Options{});
        LanguageMgr::Instance();
        PlatfromAPI::Instance();
        Step();
    }

    void ShowVideo() {
        words.clear();
        PlatfromAPI::Instance().ShowVedio({app, [this](const std::string& word) { words.push_back(word); }});
    }

    std::vector<std::string> words;
};

TEST_F(DesktopHostTest, AVideoSuspendsTheGameAndVerifiesUnlessSkipped) {
    ShowVideo();
    EXPECT_THAT(words, IsEmpty());
    Step();
    const double started = Time::Elapsed();
    StepSeconds(2);
    EXPECT_EQ(Time::Elapsed(), started);
    StepSeconds(2);
    EXPECT_THAT(words, ElementsAre("shown", "verify", "closed"));

    ShowVideo();
    Driver().Tap("HostVideo/skip");
    StepSeconds(4);
    EXPECT_THAT(words, ElementsAre("shown", "closed"));
    EXPECT_FALSE(app.IsPaused());
}

TEST(Desktop, ANewDataFolderIsThePlayersAlone) {
    const TemporaryFolder home;
    App app;
    app.Provide<Desktop>(Desktop::Options{home.path / "share/kestrun"});
    EXPECT_EQ(std::filesystem::status(home.path / "share/kestrun").permissions(), std::filesystem::perms::owner_all);
}

TEST(Desktop, ThePlayerIsToldOfADamagedSave) {
    const TemporaryFolder folder;
    WriteFile(folder.path / "save.db", "garbage");
    App app;
    app.Provide<Desktop>(Desktop::Options{folder.path});
    LanguageMgr::Instance();
    Driver().Tap("HostNotification/\"@host.saveLost\"");
}

} // namespace
} // namespace kestrun
