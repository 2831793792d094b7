// The registration unit of the backend session: the server's clock, the start-up check, the cloud
// save, account linking and the saved segments (the session itself lives in the installed
// backend, which the reset list uninstalls); the link nag's screen; the notice of a backend store
// made anew; and debug commands for what the redeem box's service codes will open.
#include <optional>
#include <string>

#include "backend/BackendSave.h"
#include "backend/DeviceSync.h"
#include "backend/PFAuthController.h"
#include "backend/PFCloudSave.h"
#include "backend/PFServerTime.h"
#include "backend/PFUserData.h"
#include "backend/PFVersionCheck.h"
#include "backend/PlatformCloudSave.h"
#include "backend/RemadeStoreNotice.h"
#include "backend/SegmentController.h"
#include "backend/UIDeviceSyncImportant.h"
#include "core/GameModule.h"
#include "core/SceneController.h"
#if TW_DEVELOPMENT_BUILD
#include "debug/DebugCommands.h"
#endif
#include "platform/Backend.h"
#include "platform/Service.h"

namespace {

void RegisterScreens() { UIDeviceSyncImportant::RegisterTemplate(); }

// The player hears once, when the main scene is up, that the backend's damaged store was made
// anew: the account was made again, and the cloud copy is saved again from now on.
bool g_toldOfRemadeStore = false;

void TellOfRemadeStore() {
    SceneController::OnMainSceneStart.Remove(&TellOfRemadeStore);
    const std::string aside = platform::Service<platform::Backend>::Get().StoreSetAside();
    if (g_toldOfRemadeStore || aside.empty()) return;
    g_toldOfRemadeStore = true;
    RemadeStoreNotice::Show(aside);
}

void BuildMainScene() {
    SceneController::OnMainSceneStart.Remove(&TellOfRemadeStore);
    SceneController::OnMainSceneStart += &TellOfRemadeStore;
}

void ResetState() {
    g_toldOfRemadeStore = false;
    SceneController::OnMainSceneStart.Remove(&TellOfRemadeStore);
    PFAuthController::ResetForTests();
    SegmentController::ResetForTests();
    PFServerTime::ResetForTests();
    PFVersionCheck::ResetForTests();
    PFCloudSave::ResetForTests();
    DeviceSync::ResetForTests();
    PFUserData::ResetForTests();
    UIDeviceSyncImportant::ResetForTests();
    PlatformCloudSave::ResetForTests();
}

#if TW_DEVELOPMENT_BUILD
std::optional<std::string> NoArguments(const DebugCommands::Args& args) {
    if (args.empty()) return std::nullopt;
    return std::string("takes no arguments");
}

void RegisterDebugCommands() {
    // The redeem box's service codes: moving this device to an account of its own, and the
    // platform's saved games.
    DebugCommands::Register("delink", NoArguments, [](const DebugCommands::Args&) { DeviceSync::DeLinkToNewCustomID(false); });
    DebugCommands::Register("savedgames", NoArguments, [](const DebugCommands::Args&) { PlatformCloudSave::DownloadPopup(); });
}
#endif


} // namespace

extern const GameModule kBackendModule{
    .name = "backend",
    .registerScreens = RegisterScreens,
    .buildMainScene = BuildMainScene,
    .resetState = ResetState,
    .registerDebugCommands = TW_DEBUG_COMMANDS(RegisterDebugCommands),
    .captureSave = BackendSave::Capture,
    .restoreSave = BackendSave::Restore,
};
