// Index: recipes and costs · starting and cancelling · the craft tick and hand-out · time away and
// loading · the ad boost · the furnace picture · lifecycle.
#include "items/FurnaceController.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "abilities/SkillController.h"
#include "core/AudioManager.h"
#include "core/ResourceManager.h"
#include "core/TimerController.h"
#include "engine/Clock.h"
#include "engine/LegacyArithmetic.h"
#include "engine/Log.h"
#include "events/EventController.h"
#include "items/FurnaceArt.h"
#include "mining/BlockCatalog.h"
#include "mining/BlockData.h"
#include "progression/Achievements.h"
#include "progression/RecordsController.h"
#include "services/Analytics.h"
#include "state/GameBalance.h"
#include "state/GameDataInventory.h"
#include "state/StatController.h"
#include "store/IAPController.h"
#include "ui/UISimplePopup.h"

namespace {

// The design record of a kind. A save is read in the loading scene, before the mining field has
// filled the design table, so the furnace fills it itself when it is still empty.
const BlockData* DataOf(BlockIndex block) {
    if (BlockCatalog::BlockDataDict().empty()) BlockCatalog::LoadBlockDataTable();
    return BlockCatalog::GetBlockData(block);
}

// Negative totals become 0 and totals past the 32-bit limit stop at it.
int32_t ClampToInt32(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, 0, std::numeric_limits<int32_t>::max()));
}

// The analytics event of a finished conversion.
const std::string kFurnaceEvent = "FurnaceEvent";

// A convert duration under one second counts as one, so the time-away catch-up never divides by 0.
float CatchUpBlockTime(float seconds) { return std::max(1.0f, seconds); }

} // namespace

// ---- recipes and costs ----

FurnaceController::FurnaceOperation::FurnaceOperation(BlockIndex block, int32_t n)
    : CraftedBlock(block), TotalBlocksToCraft(n), RemainingBlocksToCraft(n) {
    // A kind without a design record gets a craft time of 0, which RefreshFurnace treats as
    // already finished.
    const BlockData* data = DataOf(block);
    TotalBlockCraftTime = static_cast<float>(data ? data->FurnaceConvertDuration() : 0);
    BoostedCraftTime = TotalBlockCraftTime;
    RemainingCraftTime = TotalBlockCraftTime;
}

// Every assignment raises the event, even when the block stays the same. Writing to value directly
// is the silent way.
FurnaceController::SelectedBlockProperty& FurnaceController::SelectedBlockProperty::operator=(BlockIndex block) {
    value = block;
    SelectedBlockChanged.Invoke();
    return *this;
}

int32_t FurnaceController::DiscountWaived(int32_t amount) {
    const float s = StatController::CalculatedStats[Stat::FurnaceRecipeDiscount];
    if (s <= 0.0f) return 0;
    // The discount is a float percentage of the whole line: 15 % of 40 waives floor(6.0000002) = 6.
    return std::max(0, engine::legacy::TruncToInt32(std::floor(static_cast<float>(amount) * (s / 100.0f))));
}

int32_t FurnaceController::DiscountedAmount(int32_t amount) {
    const int32_t h = DiscountWaived(amount);
    // A discounted line still costs at least 1: 3 blocks at 100 % cost 1. Small lines may gain
    // nothing: 3 blocks at 15 % waive floor(0.45) = 0 and cost 3.
    return h > 0 ? std::max(1, amount - h) : amount;
}

bool FurnaceController::HasRecipe(BlockIndex block) {
    const BlockData* data = DataOf(block);
    return data && !data->FurnaceRecipe.empty();
}

// The discount is taken on the line for the whole order, not per crafted block: 3 per block for 10
// blocks is 30, less floor(4.5) = 4, so 26. Discounting each block alone would waive nothing and
// cost 30. An unknown block gives an empty list, which is why callers that charge check HasRecipe
// first.
std::vector<FurnaceController::Cost> FurnaceController::RecipeCost(BlockIndex block, int32_t count) {
    std::vector<Cost> costs;
    const BlockData* data = DataOf(block);
    if (!data) return costs;
    // The product is made in 64 bits and then clamped, so a huge order reaches the 32-bit limit
    // instead of wrapping to a small or negative price.
    for (const FurnaceRecipeComponent& c : data->FurnaceRecipe)
        costs.push_back({c.block, DiscountedAmount(ClampToInt32(static_cast<int64_t>(c.number) * count))});
    return costs;
}

// A block without a recipe is never crafted from nothing: it cannot be paid for.
bool FurnaceController::CanConvert(BlockIndex b, int32_t count) {
    if (!HasRecipe(b)) return false;
    for (const Cost& c : RecipeCost(b, count))
        if (GameData::GetBlockCount(c.block) < c.amount) return false;
    return true;
}

// Works in two stages: a first count from the price of a single block, where the scarcest
// ingredient sets the limit, then a growing estimate that adds what the whole-line discount frees.
int32_t FurnaceController::ConvertableQuantity(BlockIndex b) {
    const BlockData* data = DataOf(b);
    if (!data || data->FurnaceRecipe.empty()) return 0;
    const auto& recipe = data->FurnaceRecipe;
    int32_t e0 = std::numeric_limits<int32_t>::max();
    for (const FurnaceRecipeComponent& c : recipe) {
        const int32_t cost1 = DiscountedAmount(c.number);
        if (cost1 < 1) continue;  // a line that costs nothing limits nothing
        e0 = std::min(e0, std::max(0, GameData::GetBlockCount(c.block) / cost1));
    }
    // No line set a limit, so the answer is 0 rather than an endless order.
    if (e0 == std::numeric_limits<int32_t>::max()) e0 = 0;
    const float s = StatController::CalculatedStats[Stat::FurnaceRecipeDiscount];
    if (s <= 0.0f) return e0;
    // The discount is taken on whole lines, so a bigger order can cost less per block: the waived
    // blocks pay for more, a few passes deep.
    int64_t v = e0;
    // With 3 per block, 100 held and 15 % off, the first count is 33. That order waives 14 of 99,
    // leaving 15 blocks, enough for 5 more; 38 waives 17 of 114, leaving 3, enough for 1 more; 39
    // leaves 0 and the loop stops. An order of 39 then costs 117 - 17 = 100.
    for (int pass = 0; pass < 5; ++pass) {
        int64_t smallest = std::numeric_limits<int64_t>::max();
        for (const FurnaceRecipeComponent& c : recipe) {
            if (c.number < 1) continue;
            const int64_t f = static_cast<int64_t>(c.number) * v;
            const int64_t g = std::max<int64_t>(0, engine::legacy::TruncToInt64(std::floor(static_cast<float>(f) * (s / 100.0f))));
            // What would remain after paying the full price with the waived blocks given back; a
            // shortfall counts as 0.
            const int64_t left = std::max<int64_t>(0, g + GameData::GetBlockCount(c.block) - f);
            smallest = std::min(smallest, std::max<int64_t>(0, left / c.number));
        }
        if (smallest == std::numeric_limits<int64_t>::max() || smallest < 1) break;
        v += smallest;
    }
    return std::max(e0, ClampToInt32(v));
}

// ---- starting and cancelling ----

bool FurnaceController::ConvertNum(BlockIndex b, int32_t num) {
    if (FurnaceActive()) {
        UISimplePopup::CreatePopup("UI_POPUP/FURNACE_IN_USE_TITLE", "UI_POPUP/FURNACE_IN_USE_BODY", true);
        return false;
    }
    // Everything is checked before anything is taken, so a refused order leaves the inventory
    // untouched.
    if (num < 1 || !CanConvert(b, num)) return false;
    // The same RecipeCost that CanConvert has just checked is charged, so the amounts agree.
    for (const Cost& c : RecipeCost(b, num)) GameData::RemoveBlockFromInventory(c.block, c.amount);
    CurrentOperation.emplace(b, num);
    // Block and order size are remembered apart from the operation, because the operation is
    // already gone when the finished order is reported to analytics.
    lastBlockCrafted = b;
    lastQueueTotalSize = num;
    // Sets the first block's boosted time now instead of at the next tick.
    RefreshFurnace();
    return true;
}

void FurnaceController::CancelOps() {
    if (CurrentOperation) {
        // The block in progress counts as not made; its elapsed time is lost.
        const int32_t n = CraftQueueSize();
        // The block is copied out because the reset on the next line destroys the operation that
        // holds it. The refund is priced afresh for the blocks left, using the discount in force
        // at this moment.
        const BlockIndex block = CurrentOperation->CraftedBlock;
        CurrentOperation.reset();
        if (n > 0)
            for (const Cost& c : RecipeCost(block, n)) GameData::AddBlockToInventory(c.block, c.amount, false, 0);
        FurnaceConversionDone.Invoke();
    }
    lastBlockCrafted.reset();
    lastQueueTotalSize.reset();
}

// ---- the craft tick and hand-out ----

void FurnaceController::RefreshFurnace() {
    // Brings the operation into a consistent state: a block whose time has run out is handed out,
    // and a block not yet begun gets its real duration. It and CompleteCurrentOperation call each
    // other, so blocks with a craft time of 0 come out one after another until the queue is empty.
    if (!FurnaceActive()) return;
    FurnaceOperation& op = *CurrentOperation;
    if (op.RemainingCraftTime <= 0.0f) {
        CompleteCurrentOperation(1);
        return;
    }
    // Boosts and stats are read once, as a block begins. A stat that changes halfway through takes
    // effect with the next block.
    if (!op.OpStarted) {
        op.BoostedCraftTime = BoostedCraftTimeFromTotalTime(op.TotalBlockCraftTime);
        op.RemainingCraftTime = op.BoostedCraftTime;
        op.OpStarted = true;
    }
}

void FurnaceController::FurnaceTick() {
    if (!FurnaceActive()) return;
    RefreshFurnace();
    // The refresh may have handed out the last block and removed the operation, so it must be
    // tested again before it is used.
    if (!FurnaceActive()) return;
    // A fixed step, whatever time really passed between ticks.
    CurrentOperation->RemainingCraftTime -= kTickSeconds;
    // Time past zero is not carried over: the next block starts with its full duration.
    if (CurrentOperation->RemainingCraftTime <= 0.0f)
        CompleteCurrentOperation(1);
    else
        FurnaceTimerTick.Invoke();
}

// Hands out the given number of blocks, rolls for duplicates, shortens the queue and then either
// starts the next block or closes the order. The tick and the refresh pass 1; the return from time
// away can pass many at once.
void FurnaceController::CompleteCurrentOperation(int32_t crafts) {
    if (!CurrentOperation) return;
    crafts = std::max(0, crafts);
    const BlockIndex block = CurrentOperation->CraftedBlock;
    GameData::AddBlockToInventory(block, crafts, false, 0);
    RecordsController::AddToRecord(Record::FurnaceCrafts, crafts);

    int32_t dupes = 0;
    const float d = StatController::CalculatedStats[Stat::FurnaceDupeChance];
    if (d > 0.0f && crafts > 0) {
        // The stat is a percentage, so 25 becomes 0.25. Each crafted block gets its own roll, and
        // duplicates are not rolled for again.
        const double chance = static_cast<double>(d) / 100.0;
        for (int32_t i = 0; i < crafts; ++i)
            if (ResourceManager::rand.NextDouble() <= chance) ++dupes;
    }
    if (dupes > 0) {
        GameData::AddBlockToInventory(block, dupes, false, 0);
        if (!m_AudioDisabled) AudioManager::Play(ResourceManager::AudioLabel::FurnaceDupe);
        FurnaceDupeEvent.Invoke();
        RecordsController::AddToRecord(Record::FurnaceDupes, dupes);
    }

    FurnaceOperation& op = *CurrentOperation;
    // Duplicates are extra and do not shorten the queue: 10 crafts with 3 duplicates add 13 blocks
    // but take 10 off the order.
    op.RemainingBlocksToCraft -= crafts;
    // The time must be refilled before the refresh below, which would otherwise see a finished
    // block and hand out another. Clearing OpStarted makes that refresh work out the boosted time
    // anew.
    op.RemainingCraftTime = op.TotalBlockCraftTime;
    op.OpStarted = false;
    // Copied because the reset on the next line leaves op pointing at a destroyed operation, while
    // the log still needs the count.
    const int32_t left = op.RemainingBlocksToCraft;
    if (left < 1) CurrentOperation.reset();
    engine::Debug::Log("Furnace made " + std::to_string(crafts + dupes) + " " + std::string(engine::EnumName(block)) +
                       (dupes > 0 ? " (" + std::to_string(dupes) + " duplicated)" : "") + ", " +
                       std::to_string(std::max(0, left)) + " to go");
    // The next block is set up before the events go out, so listeners see its new duration.
    RefreshFurnace();

    if (FurnaceActive()) {
        FurnaceOpComplete.Invoke();
    } else {
        FurnaceConversionDone.Invoke();
        // A total is missing when a loaded order had none saved; the order still ends normally but
        // is not reported.
        if (lastBlockCrafted && lastQueueTotalSize && *lastQueueTotalSize > 0)
            Analytics::LogEvent(kFurnaceEvent,
                                {{"content", std::string("Use")},
                                 {"type", std::string(engine::EnumName(*lastBlockCrafted))},
                                 {"value", *lastQueueTotalSize},
                                 {"extra", std::string(engine::EnumName(BoostLevel))}});
    }
    Achievements::EventFurnaceCheck();
}

// ---- time away and loading ----

void FurnaceController::HandleIdleReturnTime(int32_t secondsInt) {
    // Spends the time away first on the block in progress, then on whole further blocks. Away 100
    // seconds with 30 left on the current block, a base time of 20 and 5 blocks queued: 70 seconds
    // remain, which make 3 more, so 4 are handed out, 1 stays queued and 10 seconds are dropped.
    if (!FurnaceActive()) return;
    // Keeps the duplicate sound quiet while blocks are handed out in bulk.
    m_AudioDisabled = true;
    FurnaceOperation& op = *CurrentOperation;
    float rest = static_cast<float>(std::max(0, secondsInt));
    if (op.RemainingCraftTime > 0.0f) {
        if (rest < op.RemainingCraftTime) {
            op.RemainingCraftTime -= rest;
            rest = 0.0f;
        } else {
            rest -= op.RemainingCraftTime;
            op.RemainingCraftTime = 0.0f;
        }
    }
    // Blocks made while away are measured by the base time: boosts and stats speed up only the
    // block in progress. What is left after the last whole block is dropped.
    const float blockTime = CatchUpBlockTime(op.TotalBlockCraftTime);
    if (rest >= blockTime) {
        // One is subtracted because the block in progress is part of the remaining count but is
        // added separately below; without that the order could yield one block too many.
        const int32_t further = std::min(engine::legacy::TruncToInt32(std::floor(rest / blockTime)),
                                         op.RemainingBlocksToCraft - 1);
        // The block in progress, finished above, comes out with them.
        if (further > 0) CompleteCurrentOperation(further + 1);
    }
    m_AudioDisabled = false;
    // When no further whole block fitted, this is what hands out the block finished above: 40
    // seconds away in the same example leave 10, less than the base time, so a single block comes
    // out here.
    RefreshFurnace();
}

void FurnaceController::SetupFromLoad(BlockIndex block, int32_t remainingSeconds, int32_t queueCount,
                                      int32_t queueTotalSize) {
    CurrentOperation.reset();
    // Goes through the assignment operator, so listeners hear of the selection even when no work
    // follows.
    SelectedBlock = block;
    if (remainingSeconds < 1 && queueCount < 1) return;
    if (!HasRecipe(block)) {
        engine::Debug::LogWarning("The saved furnace work makes " + std::string(engine::EnumName(block)) +
                                  ", which has no recipe; the furnace is left idle");
        return;
    }
    if (queueTotalSize > 0) {
        lastBlockCrafted = block;
        lastQueueTotalSize = queueTotalSize;
    }
    CurrentOperation.emplace(block, queueCount);
    // Marking the block as begun protects the saved seconds: otherwise the refresh below would
    // replace them with a full block's time. Saved seconds of 0 make that refresh hand the block
    // out at once.
    CurrentOperation->OpStarted = true;
    CurrentOperation->RemainingCraftTime = static_cast<float>(remainingSeconds);
    RefreshFurnace();
}

int32_t FurnaceController::CalcRemainingSecondsOnOp() {
    // An estimate at base speed that counts the block in progress as whole: 3 blocks of 20 seconds
    // give 60, however far the first has come and whatever boost is running.
    if (!FurnaceActive()) return 0;
    const FurnaceOperation& op = *CurrentOperation;
    return engine::legacy::TruncToInt32(std::ceil(static_cast<double>(op.RemainingBlocksToCraft) * op.TotalBlockCraftTime));
}

float FurnaceController::CurrentOpFloatProgress() {
    // The result is the share still to go, not the share done: 5 seconds left of 20 give 0.25. The
    // test also keeps a duration of 0 from being divided by.
    if (!CurrentOperation || CurrentOperation->BoostedCraftTime <= 0.0f) return 0.0f;
    return CurrentOperation->RemainingCraftTime / CurrentOperation->BoostedCraftTime;
}

// ---- the ad boost ----

float FurnaceController::ReducedTimeFromBoost(float sec, FurnaceBoostLevel boostLevel) {
    float t;
    switch (boostLevel) {
    case FurnaceBoostLevel::x2: t = sec * 0.5f; break;
    case FurnaceBoostLevel::x3: t = sec / 3.0f; break;
    case FurnaceBoostLevel::x4: t = sec * 0.25f; break;
    case FurnaceBoostLevel::x8: t = sec * 0.125f; break;
    case FurnaceBoostLevel::x10: t = sec / 10.0f; break;
    default: return sec;
    }
    // Boosted blocks take at least half a second: 3 seconds at x10 would be 0.3 and become 0.5.
    // The default case returns earlier and is not raised to this floor.
    return std::max(0.5f, t);
}

// The percentages compound instead of adding up: 60 seconds at x2 is 30, a first stat of 10 %
// makes 27 and a second of 20 % makes 21.6, where a single 30 % would give 21.
float FurnaceController::BoostedCraftTimeFromTotalTime(float t) {
    // The subscriber's x10 replaces the ad boost; the two time stats apply one after the other.
    if (IAPController::IsSubscribed())
        t = ReducedTimeFromBoost(t, FurnaceBoostLevel::x10);
    else if (FurnaceAdBoosted)
        t = ReducedTimeFromBoost(t, BoostLevel);
    for (Stat stat : {Stat::FurnaceTimers, Stat::TempFurnaceTimers})
        if (const float p = StatController::CalculatedStats[stat]; p > 0.0f) t = t + (t * p) / -100.0f;
    // Stats of 100 % or more would bring the time to zero or below, which RefreshFurnace reads as
    // finished; the floor keeps each block taking some time.
    return std::max(0.1f, t);
}

// Draws a level in proportion to its weight by subtracting the weights in turn until the draw
// falls below zero. With weights 50, 30, 15 and 5, a draw of 85 goes to 35, 5 and then -10, which
// picks x4. Weights past the fourth are ignored.
FurnaceBoostLevel FurnaceController::RollForBoostLevel() {
    const std::vector<int32_t>& w = GameBalance::gameBalance->FurnaceAdBoostWeights;
    if (w.size() < 4) return FurnaceBoostLevel::x2;
    constexpr FurnaceBoostLevel kLevels[] = {FurnaceBoostLevel::x2, FurnaceBoostLevel::x3, FurnaceBoostLevel::x4,
                                             FurnaceBoostLevel::x8};
    // A server balance may carry negative weights (they count as 0); nothing to draw from gives x2.
    int64_t total = 0;
    for (int i = 0; i < 4; ++i) total += std::max(0, w[i]);
    if (total <= 0) return FurnaceBoostLevel::x2;
    int64_t pick = ResourceManager::rand.Next(ClampToInt32(total));
    for (int i = 0; i < 4; ++i) {
        pick -= std::max(0, w[i]);
        if (pick < 0) return kLevels[i];
    }
    return FurnaceBoostLevel::x8;
}

void FurnaceController::ActivateBoost(int32_t duration, FurnaceBoostLevel level) {
    // Levels read from a save arrive as plain numbers cast to the enum, so values that name no
    // level are turned away here.
    if (level == FurnaceBoostLevel::None || !engine::EnumIsDefined(level)) return;
    // A new boost replaces the seconds left on a running one; they are not added together.
    AdBoostDurationSec = duration;
    BoostLevel = level;
    FurnaceAdBoosted = true;
    // A running timer keeps its beat; this only makes sure our tick is on it.
    TimerController::AddStartTimer(boostTimerName, 0.0f, 1.0f, false, engine::Action(this, &FurnaceController::BoostTick));
    if (FurnaceActive()) {
        // The block in progress can be shortened but not lengthened: with a base of 20 seconds, x4
        // gives 5, so 12 left becomes 5 while 3 left stays 3.
        const float x = ReducedTimeFromBoost(CurrentOperation->TotalBlockCraftTime, level);
        if (x < CurrentOperation->RemainingCraftTime) CurrentOperation->RemainingCraftTime = x;
    }
}

void FurnaceController::BoostTick() {
    // The boost ends on the tick after the count reaches 0: from 2, two ticks count down to 1 and
    // 0, and the third switches it off.
    if (AdBoostDurationSec < 1) {
        BoostLevel = FurnaceBoostLevel::None;
        AdBoostDurationSec = 0;
        FurnaceAdBoosted = false;
    } else {
        AdBoostDurationSec -= 1;
    }
    FurnaceBoostTimerTick.Invoke();
    // Tested again after the event, so a listener that starts a new boost keeps the timer running.
    if (!FurnaceAdBoosted) TimerController::Stop(boostTimerName);
}

void FurnaceController::SetupBoostFromResume(engine::DateTime lastSession, std::optional<int32_t> saveDataBoostSeconds,
                                             std::optional<int32_t> saveDataBoostLevel) {
    const engine::DateTime now = engine::Clock::UtcNow();
    // A clock that stands before the last session counts as no time passed, so it cannot lengthen
    // the boost.
    const int64_t elapsed = now > lastSession ? engine::legacy::TruncToInt64((now - lastSession).TotalSeconds()) : 0;
    if (saveDataBoostSeconds && saveDataBoostLevel) {
        // Time away uses up the boost: 600 seconds saved and 250 passed leave 350. With nothing
        // left, no boost is started.
        const int64_t left = static_cast<int64_t>(*saveDataBoostSeconds) - elapsed;
        const auto level = static_cast<FurnaceBoostLevel>(*saveDataBoostLevel);
        if (left >= 1) ActivateBoost(static_cast<int32_t>(left), level);
        return;
    }
    // With no complete saved pair, a boost still held in memory is shortened instead. The tick
    // that follows takes one more second, or ends the boost at once when the time away used it up:
    // 100 less 40 shows 59, and 100 less 100 switches it off.
    if (AdBoostDurationSec >= 1) {
        AdBoostDurationSec = static_cast<int32_t>(std::max<int64_t>(0, AdBoostDurationSec - elapsed));
        BoostTick();
    }
}

// ---- the furnace picture ----

const std::vector<std::string>& FurnaceController::CurrentFurnaceSpiteArray() const {
    // A working furnace is drawn for the block it makes, an idle one for the selected block. The
    // seasonal looks need both a running season and a seasonal block; in the other cases the skill
    // decides between the two remaining looks.
    const BlockIndex block = FurnaceActive() ? CurrentOperation->CraftedBlock : static_cast<BlockIndex>(SelectedBlock);
    if (EventController::ACTIVE_SEASON != SpecialEvent::None) {
        const BlockData* data = DataOf(block);
        if (data && data->IsSeasonal) {
            if (EventController::ACTIVE_SEASON == SpecialEvent::Halloween) return FurnaceAnimationsCauldron;
            if (EventController::ACTIVE_SEASON == SpecialEvent::Harvest) return FurnaceAnimationsOven;
        }
    }
    return SkillController::IsSkillUnlocked(SkillType::FurnaceDuping) ? FurnaceAnimationsNuke : FurnaceAnimations;
}

void FurnaceController::AnimationTick() {
    const auto& frames = CurrentFurnaceSpiteArray();
    const int32_t n = static_cast<int32_t>(frames.size());
    if (FurnaceActive()) {
        // Forward and back without showing the end frames twice.
        m_furnaceAniFrame += m_furnaceDirection ? -1 : 1;
        // Stepping past the last frame turns back to the one before it: four frames play 0, 1, 2,
        // 3, 2, 1, 0, 1.
        if (m_furnaceAniFrame >= n) {
            m_furnaceAniFrame = n - 2;
            m_furnaceDirection = !m_furnaceDirection;
        } else if (m_furnaceAniFrame < 0) {
            m_furnaceAniFrame = 1;
            m_furnaceDirection = !m_furnaceDirection;
        }
    } else if (m_furnaceAniFrame != 0) {
        // The first idle tick returns to frame 0 and reports it; later idle ticks leave early and
        // send nothing.
        m_furnaceAniFrame = 0;
    } else {
        return;
    }
    // The range test matters for lists of fewer than two frames, where the turning points above
    // fall outside the list.
    if (FurnaceAnimationEvent.HasSubscribers() && m_furnaceAniFrame >= 0 && m_furnaceAniFrame < n)
        FurnaceAnimationEvent.Invoke(frames[static_cast<size_t>(m_furnaceAniFrame)]);
}

// ---- lifecycle ----

void FurnaceController::Awake() {
    // The first controller claims the instance; a later one removes itself before it can start a
    // second craft timer, which would make the furnace run at double speed.
    if (!Instance.ClaimFirst(this)) {
        Destroy(gameObject());
        return;
    }
    // The selected block is class-wide and was set by the save already: it is not reset here.
    TimerController::AddStartTimer(furnaceTimer, 1.0f, kTickSeconds, false, engine::Action(this, &FurnaceController::FurnaceTick));
}

void FurnaceController::Start() {
    if (Instance != this) return;
    TimerController::AddStartTimer(aniTimerName, 1.0f, 0.25f, false, engine::Action(this, &FurnaceController::AnimationTick));
}

void FurnaceController::OnDestroy() {
    // A controller that did not hold the instance must not release it.
    if (Instance != this) return;
    Instance.Release(this);
    // The timer actions are bound to this object, so they have to be taken off before it is gone.
    TimerController::UnsubscribeToTimer(furnaceTimer, engine::Action(this, &FurnaceController::FurnaceTick));
    TimerController::UnsubscribeToTimer(aniTimerName, engine::Action(this, &FurnaceController::AnimationTick));
    TimerController::UnsubscribeToTimer(boostTimerName, engine::Action(this, &FurnaceController::BoostTick));
}

FurnaceController* FurnaceController::CreateInScene() {
    auto* furnace = engine::GameObject::Create("FurnaceController")->AddComponent<FurnaceController>();
    // The indexes rely on the order of kLooks: plain, atomic, cauldron, oven.
    furnace->FurnaceAnimations = FurnaceArt::Frames(FurnaceArt::kLooks[0]);
    furnace->FurnaceAnimationsNuke = FurnaceArt::Frames(FurnaceArt::kLooks[1]);
    furnace->FurnaceAnimationsCauldron = FurnaceArt::Frames(FurnaceArt::kLooks[2]);
    furnace->FurnaceAnimationsOven = FurnaceArt::Frames(FurnaceArt::kLooks[3]);
    return furnace;
}

void FurnaceController::ResetSavedStateForTests() {
    Instance.Reset();
    // Written to value directly, so no change event reaches listeners during the reset.
    SelectedBlock.value = BlockIndex::Wood;
    CurrentOperation.reset();
    FurnaceAdBoosted = false;
    BoostLevel = FurnaceBoostLevel::None;
    AdBoostDurationSec = 0;
    lastBlockCrafted.reset();
    lastQueueTotalSize.reset();
    m_AudioDisabled = false;
    for (engine::Event<>* e : {&FurnaceTimerTick, &FurnaceOpComplete, &FurnaceConversionDone, &SelectedBlockChanged,
                               &FurnaceDupeEvent, &FurnaceBoostTimerTick})
        e->Clear();
    // Cleared apart from the loop because it carries the frame name and so has a different type
    // from the events listed there.
    FurnaceAnimationEvent.Clear();
}
