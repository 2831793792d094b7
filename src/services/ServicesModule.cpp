// The registration unit of the platform services, analytics, messages and codes: their screens
// and class-level state, and the call-to-action lines' pictures.
#include "core/GameModule.h"
#include "save/SaveReports.h"
#include "services/Analytics.h"
#include "services/BVXCodes.h"
#include "services/BVXVersionCheck.h"
#include "services/CTAArt.h"
#include "services/PFNewsController.h"
#include "services/PluginController.h"
#include "services/ResolutionController.h"
#include "services/ServicesSave.h"
#include "services/SocialEvent.h"
#include "services/SuperSonicWebglEvents.h"
#include "services/UIAboutScreen.h"
#include "services/UICTAController.h"
#include "services/UIDiscordLinkPopup.h"
#include "services/UIFriendInvitePickaxePopup.h"
#include "services/UIInboxScreen.h"
#include "services/UINewsMessagePopup.h"
#include "services/UINewsScreen.h"
#include "services/UIPushNotifPopup.h"
#include "services/UIRedeemCodePopup.h"

namespace {

void RegisterResources() {
    PluginController::RegisterTemplates();
    CTAArt::Register();
}

// Nine templates; a new screen of this module needs its call here and its include above.
void RegisterScreens() {
    UINewsMessagePopup::RegisterTemplate();
    UIRedeemCodePopup::RegisterTemplate();
    UIAboutScreen::RegisterTemplate();
    UIDiscordLinkPopup::RegisterTemplate();
    UIPushNotifPopup::RegisterTemplate();
    UINewsScreen::RegisterTemplate();
    UIInboxScreen::RegisterTemplate();
    UIFriendInvitePickaxePopup::RegisterTemplate();
    UICTAController::RegisterTemplate();
}

// Reached through the module table's resetState. A service here that gains static state needs its
// own reset call, or its values carry over.
void ResetState() {
    Analytics::ResetForTests();
    BVXVersionCheck::ResetForTests();
    BVXCodes::ResetForTests();
    // Puts the rating counter back to 0, so the third check after the reset is again the one that
    // may ask.
    SocialEvent::ResetForTests();
    SuperSonicWebglEvents::ResetForTests();
    PluginController::instance.Reset();
    PFNewsController::ResetForTests();
    UICTAController::ResetForTests();
    // Also empties ResolutionChanged, so its listeners have to subscribe again afterwards.
    ResolutionController::ResetForTests();
}

// What the ground floor reports reaches the analytics hub.
void ForwardGroundReport(const std::string& name, const AnalyticsParams& parameters) { Analytics::LogEvent(name, parameters); }

// AddUnique, so that running the hook again does not log each report twice.
void ConnectEvents() { SaveReports::Reported.AddUnique(&ForwardGroundReport); }

} // namespace

// The extern is needed: a const object at namespace scope is otherwise private to its unit and
// could not be linked from elsewhere. The named fields must stand in the order GameModule declares
// them.
extern const GameModule kServicesModule{
    .name = "services",
    .registerResources = RegisterResources,
    .registerScreens = RegisterScreens,
    .resetState = ResetState,
    .connectEvents = ConnectEvents,
    .captureSave = ServicesSave::Capture,
    .restoreSave = ServicesSave::Restore,
    .restoreConverted = ServicesSave::RestoreConverted,
    .resetNewGame = ServicesSave::ResetNewGame,
};
