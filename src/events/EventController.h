#pragma once
// The special event in play. The server's schedule (GameData::specialEventPayload, see
// EventPayload.h) decides which run is on now and which comes next; setting a run up adds its
// event blocks and block-break hook, may show the days-left notice and tells the game through
// OnSpecialEventUpdate. At most one event runs at a time. "Now" is the server's estimated time
// once known, else the device's UTC clock. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Delegate.h"
#include "events/EventPayload.h"
#include "events/SpecialEvent.h"

namespace engine {
class Sprite;
}
enum class BlockIndex : int32_t;

class EventController {
public:
    // Each event's server name, in the order names are matched.
    static const std::vector<std::pair<SpecialEvent, std::string>> SEASON_IDS;
    static constexpr const char* kSeasonIconFolder = "Textures/SeasonIcons/";
    static constexpr const char* kSnowflakeTexture = "Textures/Items/Seasonal/snowflake";
    static constexpr const char* kInfoPopupPrefix = "EventInfoPopup";
    // How far the debug run reaches either side of now: 25 hours.
    static constexpr int64_t kDebugRunHalfSeconds = 90000;
    static constexpr int32_t kSecondsADay = 86400;

    static inline SpecialEvent ACTIVE_SEASON = SpecialEvent::None;
    static inline std::optional<EventPayload> ActiveSeasonPayload{};
    // The picture of the last event that started (kept when it ends).
    static inline std::shared_ptr<engine::Sprite> ActiveSeasonImage{};
    // The path images draw ActiveSeasonImage by; "" without one.
    static std::string ActiveSeasonImagePath();
    static inline std::optional<EventPayload> NextUpcomingEvent{};
    // Raised each time an event is set up or cleared, after ACTIVE_SEASON is set.
    static inline engine::Event<> OnSpecialEventUpdate{};

    // Reads the stored schedule and sets up the run that covers now (or none). An empty text, one
    // without "{" or a document that is refused changes nothing (the refusal is logged).
    static void ProcessEventPayload();
    static void SetupEvent(const std::optional<EventPayload>& newEvent);
    static void ResetEventData();
    // The "EventCheck" timer: an active run with no seconds left ends, and the schedule is read
    // again, which may start the next run at once.
    static void EventExpireCheck();
    // -1 without an active run; else the seconds left, at least 0.
    static int32_t SecondsTillEventExpires();
    // -1 when no run is due to start later; else the seconds until it starts.
    static int32_t SecondsTillNextEvent();
    // Shows the days-left notice once for each whole day count from 5 down to 1.
    static void CheckForEventExpireModal();
    static void SetupEventBlocks(SpecialEvent eventToProcess);
    static void CheckEventBlockBreak(BlockIndex lastBlockBroke);
    // Shows the active run's info popup when the first tutorials are done and this run's popup
    // was not completed before; true when it showed.
    static bool CheckToAutoshowCurrentEventPopup();
    static void ShowCurrentEventPopup();
    // A run of that kind from 25 hours ago to 25 hours ahead; the stored schedule stays.
    static void _DEBUG_SetActiveEvent(SpecialEvent season);

    // Unix seconds now, by the server's clock when known.
    static int64_t NowUnix();
    // The block-break hook is on the mining field in play.
    static bool BlockBreakHookAttached();
    // The main scene's field is new: the running event's blocks and hook go onto it.
    static void OnMainSceneBuilt();
    static void ResetForTests();
};
