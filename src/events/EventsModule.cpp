// The registration unit of the seasonal and special events: their pictures, data, the team file,
// screens and HUD strip, the event hook of the main scene's field and the teams' keeper, the debug
// command "event" and the events' class-level state.
#include <optional>
#include <string>

#include "core/GameModule.h"
#if TW_DEVELOPMENT_BUILD
#include "debug/DebugCommands.h"
#endif
#include "engine/Log.h"
#include "events/ChatBoxController.h"
#include "events/EventArt.h"
#include "events/EventController.h"
#include "events/EventsSave.h"
#include "events/SeasonalBadgeController.h"
#include "events/SnomonData.h"
#include "events/SnomonDropData.h"
#include "events/EventTeamConfigAsset.h"
#include "events/TeamArt.h"
#include "events/TeamManager.h"
#include "events/UIChatBoxInstance.h"
#include "events/UIEventExpiringModal.h"
#include "events/UIEventHUDButtons.h"
#include "events/UIEventInfoPopup.h"
#include "events/UIFestiveEggPopup.h"
#include "events/UIHeartEventScreen.h"
#include "events/UILuckyEventScreen.h"
#include "events/UISeasonalBadgeInfoPopup.h"
#include "events/UISeasonalBadgeScreen.h"
#include "events/UISeasonalProgressScreen.h"
#include "events/UITeamSelectPopup.h"
#include "events/UISnowmonBuildScreen.h"
#include "events/ViriDezuAnimation.h"

namespace {

void RegisterResources() {
    EventArt::Register();
    TeamArt::Register();
    EventTeamConfigAsset::RegisterResources();
    ChatBoxController::RegisterResources();
    SnomonData::RegisterResources();
    ViriDezuAnimation::RegisterTemplates();
}

void RegisterScreens() {
    UIEventInfoPopup::RegisterTemplates();
    UIEventExpiringModal::RegisterTemplate();
    UIEventHUDButtons::RegisterTemplate();
    UISeasonalProgressScreen::RegisterTemplate();
    UISeasonalBadgeScreen::RegisterTemplate();
    UISeasonalBadgeInfoPopup::RegisterTemplate();
    UIFestiveEggPopup::RegisterTemplate();
    UIChatBoxInstance::RegisterTemplate();
    UILuckyEventScreen::RegisterTemplate();
    UITeamSelectPopup::RegisterTemplate();
    UIHeartEventScreen::RegisterTemplate();
    UISnowmonBuildScreen::RegisterTemplate();
}

// The field of a new main scene gets the running event's blocks and break hook; the teams' keeper
// comes with the scene.
void BuildMainScene() {
    EventController::OnMainSceneBuilt();
    engine::GameObject::Create("TeamManager")->AddComponent<TeamManager>();
}

#if TW_DEVELOPMENT_BUILD
// "event KIND" runs an event of that kind from 25 hours ago to 25 hours ahead ("event None" ends it).
void RegisterDebugCommands() {
    DebugCommands::Register(
        "event",
        [](const DebugCommands::Args& args) -> std::optional<std::string> {
            if (args.size() == 1 && engine::EnumParse<SpecialEvent>(args[0])) return std::nullopt;
            return "event needs the name of a special event (Winter, Halloween, ... or None)";
        },
        [](const DebugCommands::Args& args) {
            const SpecialEvent season = *engine::EnumParse<SpecialEvent>(args[0]);
            if (season == SpecialEvent::None) EventController::ResetEventData();
            else EventController::_DEBUG_SetActiveEvent(season);
            engine::Debug::Log("Special event " + args[0] + " set up");
        });
}
#endif


void ResetState() {
    EventController::ResetForTests();
    SeasonalBadgeController::ResetForTests();
    ChatBoxController::ResetForTests();
    UIFestiveEggPopup::_instance = {};
    UIFestiveEggPopup::EggsShown = false;
    UIFestiveEggPopup::ChosenEggIndex.reset();
    TeamManager::ResetForTests();
    SnomonData::ResetForTests();
    SnomonDropData::canWatchSnowAd = true;
    ViriDezuAnimation::thisInstance = {};
    UIEventExpiringModal::s_queuedModal = false;
    UIEventExpiringModal::s_eventExpiring = SpecialEvent::None;
    UIEventExpiringModal::s_daysRemaining = 0;
}

} // namespace

extern const GameModule kEventsModule{
    .name = "events",
    .registerResources = RegisterResources,
    .registerScreens = RegisterScreens,
    .buildMainScene = BuildMainScene,
    .resetState = ResetState,
    .registerDebugCommands = TW_DEBUG_COMMANDS(RegisterDebugCommands),
    .captureSave = EventsSave::Capture,
    .restoreSave = EventsSave::Restore,
    .restoreConverted = EventsSave::RestoreConverted,
    .resetNewGame = EventsSave::ResetNewGame,
    .payTimeAway = EventsSave::PayTimeAway,
};
