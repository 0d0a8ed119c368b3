/*
 * Runs the desktop host inside an app and checks what reaches the game and the disk: the words
 * that a video sends back, the permissions of a new data folder, and the fate of damaged files
 * found at the start. The video test has a fixture that collects the words; the others build their
 * own `App`, since they depend on what the folder holds before `Desktop` is provided.
 */
#include "desktop/Desktop.h"

#include "dev/drive/Driver.h"
#include "dev/drive/TemporaryFolder.h"
#include "engine/app/Time.h"
#include "engine/base/Files.h"
#include "engine/device/Device.h"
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
    // The first words may come only after a frame has run. Two seconds later the game's clock must
    // still show this reading, so the video holds the time still.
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
    // The tap is the only check here: it relies on the driver failing when no such notification is
    // shown.
    Driver().Tap("HostNotification/\"@host.saveLost\"");
}

TEST(Desktop, UnreadableFilesBesideTheSaveAreKeptAndTheGameStartsAnyway) {
    const TemporaryFolder folder;
    const std::string garbage(8192, 'x');
    WriteFile(folder.path / "device-id", "garbage");
    WriteFile(folder.path / "services.db", garbage);
    // Each call is a whole run of the app, so the second one must read back the id that the first
    // one stored in place of the garbage.
    const auto start = [&] {
        App app;
        app.Provide<Desktop>(Desktop::Options{folder.path});
        return Use<Device>().id;
    };
    const std::string id = start();
    EXPECT_EQ(ReadFile(folder.path / "device-id.damaged-1"), "garbage");
    EXPECT_EQ(ReadFile(folder.path / "services.db.damaged-1"), garbage);
    EXPECT_EQ(start(), id);

    // A file cut short before its first write holds nothing worth keeping.
    WriteFile(folder.path / "device-id", "");
    EXPECT_NE(start(), id);
    EXPECT_FALSE(std::filesystem::exists(folder.path / "device-id.damaged-2"));
}

} // namespace
} // namespace kestrun
