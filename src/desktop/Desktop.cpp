/*
 * Sets an app up to run without a phone or remote servers. Init opens the save and the device id
 * if there is a data folder, starts a local service for addresses left empty, and then provides
 * the settings as Params, because starting the service fills those addresses in. Later news waits
 * in two mailboxes, a warning's text name and a list of login codes, which OnPhase empties into
 * the host's notification in the Receive phase. The service delivers codes from its own threads,
 * so a mutex guards that list.
 */
#include "desktop/Desktop.h"

#include "desktop/DesktopHost.h"
#include "desktop/screens/HostNotification.h"
#include "engine/app/Failures.h"
#include "engine/base/Files.h"
#include "engine/device/Device.h"
#include "engine/net/Http.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "server/Params.h"
#include "services/LocalServices.h"
#include "services/Secrets.h"

#include <algorithm>
#include <fmt/format.h>
#include <utility>

namespace kestrun {
namespace {

// saveWarning keeps just a view of these names, so they have to be literals that last for the
// whole run.
constexpr std::string_view saveRestoredText = "@host.saveRestored";
constexpr std::string_view saveLostText = "@host.saveLost";
constexpr std::string_view valueDamagedText = "@host.valueDamaged";
constexpr std::string_view saveFailingText = "@host.saveFailing";
constexpr std::string_view saveWorkingText = "@host.saveWorking";

/// In a file of its own, since an account switch wipes the store. The visitor's account goes by it, so an unreadable
/// one is kept for recovery by hand rather than overwritten; an empty one was cut short before it was ever used.
std::string KeptDeviceId(const std::filesystem::path& file) {
    // No result from TryReadFile counts as empty, which leads straight to a new id.
    const std::string kept = TryReadFile(file).value_or("");
    if (uniqueIdForm.Matches(kept))
        return kept;
    if (!kept.empty()) {
        // The rename frees the name for the new id. It throws on failure, so a damaged id that
        // cannot be moved is not overwritten.
        const std::filesystem::path aside = FreeDamagedName(file);
        std::filesystem::rename(file, aside);
        ReportFailure(fmt::format("the device id cannot be read, and is kept as {}", aside.filename().string()));
    }
    std::string id = uniqueIdForm.Generate();
    WriteFile(file, id);
    return id;
}

} // namespace

Desktop::Desktop(Options options) : options(std::move(options)) {}

Desktop::~Desktop() = default;

void Desktop::Init() {
    App& app = App::Current();
    if (!options.dataFolder.empty()) {
        OpenSave();
        Use<Device>().id = KeptDeviceId(options.dataFolder / "device-id");
    }
    // After OpenSave, so that the handlers are attached to the Prefs that the save file backs.
    Use<Prefs>().failingChanged.Add(this, &Desktop::OnSaveFailing);
    Use<Prefs>().damageKept.Add(this, [this] { saveWarning = valueDamagedText; });
    Use<Http>().lockstep = options.repeatable;

    // Has to be read before StartLocalServices fills the empty address in. Read afterwards it
    // would be false, and the host would refuse to pay.
    const bool paymentsAreLocal = options.settings.paymentAddress.empty();
    StartLocalServices();
    app.Provide<Params>(options.settings);
    host = app.Provide<Host, DesktopHost>(paymentsAreLocal);
}

// create_directories returns true only if it made the folder, so one that already exists keeps its
// permissions.
void Desktop::OpenSave() {
    // The save holds the player's phone number, and the id by which the server hands out the cloud save.
    if (std::filesystem::create_directories(options.dataFolder))
        std::filesystem::permissions(options.dataFolder, std::filesystem::perms::owner_all);
    const auto save = std::make_shared<SaveFile>(options.dataFolder / "save.db");
    App::Current().Provide<Prefs>(save);
    if (save->OpenedCondition() != SaveFile::Condition::Sound)
        saveWarning = save->OpenedCondition() == SaveFile::Condition::Lost ? saveLostText : saveRestoredText;
}

void Desktop::StartLocalServices() {
    ServerSettings& settings = options.settings;
    // Both flags depend on which addresses are still empty, so they are set before the loop at the
    // end fills them.
    settings.localIdentityCheck = settings.identityAddress.empty();
    settings.localAccounts = settings.apiAddress.empty();
    // Pointers into the settings, so that the last loop can write through them. If only
    // api_address was given, the other four stay in the list and all get the one service's
    // address.
    std::vector addresses{&settings.apiAddress, &settings.paymentAddress, &settings.staticFileAddress,
                          &settings.identityAddress, &settings.webSiteAddress};
    std::erase_if(addresses, [](const std::string* address) { return !address->empty(); });
    if (addresses.empty())
        return;

    // Stores the code and leaves the showing to OnPhase, as this may run on a thread of the
    // service.
    const auto receiveCode = [this](const std::string&, const std::string& code) {
        const std::scoped_lock lock(inboxMutex);
        codeInbox.push_back(code);
    };
    services = std::make_unique<LocalServices>(LocalServices::Options{.dataFolder = options.dataFolder,
                                                                      .contentFolder = Use<Resources>().Root(),
                                                                      .credentials = settings.credentials,
                                                                      .sendSms = receiveCode});
    // What the service accepts replaces what was configured, so Params later carries credentials
    // that it knows.
    settings.credentials = services->AcceptedCredentials();
    for (std::string* address : addresses)
        *address = services->Address();
}

void Desktop::OnPhase(Phase phase) {
    if (phase != Phase::Receive)
        return;
    if (!saveWarning.empty())
        host->Notification().ShowWarning(std::exchange(saveWarning, {}));
    const std::scoped_lock lock(inboxMutex);
    // The exchange empties the inbox, so each code is shown once. With two codes waiting, the
    // later one stays on the banner and in lastLoginCode.
    for (const std::string& code : std::exchange(codeInbox, {})) {
        lastLoginCode = code;
        host->Notification().ShowLoginCode(code);
    }
}

void Desktop::StopLocalServices() {
    services.reset();
}

// Replaces a warning that still waits: if saving fails and recovers before the next Receive phase,
// just the recovery is shown.
void Desktop::OnSaveFailing(bool failing) {
    saveWarning = failing ? saveFailingText : saveWorkingText;
}

} // namespace kestrun
