/*
 * Runs short app lives on one save file and checks what the next life finds there. Play builds an
 * app, hands it to the test and destroys it, so returning from it is a regular quit. Other tests
 * harm the save, its disk or its process in between and then open it directly to see how it
 * recovered.
 */
#include "engine/prefs/Prefs.h"

#include "dev/drive/TemporaryFolder.h"
#include "engine/base/Files.h"
#include "engine/prefs/Database.h"
#include "engine/scene/Component.h"
#include "frame/save/SaveMgr.h"
#include "support/AppTest.h"

#include <csignal>
#include <sys/resource.h>

namespace kestrun {
namespace {

namespace fs = std::filesystem;
using Condition = SaveFile::Condition;
using testing::ElementsAre;
using testing::HasSubstr;

class PrefsTest : public testing::Test {
protected:
    /// One run of an app on the save, from start to quit.
    void Play(const std::function<void(App&)>& play) {
        // Lives only as long as this call; its destruction at the end is the quit, with the last
        // chance to save.
        App app;
        app.Use<Log>().enabled = false;
        app.Provide<Prefs>(std::make_shared<SaveFile>(file));
        play(app);
    }

    // Must stay above the file's path, which is built from it.
    TemporaryFolder folder;
    const fs::path file = folder.path / "save.db";
};

// Writes a value while the app is being torn down, the latest moment at which game code can still
// save.
class SavesWhenDestroyed final : public Component {
    void WhenDestroyed() override { SaveMgr::SetBool("last", true); }
};

TEST_F(PrefsTest, ValuesKeepTheirTypesAcrossARestartUpToTheLastHook) {
    Play([](App& app) {
        SaveMgr::SetInt("gone", 1);
        // Brings the value into the file, so that DeleteAll has to remove it there and not just
        // from memory.
        app.Step(0.02f);
        SaveMgr::DeleteAll();
        SaveMgr::SetFloat("float", 2);
        SaveMgr::SetInt("int", 2);
        SaveMgr::SetLong("long", 9007199254740993);
        Node::Create("saver").Add<SavesWhenDestroyed>();
    });
    Play([](App&) {
        // A bool is kept as the number 1 and a long as text, which holds all its digits.
        const PrefValues expected{{"float", 2.f}, {"int", 2}, {"last", 1}, {"long", "9007199254740993"}};
        EXPECT_EQ(Use<Prefs>().All(), expected);
        EXPECT_EQ(SaveMgr::GetLong("long"), 9007199254740993);
        // The stored 2 is not 1 and so reads as false, without falling back to the given default.
        // A missing key or a value of another type does fall back.
        EXPECT_FALSE(SaveMgr::GetBool("int", true));
        EXPECT_TRUE(SaveMgr::GetBool("gone", true));
        EXPECT_EQ(SaveMgr::GetString("int", "other type"), "other type");
    });
}

TEST_F(PrefsTest, AKilledProcessLosesOnlyItsLastFrame) {
    const auto playAndDie = [](App& app) {
        SaveMgr::SetInt("gems", 100);
        app.Step(0.02f);
        SaveMgr::SetInt("gems", 0);
        SaveMgr::FocusSave();
        // This signal cannot be caught, so no destructor gets to write. The zero was set after the
        // last finished frame and is lost.
        std::raise(SIGKILL);
    };
    // Runs in a child process, so the kill does not end the test itself.
    EXPECT_EXIT(Play(playAndDie), testing::KilledBySignal(SIGKILL), "");
    Play([](App&) { EXPECT_EQ(SaveMgr::GetInt("gems"), 100); });
}

TEST_F(PrefsTest, AFailedWriteIsToldOnceAndRetried) {
    Play([this](App& app) {
        std::vector<bool> told;
        Use<Prefs>().failingChanged.Add(app, [&](bool failing) { told.push_back(failing); });
        Database rival(file);
        // The open transaction blocks writes from the app through all ten frames. The repeated
        // failures are told and reported once.
        rival.Transaction([&] {
            SaveMgr::SetInt("gems", 5);
            for (int frame = 0; frame < 10; ++frame)
                app.Step(0.3f);
        });
        // With the lock gone, the waiting value is tried again and written, and the all-clear
        // follows.
        for (int frame = 0; frame < 4; ++frame)
            app.Step(0.3f);
        EXPECT_THAT(told, ElementsAre(true, false));
        EXPECT_THAT(Use<Failures>().Take(), ElementsAre(HasSubstr("cannot be written")));
        EXPECT_EQ(rival.Run("SELECT * FROM prefs").size(), 1u);
    });
}

TEST_F(PrefsTest, ADamagedSaveIsSetAsideForTheLastGoodCopy) {
    // A value this long spreads the data over several pages, so damage far behind the start can
    // hit it.
    Play([](App&) { SaveMgr::SetString("hero", std::string(20000, 'x')); });
    Play([](App&) {});
    const std::string sound = ReadFile(file);
    // Changes one byte in a fresh copy and leaves the sound content as it is for the other cases.
    const auto withBadByte = [&](int offset) { return std::string(sound).replace(offset, 1, "\x7f"); };
    int number = 0;
    for (const std::string& damaged :
         {std::string(), std::string("garbage"), sound.substr(0, sound.size() / 2), sound.substr(0, sound.size() - 10),
          sound.substr(0, 4096) + std::string(sound.size() - 4096, '\0'), withBadByte(18), withBadByte(47)}) {
        WriteFile(file, damaged);
        SaveFile opened(file);
        EXPECT_EQ(opened.OpenedCondition(), Condition::RestoredFromCopy) << number;
        EXPECT_TRUE(opened.Read().contains("hero"));
        // Each damaged file is kept under the next number, byte for byte, so earlier ones are not
        // overwritten.
        EXPECT_EQ(ReadFile(fmt::format("{}.damaged-{}", file.string(), ++number)), damaged);
    }

    WriteFile(file, "garbage");
    WriteFile(file.string() + ".last-good", "garbage");
    // Each SaveFile is gone at the end of its line, so the second can open. It finds the new save
    // that the first one began after giving up the lost one.
    EXPECT_EQ(SaveFile(file).OpenedCondition(), Condition::Lost);
    EXPECT_EQ(SaveFile(file).OpenedCondition(), Condition::Sound);
}

/// While it lives no file of the process can grow, as on a full disk.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &usual);
        // Only the soft limit drops to zero. The hard limit stays, as an ordinary process could
        // not raise it again afterwards.
        const rlimit none{0, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        // The limit goes first; with the handler back and the limit still zero, a write would end
        // the process.
        setrlimit(RLIMIT_FSIZE, &usual);
        std::signal(SIGXFSZ, usualHandler);
    }

private:
    rlimit usual{};
    // Being set as a member, the signal is ignored before the constructor lowers the limit. A
    // write then fails with an error instead of killing the process.
    void (*usualHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

TEST_F(PrefsTest, AFullDiskIsNamedAndCostsNothingThatWasSaved) {
    Play([](App&) { SaveMgr::SetInt("gems", 100); });
    // Declared outside Play, so the disk stays full through the app's quit and its last attempt to
    // save.
    std::optional<FullDisk> disk;
    Play([&](App& app) {
        disk.emplace();
        SaveMgr::SetInt("gems", 0);
        app.Step(0.02f);
        EXPECT_THAT(Use<Failures>().Take(), ElementsAre(HasSubstr("cannot be written")));
    });
    EXPECT_THAT([&] { SaveFile opened(file); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("disk full")));

    disk.reset();
    SaveFile opened(file);
    EXPECT_EQ(opened.OpenedCondition(), Condition::Sound);
    EXPECT_EQ(opened.Read(), (PrefValues{{"gems", 100}}));
}

TEST_F(PrefsTest, ASecondGameOnTheSameSaveIsRefused) {
    // Holds the save for as long as it lives, which is what the second one runs into.
    const SaveFile first(file);
    EXPECT_THAT([&] { SaveFile second(file); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("in use")));
}

} // namespace
} // namespace kestrun
