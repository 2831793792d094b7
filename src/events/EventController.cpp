// The event lifecycle: reading the server's schedule, setting a run up and taking it down, the
// event blocks and their break hook, the days-left rule and the info popup at the start of play.
#include "events/EventController.h"

#include <algorithm>
#include <climits>

#include "backend/PFServerTime.h"
#include "core/AudioManager.h"
#include "core/Common.h"
#include "core/ResourceManager.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Texture.h"
#include "engine/LegacyArithmetic.h"
#include "events/UIEventExpiringModal.h"
#include "events/UIEventInfoPopup.h"
#include "items/SeasonalGear.h"
#include "mining/BlockIndex.h"
#include "mining/BlockLevelManager.h"
#include "mining/Biomes.h"
#include "pickaxes/PickaxeController.h"
#include "progression/Achievements.h"
#include "state/GameBalance.h"
#include "state/GameDataEvents.h"
#include "state/GameDataItems.h"
#include "state/GameDataPicks.h"
#include "tutorials/TutorialController.h"
#include "ui/GUI_imagePulse.h"
#include "ui/UIScreenManager.h"

namespace {

// Held as one constant so that DetachBreakHook removes the same delegate that AttachBreakHook
// added.
const engine::Delegate<void(BlockIndex)> kBreakHook(&EventController::CheckEventBlockBreak);
// The field the hook was put on; a new field (a new main scene) has none.
engine::Handle<BlockLevelManager> hookedField;

// The events whose blocks join a biome while they run, and the share of its weight they take.
struct EventBlock {
    SpecialEvent season;
    Biomes biome;
    BlockIndex block;
    float share;
};
// SetupEventBlocks clears only WinterCandy from Snow before adding. A row with another biome or
// block needs its own removal there, or the block would stay after the event.
constexpr EventBlock kEventBlocks[] = {
    {SpecialEvent::Winter, Biomes::Snow, BlockIndex::WinterCandy, 0.1f},
    {SpecialEvent::NewYear, Biomes::Snow, BlockIndex::WinterCandy, 0.1f},
};
// Harvest and Halloween get the hook too, although CheckEventBlockBreak acts only in the two
// winter seasons.
constexpr SpecialEvent kBreakHookEvents[] = {SpecialEvent::Harvest, SpecialEvent::Winter, SpecialEvent::Halloween,
                                             SpecialEvent::NewYear};

// Seconds from `from` to `to` held at the 32-bit limits: a schedule decades ahead (or a
// damaged one) still reads as far off, never as over.
int32_t SecondsBetween(int64_t from, int64_t to) {
    int64_t diff = 0;
    // The difference itself can overflow 64 bits, as from -1 to INT64_MAX. The order of the two
    // times then tells which limit applies.
    if (__builtin_sub_overflow(to, from, &diff)) return to > from ? INT32_MAX : INT32_MIN;
    return engine::legacy::SaturateToInt32(diff);
}

bool IsWinterSeason(SpecialEvent s) { return s == SpecialEvent::Winter || s == SpecialEvent::NewYear; }

void DetachBreakHook() {
    // The handle yields null when no field is held, and then there is nothing to take the hook
    // off.
    if (BlockLevelManager* field = hookedField.get()) field->OnBlockBreak.Remove(kBreakHook);
    hookedField = nullptr;
}

void AttachBreakHook() {
    // Detaching first leaves the hook on one field at most, however often this is called. Without
    // a field in play nothing is hooked, and OnMainSceneBuilt tries again for a running event.
    DetachBreakHook();
    if (BlockLevelManager* field = BlockLevelManager::Instance.get()) {
        field->OnBlockBreak.Add(kBreakHook);
        hookedField = field;
    }
}

// Looks in the balance table itself, not at the active event, so it also finds candy left by an
// earlier setup. False while no balance is loaded or it has no Snow biome.
bool SnowHoldsWinterCandy() {
    if (!GameBalance::gameBalance) return false;
    const auto& biomes = GameBalance::gameBalance->BiomeDef;
    const auto snow = biomes.find(Biomes::Snow);
    return snow != biomes.end() && snow->second.contains(BlockIndex::WinterCandy);
}

} // namespace

const std::vector<std::pair<SpecialEvent, std::string>> EventController::SEASON_IDS = {
    {SpecialEvent::None, "none"},          {SpecialEvent::Harvest, "harvest"},
    {SpecialEvent::Winter, "winter"},      {SpecialEvent::Halloween, "halloween"},
    {SpecialEvent::NewYear, "newyear"},    {SpecialEvent::Lucky, "lucky"},
    {SpecialEvent::Easter, "easter"},      {SpecialEvent::BossRush, "bossrush"},
    {SpecialEvent::Firework, "firework"},  {SpecialEvent::MeatloafParty, "meatloafparty"},
    {SpecialEvent::Heart, "heart"},
};

int64_t EventController::NowUnix() {
    return Brelvox::Common::ToUnixTime(PFServerTime::TimeInitalized ? PFServerTime::CurrentEstimatedServerDateTime()
                                                                     : engine::Clock::UtcNow());
}

std::string EventController::ActiveSeasonImagePath() {
    // An asset is named by the last part of its path: the event's name.
    return ActiveSeasonImage ? kSeasonIconFolder + ActiveSeasonImage->name : std::string();
}

// ---- the schedule ----

void EventController::ProcessEventPayload() {
    const std::string& text = GameData::specialEventPayload;
    // Returns silently, so a schedule that was never filled in is not logged as an error; text
    // with a brace that fails to parse is.
    if (text.empty() || text.find('{') == std::string::npos) return;
    std::string error;
    const auto bundle = EventPayloadBundle::Parse(text, error);
    if (!bundle) {
        engine::Debug::LogError("Events: the server's event schedule is not usable (" + error + "); the event in play stays");
        return;
    }
    // Read once, so that every run is judged against the same moment.
    const int64_t now = NowUnix();
    std::optional<EventPayload> active, next;
    bool activeFound = false;
    for (const EventPayload& p : bundle->eventPayloadList) {
        // A run already over is neither active nor next. With now = 100 and runs 50-90, 80-120,
        // 150-200 and 130-140, the second is active and the last is next. Of runs with equal
        // starts, the first listed stays next.
        if (p.eventStart <= now) {
            // The first run that covers now wins, even one whose name matches no event.
            if (!activeFound && now < p.eventEnd) {
                active = p;
                activeFound = true;
            }
        } else if (!next || p.eventStart < next->eventStart) {
            next = p;
        }
    }
    ActiveSeasonPayload = active;
    NextUpcomingEvent = next;
    // Runs for every usable schedule, even if the run is unchanged or there is none, so listeners
    // are told again each time.
    SetupEvent(ActiveSeasonPayload);
}

void EventController::SetupEvent(const std::optional<EventPayload>& newEvent) {
    // Payload and season are set before the other steps because the days-left check reads both and
    // listeners may too. The argument can be ActiveSeasonPayload itself, in which case this
    // assignment changes nothing.
    ActiveSeasonPayload = newEvent;
    // A run whose name matches no event leaves a payload with season None, which is why the
    // functions below test both.
    ACTIVE_SEASON = newEvent ? newEvent->GetEvent() : SpecialEvent::None;
    if (ACTIVE_SEASON != SpecialEvent::None)
        ActiveSeasonImage = engine::Resources::Load<engine::Sprite>(kSeasonIconFolder + std::string(engine::EnumName(ACTIVE_SEASON)));
    SetupEventBlocks(ACTIVE_SEASON);
    CheckForEventExpireModal();
    OnSpecialEventUpdate.Invoke();
    SeasonalGear::populateSeasonalItemAvailability(ACTIVE_SEASON);
    PickaxeController::UpdatePickaxeStats();
}

// Uses the full setup with no run, so that blocks and hook come off and listeners hear of it.
// NextUpcomingEvent is left as it was.
void EventController::ResetEventData() { SetupEvent(std::nullopt); }

void EventController::EventExpireCheck() {
    if (ACTIVE_SEASON == SpecialEvent::None || !ActiveSeasonPayload) return;
    if (SecondsTillEventExpires() != 0) return;
    // Clearing comes first because ProcessEventPayload returns early on an empty or refused
    // schedule, which would leave the finished run in play.
    ResetEventData();
    ProcessEventPayload();
}

int32_t EventController::SecondsTillEventExpires() {
    if (ACTIVE_SEASON == SpecialEvent::None || !ActiveSeasonPayload) return -1;
    // A run that ended 5 seconds ago gives 0, not -5. EventExpireCheck waits for exactly that 0,
    // and -1 stays reserved for no run.
    return std::max(0, SecondsBetween(NowUnix(), ActiveSeasonPayload->eventEnd));
}

int32_t EventController::SecondsTillNextEvent() {
    if (!NextUpcomingEvent) return -1;
    const int64_t now = NowUnix();
    // The stored next run is not replaced when it begins, so this reads -1 from its start until
    // the schedule is processed again.
    if (!(now < NextUpcomingEvent->eventStart)) return -1;
    return std::max(0, SecondsBetween(now, NextUpcomingEvent->eventStart));
}

void EventController::CheckForEventExpireModal() {
    if (ACTIVE_SEASON == SpecialEvent::None || !ActiveSeasonPayload) return;
    const int64_t now = NowUnix();
    if (!(now < ActiveSeasonPayload->eventEnd)) return;
    // The whole days left, as the event's button and its info popup count them: with "1D 5H" left
    // the notice says one day is left, and "Last day!" only once no whole day is.
    const int32_t wholeDays = SecondsTillEventExpires() / kSecondsADay;
    // Kept counted with the day under way (1 on the last day), as saves have always counted it.
    const int32_t shownKey = wholeDays + 1;
    // With 104400 seconds left (1D 5H) wholeDays is 1 and the key 2; below 86400 they are 0 and 1.
    // Five whole days or more show nothing, and a key equal to the stored one was already shown.
    if (wholeDays > 4 || shownKey == GameData::eventExpiringModalDayShown) return;
    GameData::eventExpiringModalDayShown = shownKey;
    UIEventExpiringModal::CreateModal(ACTIVE_SEASON, wholeDays);
}

// ---- event blocks ----

void EventController::SetupEventBlocks(SpecialEvent eventToProcess) {
    // Taken out before anything is added, so that repeating a setup, or going from Winter straight
    // to NewYear, does not add the candy on top of itself.
    if (SnowHoldsWinterCandy()) BlockLevelManager::RemoveBlockFromBiome(Biomes::Snow, BlockIndex::WinterCandy);
    DetachBreakHook();
    for (const EventBlock& b : kEventBlocks)
        if (b.season == eventToProcess) BlockLevelManager::AddBlockToBiome(b.biome, b.block, b.share);
    for (SpecialEvent s : kBreakHookEvents)
        if (s == eventToProcess) AttachBreakHook();
}

void EventController::CheckEventBlockBreak(BlockIndex lastBlockBroke) {
    if (!IsWinterSeason(ACTIVE_SEASON)) return;
    if (lastBlockBroke == BlockIndex::Snow) {
        const double r = ResourceManager::rand.NextDouble();
        // The comparison is strict, so a chance of 0 awards nothing even on a draw of 0.
        if (GameData::SNOWFLAKE_CHANCE_SNOWFLAKEPPS > r) {
            AudioManager::Play(ResourceManager::AudioLabel::ChestItemSpecial);
            // The indicator is optional: without a pulse component the snowflake is still awarded.
            if (auto* pulse = engine::ComponentCast<GUI_imagePulse>(ResourceManager::imagePulse.get()))
                pulse->showIndicator(kSnowflakeTexture);
            GameData::AwardUnlockableSeasonalItem(SeasonalItem::Snowflake);
            GameData::recalculateDropChance(Struts::ItemType::SeasonalItem, static_cast<int32_t>(SeasonalItem::Snowflake),
                                            GameData::SNOWFLAKE_CHANCE_SNOWFLAKEPPS,
                                            GameData::BASE_SNOWFLAKE_CHANCE_SNOWFLAKEPPS);
        }
    } else if (lastBlockBroke == BlockIndex::WinterCandy && PickaxeController::ActivePickaxe == Pickaxe::Candy) {
        Achievements::UnlockSpecial(Achievements::SpecialAchievementEvent::CandyPickaxeonCandyBlock, 0);
    }
}

bool EventController::BlockBreakHookAttached() {
    BlockLevelManager* field = hookedField.get();
    // A hook on an earlier field does not count, even if that field still exists.
    return field && field == BlockLevelManager::Instance.get();
}

void EventController::OnMainSceneBuilt() {
    // Renews only what belongs to the field. A full SetupEvent would also raise
    // OnSpecialEventUpdate and might show the days-left notice.
    if (ACTIVE_SEASON != SpecialEvent::None) SetupEventBlocks(ACTIVE_SEASON);
}

// ---- popups ----

bool EventController::CheckToAutoshowCurrentEventPopup() {
    // Nothing is recorded when a tutorial holds the popup back, so a later call can still show it.
    if (TutorialController::IsTutorialEnabled(TutorialType::FTE1_swing) ||
        TutorialController::IsTutorialEnabled(TutorialType::FTE2_buy) || ACTIVE_SEASON == SpecialEvent::None)
        return false;
    if (!ActiveSeasonPayload || UIEventInfoPopup::HasPopupBeenSeen(*ActiveSeasonPayload)) return false;
    ShowCurrentEventPopup();
    return true;
}

void EventController::ShowCurrentEventPopup() {
    if (ACTIVE_SEASON == SpecialEvent::None || !ActiveSeasonPayload) return;
    UIScreenManager* manager = UIScreenManager::Instance.get();
    if (!manager) return;
    // Each event has a screen of its own, such as "EventInfoPopupWinter". It is shown before its
    // component is looked up and filled with the run.
    manager->Show(kInfoPopupPrefix + std::string(engine::EnumName(ACTIVE_SEASON)));
    if (auto* popup = manager->GetScreenComponent<UIEventInfoPopup>()) popup->SetupPopup(*ActiveSeasonPayload);
}

void EventController::_DEBUG_SetActiveEvent(SpecialEvent season) {
    EventPayload run;
    // None finds the name "none", which GetEvent maps back to None, so asking for None clears the
    // event in play.
    for (const auto& [s, name] : SEASON_IDS)
        if (s == season) run.eventName = name;
    const int64_t now = NowUnix();
    run.eventStart = now - kDebugRunHalfSeconds;
    // With 90000 seconds left the run has one whole day, so the setup can bring up the days-left
    // notice too.
    run.eventEnd = now + kDebugRunHalfSeconds;
    // The run lasts until the next usable schedule is processed, which replaces it.
    SetupEvent(run);
}

// Sets the fields directly instead of calling ResetEventData, so no listener is called and the
// biomes are left alone.
void EventController::ResetForTests() {
    ACTIVE_SEASON = SpecialEvent::None;
    ActiveSeasonPayload.reset();
    ActiveSeasonImage = nullptr;
    NextUpcomingEvent.reset();
    OnSpecialEventUpdate.Clear();
    hookedField = nullptr;
}
