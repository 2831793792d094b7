// The registration unit of the backend session: the server's clock, the start-up check, the cloud
// save, account linking and the saved segments (the session itself lives in the installed
// backend, which the reset list uninstalls); the link nag's screen; and debug commands for what
// the settings screen and the redeem box's service codes will open.
#include <memory>
#include <optional>
#include <string>

#include "backend/DeviceSync.h"
#include "backend/DeviceSyncPopup.h"
#include "backend/PFCloudSave.h"
#include "backend/PFServerTime.h"
#include "backend/PFUserData.h"
#include "backend/PFVersionCheck.h"
#include "backend/SegmentController.h"
#include "backend/UIDeviceSyncImportant.h"
#include "core/GameModule.h"
#include "debug/DebugCommands.h"
#include "ui/PopupViewController.h"
#include "ui/UIScreenManager.h"

namespace {

void RegisterScreens() { UIDeviceSyncImportant::RegisterTemplate(); }

void ResetState() {
    SegmentController::ResetForTests();
    PFServerTime::ResetForTests();
    PFVersionCheck::ResetForTests();
    PFCloudSave::ResetForTests();
    DeviceSync::ResetForTests();
    PFUserData::ResetForTests();
    UIDeviceSyncImportant::ResetForTests();
}

std::optional<std::string> NoArguments(const DebugCommands::Args& args) {
    if (args.empty()) return std::nullopt;
    return std::string("takes no arguments");
}

void RegisterDebugCommands() {
    // What the settings screen's sync button does: the popup, and its screens back to the root.
    DebugCommands::Register("devicesync", NoArguments, [](const DebugCommands::Args&) {
        if (PopupViewController* queue = PopupViewController::Find()) queue->ShowPopup(std::make_shared<DeviceSyncPopup>(), false);
        if (UIScreenManager* screens = UIScreenManager::Instance.get()) screens->BackToRoot();
    });
    // The service code that moves this device to an account of its own.
    DebugCommands::Register("delink", NoArguments, [](const DebugCommands::Args&) { DeviceSync::DeLinkToNewCustomID(false); });
}

} // namespace

extern const GameModule kBackendModule{
    .name = "backend",
    .registerScreens = RegisterScreens,
    .resetState = ResetState,
    .registerDebugCommands = RegisterDebugCommands,
};
