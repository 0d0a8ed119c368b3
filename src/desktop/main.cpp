/*
 * Runs the game in a desktop window from the command line. main parses the options and passes them
 * to Play, which gives a new App its device, the Desktop service, a window, a font and sound, then
 * starts the game and stays in the window's loop. A std::exception from any of this ends up in
 * main, which prints it, also shows it in an alert if the error stream seems unread, and returns a
 * failure code.
 */
#include "desktop/Desktop.h"
#include "desktop/Settings.h"
#include "engine/app/LargePages.h"
#include "engine/app/Log.h"
#include "engine/audio/Mixer.h"
#include "engine/device/SystemDevice.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Picture.h"
#include "engine/text/Font.h"
#include "engine/window/Window.h"
#include "engine/window/WindowLoop.h"
#include "frame/startup/GameInit.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <unistd.h>

namespace kestrun {
namespace {

constexpr const char* iconPicture = "Art/appIcon";
constexpr int iconSize = 128;

/// An empty path stands for the user's own XDG folder.
struct Options {
    std::filesystem::path dataFolder;
    std::filesystem::path settingsFile;
    bool keepLog = false;
};

/// Not when the game was started from a menu, which sends it to a log.
bool IsErrorStreamRead() {
    // A terminal or a pipe counts as read, a plain file does not. The error code keeps is_fifo
    // from throwing; if it fails, the answer is no and the alert appears.
    std::error_code ignored;
    return isatty(STDERR_FILENO) || std::filesystem::is_fifo("/dev/stderr", ignored);
}

void Play(const Options& options) {
    // Local to Play, so the app is torn down before main handles an exception.
    App app;
    app.Use<Log>().keepOn = options.keepLog;
    // Before Desktop, whose Init writes the kept id into the app's Device.
    app.Provide<Device, SystemDevice>();
    app.Provide<Desktop>(
        Desktop::Options{.dataFolder = options.dataFolder.empty() ? DefaultDataFolder() : options.dataFolder,
                         .settings = LoadSettings(options.settingsFile),
                         .repeatable = false});
    Window& window = app.Provide<Output, Window>("Kestrun");
    window.SetIcon(Picture::Load(iconPicture).ToBitmap(iconSize, iconSize));
    app.Use<Font>().Open();
    app.Provide<Mixer>(SoundDevice::OpenSpeakers());
    GameInit::Start();
    RunInWindow(app, window);
}

} // namespace
} // namespace kestrun

int main(int argc, char** argv) {
    kestrun::StartWithLargeHeapPages(argv);
    kestrun::Options options;
    CLI::App commandLine("Kestrun: lead a team of survivors through the wasteland.\n"
                         "The mouse is your finger; WASD and the arrow keys also steer.",
                         "kestrun");
    commandLine.set_version_flag("--version", "Kestrun " + kestrun::Device::BuiltVersion());
    commandLine.add_option("--data-dir", options.dataFolder, "Keep the save here (default: the XDG data folder)")
        ->option_text("DIR");
    // The check turns a wrong path into a command-line error. LoadSettings gets an empty path if
    // the option is absent.
    commandLine.add_option("--config", options.settingsFile, "Read the settings from this file")
        ->check(CLI::ExistingFile)
        ->option_text("FILE");
    commandLine.add_flag("--log", options.keepLog, "Keep the log on, on the standard error stream");
    // Returns from main for --help, --version and faulty options, so the game is not started for
    // them.
    CLI11_PARSE(commandLine, argc, argv);

    try {
        kestrun::Play(options);
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "kestrun: {}\n", failure.what());
        if (!kestrun::IsErrorStreamRead())
            kestrun::Window::Alert("Kestrun", failure.what());
        return EXIT_FAILURE;
    }
}
