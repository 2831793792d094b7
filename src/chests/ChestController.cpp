// Sections: one slot | the controller: creation, slots, opening | saving and
// time away | the discovery order.
#include "chests/ChestController.h"

#include <algorithm>
#include <limits>
#include <string>

#include "chests/ChestAnimationNew.h"
#include "chests/ChestArt.h"
#include "chests/ChestDrops.h"
#include "chests/ChestsSave.h"
#include "chests/SubtractiveRandom.h"
#include "core/ResourceManager.h"
#include "core/SceneController.h"
#include "core/TimerController.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Texture.h"
#include "engine/ui/Localization.h"
#include "events/EventController.h"
#include "progression/RecordsController.h"
#include "state/GameBalance.h"
#include "state/GameDataChests.h"
#include "state/GameDataPickaxes.h"
#include "tutorials/TutorialController.h"
#include "ui/GUIUtil.h"

using State = ChestData::ChestState;

namespace {

using CS = ChestSize;

// StartChestTimer and InitFromSavedData add this action and StopTicking removes it, each building
// a fresh one. Object and method have to be the same pair in all three places, or the removal
// would not match what was added.
engine::Action TickOf(ChestData& data) { return engine::Action(&data, &ChestData::Tick); }

// Null when the balance has no record for the kind, so callers test the result before reading a
// duration.
const ChestDropData* RecordFor(ChestSize size) { return GameBalance::gameBalance->ChestDef.FindDropData(size); }

// Grows the list on demand, so a kind with a high number needs no preparation: index 5 in a list
// of 3 resizes it to 6, fills the gap with zeros and leaves a 1 at the end. A count at the int32
// maximum stays there instead of overflowing.
template <class Array>
void Bump(Array& counts, size_t index) {
    if (index >= counts.size()) counts.resize(index + 1, 0);
    if (counts[index] < std::numeric_limits<int32_t>::max()) ++counts[index];
}

} // namespace

// StartChestOpen uses the number of the result as an index into GameData::eventChestsOpened, so
// whatever falls to the default is counted under None.
SpecialEvent ChestController::GetEventForChest(ChestSize size) {
    switch (size) {
    case CS::luckysmall:
    case CS::luckylarge:
    case CS::lucky_free:
    case CS::luckyxlarge: return SpecialEvent::Lucky;
    default: return SpecialEvent::None;
    }
}

ChestSize ChestController::FreeChestSizeForSeason(SpecialEvent season) {
    // The tutorial test comes before the season, so until normal chests may open the season has no
    // say in the free chest.
    if (!TutorialController::ShouldOpenNormalChests()) return CS::preabilitytutorial;
    switch (season) {
    case SpecialEvent::Harvest: return CS::harvest_free;
    case SpecialEvent::Winter:
    case SpecialEvent::NewYear: return CS::winter_free;
    case SpecialEvent::Halloween: return CS::pumpkin_free;
    case SpecialEvent::Lucky: return CS::lucky_free;
    case SpecialEvent::Easter: return CS::easter_free;
    case SpecialEvent::BossRush: return CS::bossrush_free;
    case SpecialEvent::MeatloafParty: return CS::mlparty_free;
    default: return CS::free;
    }
}

// A kind without a price of its own costs 400. The large heart and lucky chests share one balance
// value, so changing it moves both prices.
int32_t ChestController::GetRunicCostForIAPChestSize(ChestSize size) {
    const GameBalance& g = *GameBalance::gameBalance;
    switch (size) {
    case CS::gold_premium: return g.GoldPremiumChestCost;
    case CS::diamond_premium: return g.DiamondPremiumChestCost;
    case CS::supermagical_premium: return g.SuperMagicalPremiumChestCost;
    case CS::pumpkin_premium: return g.PumpkinPremiumChestCost;
    case CS::harvest_premium: return g.HarvestPremiumChestCost;
    case CS::winter_premium: return g.WinterPremiumChestCost;
    case CS::easterlarge: return g.EasterPremiumChestCost;
    case CS::bossrush_premium: return g.BossRushPremiumChestCost;
    case CS::mlparty_premium: return g.MLPartyPremiumChestCost;
    case CS::heartlarge:
    case CS::luckylarge: return g.HeartLargePremiumChestCost;
    default: return 400;
    }
}

// All boss chests share one scene path, while another kind gets one from its enum name, as in
// "Chests/gold/ChestAnimation". The path need not lead to a template: StartChestOpen falls back to
// the default scene.
std::string ChestController::ChestAnimationPath(ChestSize size) {
    const std::string name = IsBossChest(size) ? "boss_large" : std::string(engine::EnumName(size));
    return "Chests/" + name + "/ChestAnimation";
}

// ---- One slot ----

void ChestData::StartChestTimer() {
    ChestController* owner = ChestController::instance();
    // The limit holds for the ordinary slots only, and GetNumTimerChests does not count free
    // chests either, so a free chest neither uses up a place nor is refused one. A refused slot
    // keeps its state.
    if (!isFreeChest && owner && owner->GetNumTimerChests() >= ChestController::MAX_TIMER_SLOTS) return;
    const ChestDropData* record = RecordFor(chestSize);
    if (!record) return;
    chestState = State::Timer;
    totalDurationSeconds = record->UNLOCK_DURATION;
    remainDurationSeconds = record->UNLOCK_DURATION;
    // Tick takes one off a count kept in seconds, so the timer has to call it once a second for
    // the countdown to keep real time.
    TimerController::AddStartTimer(kTimerName, 0.0f, 1.0f, true, TickOf(*this));
}

// Reaching zero and becoming Ready happen on separate ticks. A count of 3 goes 2, 1, 0 on three
// ticks while the state is still Timer; the fourth finds it below 1, ends the ticking and turns
// the slot Ready.
void ChestData::Tick() {
    if (remainDurationSeconds < 1) {
        StopTicking();
        // Only a counting slot becomes Ready. A tick that reaches a slot in another state just
        // ends the ticking.
        if (chestState == State::Timer) chestState = State::Ready;
    } else {
        --remainDurationSeconds;
    }
    // Raised after the state has changed, so a listener that redraws the slot on the last tick
    // already sees it Ready.
    OnTimerChangeEvent.Invoke();
    if (chestState == State::Ready) OnChestReadyEvent.Invoke(this);
}

void ChestData::StopTicking() { TimerController::UnsubscribeToTimer(kTimerName, TickOf(*this)); }

// Goes through Tick so that the usual events are raised. The state is set to Timer first because
// Tick makes nothing else Ready, and the zero count sends it straight into the finishing branch.
// This works from any state, Empty and Active included.
void ChestData::ForceToOpen() {
    chestState = State::Timer;
    remainDurationSeconds = 0;
    Tick();
}

void ChestData::OpenChest() {
    if (chestState == State::Ready) OpenChestFinal();
}

void ChestData::OpenChestFinal() {
    // Settles the kind at the moment of opening. A free chest may have been stored under another
    // season's kind, or as plain free by LoadFromSave; an ordinary slot gets its own kind back.
    chestSize = GetChestSize();
    // Emptied before the opening starts, so code that runs during it already finds the slot free.
    chestState = State::Empty;
    // With another opening on screen the chest waits behind it, and the slot is free at once.
    if (!ChestController::OpenOrQueueChest(chestSize)) {
        // Nothing was opened or queued, so the chest goes back to Ready and can be tapped again.
        // Without this it would be lost.
        chestState = State::Ready;
        return;
    }
    // A free chest begins its next countdown at once, with the duration of the kind settled above.
    if (isFreeChest) StartChestTimer();
    OnChestOpenEvent.Invoke();
}

ChestSize ChestData::GetChestSize() const {
    return isFreeChest ? ChestController::FreeChestSizeForSeason(EventController::ACTIVE_SEASON) : chestSize;
}

int32_t ChestData::GetTotalUnlockDuration() const {
    const ChestDropData* record = RecordFor(chestSize);
    return record ? record->UNLOCK_DURATION : 0;
}

std::string ChestData::GetTimeStatusString() const {
    switch (chestState) {
    case State::Empty: return engine::LocalizationManager::GetTranslation("CHEST_OPEN/CHEST_EMPTY");
    case State::Ready: return engine::LocalizationManager::GetTranslation("CHEST_OPEN/CHEST_OPEN");
    case State::Active: return engine::LocalizationManager::GetTranslation("CHEST_OPEN/CHEST_UNLOCK");
    case State::Timer: return GetTimeCountdownString();
    }
    // Reached only by a value outside the four states.
    return "";
}

std::string ChestData::GetTimeCountdownString() const { return GUIUtil::SecondsToTimeOfDayString(remainDurationSeconds); }

// Reads the codes that SavedTimers writes: 0 is Ready, the two markers are Active and Empty, and
// anything else is seconds left, so 90 resumes as a Timer with 90 seconds to go. The markers must
// therefore never be valid counts.
void ChestData::InitFromSavedData(int32_t saved) {
    remainDurationSeconds = saved;
    if (saved == 0) {
        chestState = State::Ready;
    } else if (saved == CHEST_TIMER_ACTIVE || saved == CHEST_TIMER_EMPTY) {
        chestState = saved == CHEST_TIMER_ACTIVE ? State::Active : State::Empty;
        // A free chest has no use for Empty or Active: it is either counting or Ready, so both
        // markers start a full countdown.
        if (isFreeChest) StartChestTimer();
    } else {
        chestState = State::Timer;
        TimerController::AddStartTimer(kTimerName, 0.0f, 1.0f, true, TickOf(*this));
    }
    OnTimerChangeEvent.Invoke();
}

void ChestData::UpdateTimerFromResume(int32_t seconds) {
    // Subtracts in 64 bits and clamps, so a very long absence cannot wrap round into a large
    // positive count. With 100 seconds left, 40 away leaves 60 and the slot keeps counting; 130
    // away gives -30 and the slot becomes Ready below.
    if (seconds > 0) remainDurationSeconds = engine::legacy::SaturateToInt32(static_cast<int64_t>(remainDurationSeconds) - seconds);
    if (chestState == State::Timer && remainDurationSeconds < 1) {
        // The timer is still subscribed here. Left running, its next tick would find the count
        // below 1 and the state Ready, and raise the ready event a second time.
        StopTicking();
        chestState = State::Ready;
    }
    OnTimerChangeEvent.Invoke();
    if (chestState == State::Ready) OnChestReadyEvent.Invoke(this);
}

// ---- The controller: creation, slots, opening ----

void ChestController::OnInstanceInit() {
    chestOpenScenePrefab = ChestAnimationNew::DefaultTemplate();
    // Every kind's look. The sprite names its picture, which is painted when first drawn.
    chestDisplayData.clear();
    // One entry for each enum value, so a new kind gets its picture and colour without a change
    // here. GetDisplayDataForSize searches this list.
    for (ChestSize kind : engine::EnumValues<ChestSize>()) {
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->name = ChestArt::SpritePath(kind);
        chestDisplayData.push_back({kind, std::move(sprite), ChestArt::FlavorColor(kind)});
    }
    for (ChestData& slot : chests) {
        slot.OnChestReadyEvent.Add(engine::Delegate<void(ChestData*)>(this, &ChestController::OnChestDataReady));
        slot.InitFromSavedData(ChestData::CHEST_TIMER_EMPTY);
    }
    for (ChestData& free : freeChests) {
        // Has to be set before StartChestTimer below, which would otherwise hold this chest to the
        // slot limit.
        free.isFreeChest = true;
        free.OnChestReadyEvent.Add(engine::Delegate<void(ChestData*)>(this, &ChestController::OnChestDataReady));
        free.chestSize = CS::free;
        // Without a season the kind stays plain free here, even during the tutorial; GetChestSize
        // decides again when the chest is opened.
        if (EventController::ACTIVE_SEASON != SpecialEvent::None)
            free.chestSize = FreeChestSizeForSeason(EventController::ACTIVE_SEASON);
        // Comes after the kind is chosen, because the countdown takes its length from that kind's
        // record.
        if (free.chestState == State::Empty) free.StartChestTimer();
    }
    // Gives the controller a usable order from the start. LoadFromSave replaces both seed and
    // order when there is a save.
    chestShuffleSeed = NewSeed();
    ShuffleChestDropOrder(chestShuffleSeed);
    const engine::Action seasonHandler(this, &ChestController::OnSpecialEventUpdate);
    // Removing first keeps a single registration if the controller is initialised more than once.
    EventController::OnSpecialEventUpdate.Remove(seasonHandler);
    EventController::OnSpecialEventUpdate.Add(seasonHandler);
}

// The tick actions point into the slots and the season handler at this controller, while the
// timers and the event are reached statically and do not end with it. All of them have to be
// unhooked here, or they would call into a destroyed object.
void ChestController::OnInstanceDeinit() {
    for (ChestData& slot : chests) slot.StopTicking();
    for (ChestData& free : freeChests) free.StopTicking();
    EventController::OnSpecialEventUpdate.Remove(engine::Action(this, &ChestController::OnSpecialEventUpdate));
}

// Starts at 1 because LoadFromSave rejects 0 as a seed, so a seed drawn here survives saving and
// loading.
int32_t ChestController::NewSeed() { return engine::Random::Range(1, std::numeric_limits<int32_t>::max()); }

void ChestController::OnChestDataReady(ChestData*) { OnChestReadyEvent.Invoke(); }

// A free chest that is counting changes its kind but keeps the time it has left. The order is
// rebuilt from the same seed with the current weights, and the position in it stays where it was.
void ChestController::OnSpecialEventUpdate() {
    for (ChestData& free : freeChests) free.chestSize = FreeChestSizeForSeason(EventController::ACTIVE_SEASON);
    ShuffleChestDropOrder(chestShuffleSeed);
}

// Takes the first empty slot and leaves it Active: its countdown begins only with StartChestTimer.
// With no slot empty it returns false and changes nothing, so the caller still has the chest to
// deal with.
bool ChestController::TryAddChest(ChestSize size) {
    for (ChestData& slot : chests) {
        if (slot.chestState != State::Empty) continue;
        slot.chestState = State::Active;
        slot.chestSize = size;
        OnChestAdded.Invoke();
        return true;
    }
    return false;
}

bool ChestController::CanAddChest() const {
    return std::any_of(chests.begin(), chests.end(), [](const ChestData& c) { return c.chestState == State::Empty; });
}

// Free chests are left out, since this number is what StartChestTimer holds against
// MAX_TIMER_SLOTS.
int32_t ChestController::GetNumTimerChests() const {
    return static_cast<int32_t>(
        std::count_if(chests.begin(), chests.end(), [](const ChestData& c) { return c.chestState == State::Timer; }));
}

// Counts every occupied slot, whether waiting, counting or Ready, not just those in the Active
// state.
int32_t ChestController::GetNumActiveChests() const {
    return static_cast<int32_t>(
        std::count_if(chests.begin(), chests.end(), [](const ChestData& c) { return c.chestState != State::Empty; }));
}

int32_t ChestController::GetNumReadyChests() {
    if (State() != M8::InstanceState::Initialized) return 0;
    const ChestController* self = instance();
    auto ready = [](const ChestData& c) { return c.chestState == State::Ready; };
    return static_cast<int32_t>(std::count_if(self->chests.begin(), self->chests.end(), ready) +
                                std::count_if(self->freeChests.begin(), self->freeChests.end(), ready));
}

// A scene that has ended may still exist until the end of the frame. It does not count as shown,
// so the next chest can open in that same frame instead of queueing behind a scene that will not
// pick it up.
bool ChestController::IsOpeningShown() const {
    const engine::GameObject* go = ChestOpenInstance.get();
    const ChestAnimationNew* scene = go ? go->GetComponent<ChestAnimationNew>() : nullptr;
    return go && !(scene && scene->Ended());
}

// The result tells whether the chest was taken on, and carries the scene only when it opened at
// once; a queued chest gives true with a null scene. OpenChestFinal relies on a false result to
// keep the chest in its slot.
ChestController::HeldChest ChestController::OpenOrQueueChest(ChestSize size, std::function<void()> then,
                                                             const std::function<bool()>& pay) {
    ChestController* self = instance();
    if (!self) {
        engine::Debug::LogWarning("No chest controller can hold the chest " + std::string(engine::EnumName(size)) +
                                  "; nothing is granted");
        return {};
    }
    // Payment is asked for only once a controller is known to exist, and before anything is queued
    // or rolled. A refusal leaves everything as it was, and nobody pays for a chest that cannot be
    // held.
    if (pay && !pay()) return {};
    if (self->IsOpeningShown()) {
        // The scene on screen opens the waiting chests as it closes, and hands its callback on.
        GameData::chestPendingOpenQueue.push_back(size);
        RunAfterOpenings(std::move(then));
        return {true, nullptr};
    }
    // Cannot be null here: StartChestOpen refuses only while an opening is shown, which was ruled
    // out above.
    ChestAnimationNew* scene = self->StartChestOpen(size, false, false);
    if (then) scene->AddToCallback(std::move(then));
    return {true, scene};
}

// With no opening on screen the action runs at once, inside this call, so callers must be ready
// for it to have finished when this returns.
void ChestController::RunAfterOpenings(std::function<void()> then) {
    if (!then) return;
    const ChestController* self = instance();
    engine::GameObject* go = self && self->IsOpeningShown() ? self->ChestOpenInstance.get() : nullptr;
    if (ChestAnimationNew* shown = go ? go->GetComponent<ChestAnimationNew>() : nullptr)
        shown->AddToCallback(std::move(then));
    else
        then();
}

ChestAnimationNew* ChestController::StartChestOpen(ChestSize size, bool repeatChest, bool force) {
    // Either flag lets a chest open although another opening is still shown. Returning before the
    // counters and the roll means that a refused call records and grants nothing.
    if (IsOpeningShown() && !repeatChest && !force) return nullptr;
    if (size == CS::ender) RecordsController::IncrementRecord(Record::EnderChestsOpened);
    Bump(GameData::eventChestsOpened, static_cast<size_t>(engine::EnumToInt(GetEventForChest(size))));
    Bump(GameData::chestsOpened, static_cast<size_t>(engine::EnumToInt(size)));

    // The scene keeps the balance it rolled with alive, whatever balance comes in meanwhile.
    std::shared_ptr<GameBalance> balance = GameBalance::gameBalance;
    ChestDrops& roller = balance->ChestDef;
    // The roller belongs to the shared balance and is used again for each chest, so what an
    // earlier opening set has to be cleared or it would steer this roll.
    roller.overrideDropData.reset();
    roller.paidPickaxe.reset();
    // Paid pickaxes wait in a queue and the oldest is used first. It is taken only for a pickaxe
    // chest, so opening another kind leaves the queue alone, and an empty queue leaves paidPickaxe
    // unset.
    if (auto& paid = ChestsSave::PaidPickaxes; size == CS::pickaxechest && !paid.empty()) {
        roller.paidPickaxe = paid.front();
        paid.pop_front();
    }
    roller.CalculateRolls(size);
    GameData::handleChestDrops(roller);

    // Tries the kind's own scene, then the default built by OnInstanceInit, then a newly made
    // default, so there is a template to build in each case.
    std::shared_ptr<engine::Template> scene = engine::Resources::Load<engine::Template>(ChestAnimationPath(size));
    if (!scene) scene = chestOpenScenePrefab ? chestOpenScenePrefab : ChestAnimationNew::DefaultTemplate();
    engine::GameObject* go = scene->build(nullptr);
    // From here on IsOpeningShown answers true, so a chest opened by a listener of the events
    // below is queued.
    ChestOpenInstance = go;
    ChestAnimationNew* animation = go->GetComponent<ChestAnimationNew>();
    // A template may come without the component. Adding it keeps the promise that an opening that
    // was not refused returns a scene.
    if (!animation) animation = go->AddComponent<ChestAnimationNew>();
    // The scene shows its own copy: a roll made while it still hands out cards changes nothing of it.
    animation->SetupWithChestData(roller);
    // A pickaxe chest's pickaxe spins in, as a bought pickaxe does, once the openings have closed.
    if (size == CS::pickaxechest && roller.genPickaxe)
        animation->AddToCallback([p = *roller.genPickaxe] { GameData::PickaxeSpinInAnimation(p); });
    // Raised last, when the scene holds its drops and the counters and grants are done.
    OnChestOpenEvent.Invoke();
    return animation;
}

// An unknown kind gets the default entry rather than a failure. The reference points into a list
// that OnInstanceInit clears and refills, so it should not be kept.
const ChestDisplayData& ChestController::GetDisplayDataForSize(ChestSize size) const {
    for (const ChestDisplayData& d : chestDisplayData)
        if (d.size == size) return d;
    return defaultDisplayData;
}

// ---- Saving and time away ----

void ChestController::RaiseStateLoaded() {
    if (SceneController::IsMainScene()) {
        OnStateLoaded.Invoke();
        return;
    }
    // Once, when play starts.
    static const uintptr_t kKey = 0x5107ed;
    // The action is identified by this object and the key, not by its function. That is why the
    // handler can remove itself by passing an empty function with the same key.
    const engine::Action once = engine::Action::Keyed(this, kKey, [this] {
        SceneController::OnMainSceneStart.Remove(engine::Action::Keyed(this, kKey, {}));
        OnStateLoaded.Invoke();
    });
    // Two loads before the main scene starts would otherwise register twice; this way listeners
    // hear of the loaded state once.
    SceneController::OnMainSceneStart.Remove(once);
    SceneController::OnMainSceneStart.Add(once);
}

void ChestController::LoadFromSave(const std::vector<int32_t>& timers, const std::vector<int32_t>& sizes,
                                   const std::vector<int32_t>& freeTimers, int32_t shuffleSeed, int32_t discoverIndex) {
    // The lists come from a save and may differ in length from each other and from the slots. Only
    // the part that all three cover is read; later slots keep their state.
    const size_t slots = std::min({timers.size(), sizes.size(), chests.size()});
    for (size_t i = 0; i < slots; ++i) {
        const auto kind = engine::EnumFromInt<ChestSize>(sizes[i]);
        if (!kind) {
            // A chest of no known kind cannot be opened or shown: the slot is freed.
            engine::Debug::LogWarning("Saved chest slot " + std::to_string(i) + " holds the unknown kind " +
                                      std::to_string(sizes[i]) + "; the slot is left empty");
            chests[i].InitFromSavedData(ChestData::CHEST_TIMER_EMPTY);
            continue;
        }
        chests[i].InitFromSavedData(timers[i]);
        chests[i].chestSize = *kind;
    }
    for (size_t i = 0; i < std::min(freeTimers.size(), freeChests.size()); ++i) {
        freeChests[i].InitFromSavedData(freeTimers[i]);
        // The season's kind is not needed from the save, as GetChestSize works it out at the
        // opening.
        freeChests[i].chestSize = CS::free;
    }
    if (shuffleSeed == 0 || shuffleSeed == std::numeric_limits<int32_t>::min()) {
        engine::Debug::Log("The saved chest order seed " + std::to_string(shuffleSeed) + " cannot order chests; a new one is drawn");
        shuffleSeed = NewSeed();
    }
    // DiscoverNextChest takes this number modulo the length, and a negative one stays negative: -3
    // % 10 is -3, which as an unsigned index would lie far outside the list. Too large a number is
    // harmless there.
    if (discoverIndex < 0) {
        engine::Debug::Log("The saved chest order position " + std::to_string(discoverIndex) + " is negative; it starts at 0");
        discoverIndex = 0;
    }
    // Seed and position belong together: the position only has a meaning in the order that this
    // seed produces, so both are set before the shuffle.
    chestShuffleSeed = shuffleSeed;
    chestDiscoverIndex = discoverIndex;
    ShuffleChestDropOrder(chestShuffleSeed);
    RaiseStateLoaded();
}

void ChestController::ResetData() {
    for (ChestData& slot : chests) slot.InitFromSavedData(ChestData::CHEST_TIMER_EMPTY);
    // The duration goes in as if it were a saved count, so the free chests start a full wait; a
    // duration of 0 would make them Ready at once.
    for (ChestData& free : freeChests)
        free.InitFromSavedData(GameBalance::gameBalance->ChestDef.chestDropDataDefinitions.free.UNLOCK_DURATION);
    OnStateLoaded.Invoke();
}

void ChestController::UpdateTimersFromResume(engine::DateTime lastResume) {
    const engine::DateTime now = engine::Clock::UtcNow();
    int32_t away = 0;
    // If the clock was set back the time away is 0, so no countdown grows longer. Parts of a
    // second are dropped, 59.9 counting as 59, and a huge span is clamped to the int32 range.
    if (now > lastResume) away = engine::legacy::SaturateToInt32(engine::legacy::TruncToInt64((now - lastResume).TotalSeconds()));
    // Only counting slots are updated. A slot that is already Ready would raise its ready event
    // again.
    for (ChestData& slot : chests)
        if (slot.chestState == State::Timer) slot.UpdateTimerFromResume(away);
    for (ChestData& free : freeChests)
        if (free.chestState == State::Timer) free.UpdateTimerFromResume(away);
    OnStateLoaded.Invoke();
}

void ChestController::ResetFreeChestTimer() {
    // Takes a day's worth of seconds off each counting free chest. Up to 86400 seconds left makes
    // it Ready; 90000 would leave 3600 to wait.
    for (ChestData& free : freeChests)
        if (free.chestState == State::Timer) free.UpdateTimerFromResume(86400);
    OnStateLoaded.Invoke();
}

namespace {
// -2 Empty, -1 Active, 0 Ready, the seconds left while counting (a count that reached 0 or
// went past it saves as 0, so it loads Ready).
template <size_t N>
std::vector<int32_t> SavedTimers(const std::array<ChestData, N>& slots) {
    std::vector<int32_t> out;
    for (const ChestData& c : slots) {
        switch (c.chestState) {
        case State::Empty: out.push_back(ChestData::CHEST_TIMER_EMPTY); break;
        case State::Active: out.push_back(ChestData::CHEST_TIMER_ACTIVE); break;
        // The clamp matters because small negative counts are the markers: a countdown that went
        // past zero would otherwise be loaded as an empty or active slot.
        case State::Timer: out.push_back(std::max(0, c.remainDurationSeconds)); break;
        case State::Ready: out.push_back(0); break;
        }
    }
    return out;
}
} // namespace

std::vector<int32_t> ChestController::GetSerializedTimerData() const { return SavedTimers(chests); }
std::vector<int32_t> ChestController::GetSerializedFreeTimerData() const { return SavedTimers(freeChests); }

// Empty slots are written too, with whatever kind they last held, so that entry i here and entry i
// of the timer data describe the same slot.
std::vector<int32_t> ChestController::GetSerializedChestSize() const {
    std::vector<int32_t> out;
    for (const ChestData& c : chests) out.push_back(engine::EnumToInt(c.chestSize));
    return out;
}

// ---- The discovery order ----

namespace {

// A quicksort whose comparison ignores its arguments and answers from the seeded generator, so
// the sort is a shuffle that the seed repeats. Every comparison takes one draw: the order of the
// comparisons is part of the result and must not change.
void RandomSort(std::vector<ChestSize>& list, int32_t lo, int32_t hi, SubtractiveRandom& rng) {
    if (lo >= hi) return;
    // A draw of 0 makes a scan move on, a draw of 1 stops it.
    auto compare = [&rng] { return rng.Next(0, 2) == 0 ? -1 : 1; };
    int32_t low = lo;
    int32_t high = hi;
    const ChestSize pivot = list[static_cast<size_t>(lo + (hi - lo) / 2)];
    (void)pivot;  // the comparison never looks at it
    // The bound is tested before the comparison, so a scan that has reached the end takes no draw;
    // swapping the two conditions would change the order a seed gives. With two entries, a first
    // draw of 1 stops low at 0 and a second of 1 stops high at 1: they are swapped, the indices
    // cross, and the next pass ends the loop without drawing.
    while (true) {
        while (low < hi && compare() < 0) ++low;
        while (high > lo && compare() < 0) --high;
        if (low > high) break;
        // When both indices meet the swap does nothing, but the steps after it are still needed to
        // make them cross.
        std::swap(list[static_cast<size_t>(low)], list[static_cast<size_t>(high)]);
        ++low;
        --high;
    }
    // The left part goes first. Both parts draw from the same generator, so the other way round
    // would give another order for the same seed.
    if (lo < high) RandomSort(list, lo, high, rng);
    if (low < hi) RandomSort(list, low, hi, rng);
}

} // namespace

void ChestController::ShuffleChestDropOrder(int32_t seed) {
    const GameBalance& g = *GameBalance::gameBalance;
    m_baseChestRolls.clear();
    // The sequence of these entries is the input of the shuffle, so reordering them changes the
    // order that an existing seed yields.
    const std::pair<ChestSize, int32_t> weights[] = {
        {CS::iron, g.ironChestWeight}, {CS::gold, g.goldChestWeight},
        {CS::silver, g.silverChestWeight}, {CS::diamond, g.diamondChestWeight}};
    // A weight is the number of copies in the order: iron 3, gold 1, silver 2, diamond 1 gives
    // seven entries, three of them iron. A negative weight counts as none.
    for (const auto& [kind, count] : weights) m_baseChestRolls.insert(m_baseChestRolls.end(), std::max(0, count), kind);
    m_shuffledChestRolls = m_baseChestRolls;
    SubtractiveRandom rng(seed);
    if (m_shuffledChestRolls.size() > 1) RandomSort(m_shuffledChestRolls, 0, static_cast<int32_t>(m_shuffledChestRolls.size()) - 1, rng);
    // The first two chests of an order are iron.
    for (size_t p = 0; p < 2 && p < m_shuffledChestRolls.size() && m_shuffledChestRolls.size() > 1; ++p) {
        if (m_shuffledChestRolls[p] == CS::iron) continue;
        // Looks only behind the current place, so an iron chest already moved to the front is not
        // taken away again. Gold, silver, iron, iron becomes iron, silver, gold, iron and then
        // iron, iron, gold, silver. Since entries are swapped, the number of each kind stays as
        // weighted.
        auto iron = std::find(m_shuffledChestRolls.begin() + static_cast<std::ptrdiff_t>(p) + 1, m_shuffledChestRolls.end(), CS::iron);
        // No iron is left further back, so the remaining place keeps what the shuffle put there.
        if (iron == m_shuffledChestRolls.end()) break;
        *iron = m_shuffledChestRolls[p];
        m_shuffledChestRolls[p] = CS::iron;
    }
}

ChestSize ChestController::DiscoverNextChest() {
    if (m_shuffledChestRolls.empty()) return CS::iron;  // the discovery does not ask an empty order
    const auto length = static_cast<int32_t>(m_shuffledChestRolls.size());
    // The modulo keeps a position from a longer, earlier order inside the list: 12 in an order of
    // 10 reads entry 2.
    ChestSize entry = m_shuffledChestRolls[static_cast<size_t>(chestDiscoverIndex % length)];
    // After the last entry the same order starts over; it is not shuffled again. The step is taken
    // before the season is looked at, so a replaced chest uses up its place as well.
    chestDiscoverIndex = chestDiscoverIndex >= length - 1 ? 0 : chestDiscoverIndex + 1;
    // Only iron chests can turn into a season's chest; the better kinds come out as shuffled.
    if (entry != CS::iron) return entry;
    const GameBalance& g = *GameBalance::gameBalance;
    // One roll per iron chest: a hit gives the season's kind, a miss leaves the iron chest. This
    // roll does not come from the order's seed, so the same order can yield different season
    // chests.
    auto replace = [&](double chance, ChestSize with) { return ResourceManager::RollForChance(chance) ? with : entry; };
    // Harvest and Halloween have chances of their own, while the other seasons listed share
    // winterChestReplaceChance, so changing that value affects them all.
    switch (EventController::ACTIVE_SEASON) {
    case SpecialEvent::Harvest: return replace(g.harvestChestReplaceChance, CS::harvest_small);
    case SpecialEvent::Halloween: return replace(g.spookyChestReplaceChance, CS::pumpkin);
    case SpecialEvent::Winter:
    case SpecialEvent::NewYear: return replace(g.winterChestReplaceChance, CS::winter_small);
    case SpecialEvent::Lucky: return replace(g.winterChestReplaceChance, CS::luckysmall);
    case SpecialEvent::Easter: return replace(g.winterChestReplaceChance, CS::eastersmall);
    case SpecialEvent::BossRush: return replace(g.winterChestReplaceChance, CS::bossrush);
    case SpecialEvent::MeatloafParty: return replace(g.winterChestReplaceChance, CS::mlparty);
    case SpecialEvent::Heart: return replace(g.winterChestReplaceChance, CS::heartsmall);
    default: return entry;
    }
}

// Lists the order as shuffled, comma-separated. Season chests do not show up in it, as they are
// rolled only at discovery.
std::string ChestController::_debugLogchestOrder() const {
    std::string text;
    for (ChestSize kind : m_shuffledChestRolls) {
        if (!text.empty()) text += ",";
        text += engine::EnumName(kind);
    }
    return text;
}
