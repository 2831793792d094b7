// The chest slots and the free chest: their timers, saving, time away and the one opening
// operation.
#include <gtest/gtest.h>

#include <deque>
#include <limits>
#include <string>
#include <vector>

#include "chests/ChestAnimationNew.h"
#include "chests/ChestController.h"
#include "chests/ChestDrops.h"
#include "chests/ChestsSave.h"
#include "core/GameModule.h"
#include "core/TimerController.h"
#include "debug/DebugCommands.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "events/EventController.h"
#include "save/EncryptPrefs.h"
#include "save/SavedState.h"
#include "chests/ChestDiscoverController.h"
#include "state/EconomyTest.h"
#include "state/GameDataBiomes.h"
#include "state/GameDataChests.h"
#include "support/ChestOpenings.h"

namespace {

using State = ChestData::ChestState;

// Exercises the slots, the free chest and the opening queue through the shared ChestController,
// with counters hooked to its added and ready events. A slot goes from Empty to Active when a
// chest is added, to Timer when its countdown starts and to Ready at its end; opening empties it
// again, while the free chest goes back to Timer. Tests that need a finished countdown tick by
// hand, set the seconds or force the slot open, and only one runs the real timer. Opened chests
// are counted per kind in GameData, which shows whether an opening really happened or was only
// queued.
class ChestSlotsTest : public tw::test::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        GameData::biomesUnlocked[1] = true;  // normal chests are open
        chests = ChestController::instance();
        ChestController::OnChestAdded.Add(engine::Action::Anonymous([this] { ++added; }));
        ChestController::OnChestReadyEvent.Add(engine::Action::Anonymous([this] { ++ready; }));
    }
    // Looks for this very slot's Tick among the actions of the shared named timer. Actions compare
    // by object and method, so another slot's Tick does not match; with no such timer the answer
    // is false.
    static bool Ticking(ChestData& c) {
        auto it = TimerController::timers.find(ChestData::kTimerName);
        if (it == TimerController::timers.end()) return false;
        for (const auto& a : it->second.ListOfActions)
            if (a == engine::Action(&c, &ChestData::Tick)) return true;
        return false;
    }
    // The counts are indexed by the kind's enum value, and a kind beyond the vector's end has not
    // been opened, so it reads as 0.
    static int32_t Opened(ChestSize s) {
        const auto i = static_cast<size_t>(s);
        return i < GameData::chestsOpened.size() ? GameData::chestsOpened[i] : 0;
    }
    ChestController* chests = nullptr;
    int added = 0;
    int ready = 0;
};

TEST_F(ChestSlotsTest, EveryKindIsInExactlyOneSet) {
    for (ChestSize kind : engine::EnumValues<ChestSize>()) {
        SCOPED_TRACE(engine::EnumName(kind));
        // Each test yields 0 or 1, so a sum of 1 means exactly one set: 0 would be a forgotten
        // kind, 2 an overlap.
        const int sets = ChestController::IsFreeChest(kind) + ChestController::IsIAPChest(kind) +
                         ChestController::IsDiscoveryChest(kind) + ChestController::IsSpecialChest(kind) +
                         ChestController::IsBossChest(kind);
        EXPECT_EQ(sets, 1);
    }
    EXPECT_TRUE(ChestController::IsBossChest(ChestSize::riptidelucky));
    EXPECT_TRUE(ChestController::IsSpecialChest(ChestSize::picksink));
    EXPECT_EQ(ChestController::GetEventForChest(ChestSize::luckyxlarge), SpecialEvent::Lucky);
    EXPECT_EQ(ChestController::GetEventForChest(ChestSize::heartsmall), SpecialEvent::None);
    // Not every kind has an animation of its own: meatloaf borrows the large boss chest's, while
    // bvxcode uses the folder of its own name.
    EXPECT_EQ(ChestController::ChestAnimationPath(ChestSize::meatloaf), "Chests/boss_large/ChestAnimation");
    EXPECT_EQ(ChestController::ChestAnimationPath(ChestSize::bvxcode), "Chests/bvxcode/ChestAnimation");
    EXPECT_EQ(ChestController::GetRunicCostForIAPChestSize(ChestSize::pickaxechest), 400);
    // The price is read from the balance at call time, and the large lucky chest shares the field
    // of the large heart chest, so the changed 321 comes straight back.
    GameBalance::gameBalance->HeartLargePremiumChestCost = 321;
    EXPECT_EQ(ChestController::GetRunicCostForIAPChestSize(ChestSize::luckylarge), 321);
}

TEST_F(ChestSlotsTest, ChestsFillTheFirstEmptySlotsAndAFifthIsRefused) {
    EXPECT_TRUE(chests->TryAddChest(ChestSize::iron));
    EXPECT_TRUE(chests->TryAddChest(ChestSize::gold));
    EXPECT_EQ(chests->chests[0].chestSize, ChestSize::iron);
    EXPECT_EQ(chests->chests[1].chestSize, ChestSize::gold);
    EXPECT_EQ(chests->chests[1].chestState, State::Active);
    EXPECT_TRUE(chests->TryAddChest(ChestSize::silver));
    EXPECT_TRUE(chests->TryAddChest(ChestSize::silver));
    EXPECT_EQ(added, 4);
    EXPECT_FALSE(chests->CanAddChest());
    EXPECT_FALSE(chests->TryAddChest(ChestSize::diamond));
    // A refused chest must not raise the added event, so the counter stays at the four that
    // fitted.
    EXPECT_EQ(added, 4);
    EXPECT_EQ(chests->GetNumActiveChests(), 4);
}

TEST_F(ChestSlotsTest, OneSlotCountsDownAtATimeAndTurnsReadyOnTheTickAfterZero) {
    chests->TryAddChest(ChestSize::iron);
    chests->TryAddChest(ChestSize::silver);
    ChestData& first = chests->chests[0];
    first.StartChestTimer();
    // The call is made while the first slot counts, so it is ignored and the second chest stays
    // Active instead of queueing its start.
    chests->chests[1].StartChestTimer();
    EXPECT_EQ(chests->chests[1].chestState, State::Active) << "one slot at a time";
    EXPECT_EQ(chests->freeChests[0].chestState, State::Timer) << "the free chest counts besides";
    EXPECT_EQ(first.GetTimeCountdownString(), "02:00:00");
    // Iron takes two hours, 7200 s. That many ticks bring the remainder to 0 but leave the slot in
    // Timer; the next tick finds the 0 and turns it Ready.
    for (int i = 0; i < 7200; ++i) first.Tick();
    EXPECT_EQ(first.remainDurationSeconds, 0);
    EXPECT_EQ(first.chestState, State::Timer);
    EXPECT_EQ(ready, 0);
    EXPECT_TRUE(Ticking(first));
    first.Tick();
    EXPECT_EQ(first.chestState, State::Ready);
    EXPECT_EQ(ready, 1);
    // The slot takes its own Tick off the timer when it turns Ready, so it cannot raise the ready
    // event again.
    EXPECT_FALSE(Ticking(first));
    EXPECT_EQ(ChestController::GetNumReadyChests(), 1);

    // The time shown is a time of day.
    const std::pair<int32_t, const char*> shown[] = {{57600, "16:00:00"}, {90000, "01:00:00"}, {3909, "01:05:09"}};
    // Whole days fall away: 90000 s less 86400 leaves 3600, shown as 01:00:00. 3909 s is 3600 + 5
    // * 60 + 9, which checks the zero padding.
    for (const auto& [seconds, text] : shown) {
        first.remainDurationSeconds = seconds;
        EXPECT_EQ(first.GetTimeCountdownString(), text);
    }
}

TEST_F(ChestSlotsTest, TheTimersRunOnRealSecondsOfTheNamedTimer) {
    // The other tests call Tick themselves; here the named timer has to do it, which needs a live
    // TimerController.
    engine::GameObject::Create("Timers")->AddComponent<TimerController>();
    chests->TryAddChest(ChestSize::tutorial);
    chests->chests[0].StartChestTimer();
    engine::Time::timeScale = 0.0f;  // a paused game still unlocks chests
    // The tutorial chest is still counting at 5.5 s and ready by 6.5 s, so the steps bracket the
    // moment instead of hitting it exactly.
    RunFor(5.5, 0.1);
    EXPECT_EQ(chests->chests[0].chestState, State::Timer);
    RunFor(1.0, 0.1);
    EXPECT_EQ(chests->chests[0].chestState, State::Ready);
    // The time scale is static and outlives the scene's objects, so it is put back to its normal
    // value.
    engine::Time::timeScale = 1.0f;
}

TEST_F(ChestSlotsTest, SlotsSaveAsTheirTimersAndLoadBackIntoTheSameStates) {
    chests->TryAddChest(ChestSize::iron);
    chests->TryAddChest(ChestSize::gold);
    chests->TryAddChest(ChestSize::silver);
    chests->TryAddChest(ChestSize::diamond);
    // Emptying the first slot leaves the four slots in four different states, Empty, Active, Timer
    // and Ready, so one save covers them all.
    chests->chests[0].InitFromSavedData(ChestData::CHEST_TIMER_EMPTY);
    chests->chests[2].StartChestTimer();
    chests->chests[2].remainDurationSeconds = 3000;
    chests->chests[3].ForceToOpen();
    const std::vector<int32_t> timers = chests->GetSerializedTimerData();
    const std::vector<int32_t> sizes = chests->GetSerializedChestSize();
    // One number carries the state: -2 is empty, -1 holds a chest not yet started, a positive
    // value is the seconds left and 0 is ready.
    EXPECT_EQ(timers, (std::vector<int32_t>{-2, -1, 3000, 0}));

    // Cleared first, so that the states checked below can only come from the load.
    for (ChestData& c : chests->chests) c.InitFromSavedData(ChestData::CHEST_TIMER_EMPTY);
    chests->LoadFromSave(timers, sizes, {-2}, 77, 5);
    const State states[] = {State::Empty, State::Active, State::Timer, State::Ready};
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(chests->chests[i].chestState, states[i]) << i;
    EXPECT_EQ(chests->chests[2].remainDurationSeconds, 3000);
    // Restoring the number is not enough: a loaded countdown must be hooked to the timer again, or
    // it would stand still.
    EXPECT_TRUE(Ticking(chests->chests[2]));
    EXPECT_EQ(chests->chests[1].chestSize, ChestSize::gold);
    EXPECT_EQ(chests->freeChests[0].chestState, State::Timer) << "a saved empty free chest starts afresh";
    EXPECT_EQ(chests->freeChests[0].remainDurationSeconds, 10800);
    EXPECT_EQ(chests->chestShuffleSeed, 77);
    EXPECT_EQ(chests->chestDiscoverIndex, 5);
}

TEST_F(ChestSlotsTest, SlotsSeedIndexAndProgressGoThroughTheSaveRecord) {
    chests->TryAddChest(ChestSize::iron);
    chests->TryAddChest(ChestSize::diamond);
    chests->chests[1].StartChestTimer();
    chests->chests[1].remainDurationSeconds = 3000;
    chests->freeChests[0].remainDurationSeconds = 444;
    chests->chestShuffleSeed = 42;
    chests->chestDiscoverIndex = 17;
    // The wall progress belongs to another controller but travels in the same record, so it is
    // checked along with the slots.
    ChestDiscoverController::instance()->wallBrokenProgress = 321;
    EncryptPrefs record;
    SavedState::Capture(record);

    for (ChestData& c : chests->chests) c.InitFromSavedData(ChestData::CHEST_TIMER_EMPTY);
    // The live values are overwritten with different ones, here 5 against the saved 444, so a
    // field that is not restored shows up.
    chests->freeChests[0].InitFromSavedData(5);
    chests->chestShuffleSeed = 1;
    chests->chestDiscoverIndex = 0;
    ChestDiscoverController::instance()->wallBrokenProgress = 0;
    SavedState::RestoreState(record);
    EXPECT_EQ(chests->chests[0].chestState, State::Active);
    EXPECT_EQ(chests->chests[0].chestSize, ChestSize::iron);
    EXPECT_EQ(chests->chests[1].chestState, State::Timer);
    EXPECT_EQ(chests->chests[1].chestSize, ChestSize::diamond);
    EXPECT_EQ(chests->chests[1].remainDurationSeconds, 3000);
    EXPECT_EQ(chests->freeChests[0].remainDurationSeconds, 444);
    EXPECT_EQ(chests->chestShuffleSeed, 42);
    EXPECT_EQ(chests->chestDiscoverIndex, 17);
    EXPECT_EQ(ChestDiscoverController::instance()->wallBrokenProgress, 321);
}

TEST_F(ChestSlotsTest, BadSavedValuesAreReplacedAndLogged) {
    struct Case {
        int32_t seed, index;
        bool newSeed;
        int32_t keptIndex;
    };
    // Zero and the smallest int32, which has no positive counterpart in 32 bits, are replaced; an
    // ordinary negative seed such as -9 is kept. A negative index becomes 0, while 3 stays.
    const Case cases[] = {{0, 3, true, 3}, {std::numeric_limits<int32_t>::min(), 3, true, 3}, {-9, -4, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seed);
        // Only two slots are given: a gold chest with 7 s left, and a waiting chest whose kind
        // number, 999, matches nothing.
        chests->LoadFromSave({7, -1}, {engine::EnumToInt(ChestSize::gold), 999}, {}, c.seed, c.index);
        // A replacement seed is drawn, so its value cannot be predicted and only its sign is
        // checked.
        if (c.newSeed) EXPECT_GT(chests->chestShuffleSeed, 0);
        else EXPECT_EQ(chests->chestShuffleSeed, c.seed);
        EXPECT_EQ(chests->chestDiscoverIndex, c.keptIndex);
        EXPECT_EQ(chests->chests[0].chestState, State::Timer);
        EXPECT_EQ(chests->chests[1].chestState, State::Empty) << "a slot of no known kind is freed";
    }
    EXPECT_TRUE(engine::Debug::Contains("holds the unknown kind 999"));
    EXPECT_TRUE(engine::Debug::Contains("cannot order chests; a new one is drawn"));
    EXPECT_TRUE(engine::Debug::Contains("is negative; it starts at 0"));
}

TEST_F(ChestSlotsTest, TimeAwayComesOffTheCountingChests) {
    chests->TryAddChest(ChestSize::iron);
    chests->chests[0].StartChestTimer();
    chests->chests[0].remainDurationSeconds = 3000;
    chests->freeChests[0].remainDurationSeconds = 20000;
    const engine::DateTime now = engine::Clock::UtcNow();
    chests->UpdateTimersFromResume(now.AddHours(1));  // a clock set back: nothing
    EXPECT_EQ(chests->chests[0].remainDurationSeconds, 3000);
    // Three hours are 10800 s: the slot goes from 3000 to -7800 and is Ready at once, without the
    // extra tick, while the free chest goes from 20000 to 9200.
    chests->UpdateTimersFromResume(now.AddHours(-3));
    EXPECT_EQ(chests->chests[0].chestState, State::Ready);
    EXPECT_EQ(chests->chests[0].remainDurationSeconds, -7800);
    EXPECT_EQ(chests->freeChests[0].remainDurationSeconds, 9200);
    EXPECT_EQ(ready, 1);
    // The overshoot stays in memory only; a ready slot is saved as 0, since negative numbers stand
    // for other states.
    EXPECT_EQ(chests->GetSerializedTimerData()[0], 0);
}

TEST_F(ChestSlotsTest, TheFreeChestGivesTheSeasonsKindAndRestarts) {
    ChestData& free = chests->freeChests[0];
    EventController::ACTIVE_SEASON = SpecialEvent::Winter;
    // The season field is set directly, so the update event is raised by hand to tell its
    // listeners.
    EventController::OnSpecialEventUpdate.Invoke();
    free.ForceToOpen();
    free.OpenChest();
    EXPECT_EQ(Opened(ChestSize::winter_free), 1);
    EXPECT_EQ(free.chestState, State::Timer);
    EXPECT_EQ(free.remainDurationSeconds, 10800);
    // Opening the free chest put a scene on screen; it is closed so that it does not linger into
    // the checks that follow.
    tw::test::CloseChestOpenings();
    Frames(2);

    GameData::biomesUnlocked[1] = false;  // before normal chests are open
    // Winter is still the active season here, so the result shows that the closed gate outranks
    // the season's kind.
    EXPECT_EQ(free.GetChestSize(), ChestSize::preabilitytutorial);
    EventController::ACTIVE_SEASON = SpecialEvent::None;
}

TEST_F(ChestSlotsTest, OneOpeningSceneAtATimeUnlessRepeatedOrForced) {
    // The second argument marks a repeated opening and the third a forced one; with both false, a
    // scene already on show makes the call return null.
    ChestAnimationNew* first = chests->StartChestOpen(ChestSize::gold, false, false);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Opened(ChestSize::gold), 1);
    EXPECT_EQ(chests->StartChestOpen(ChestSize::gold, false, false), nullptr);
    EXPECT_EQ(Opened(ChestSize::gold), 1) << "a refused opening counts nothing";
    EXPECT_NE(chests->StartChestOpen(ChestSize::gold, true, false), nullptr);
    EXPECT_EQ(Opened(ChestSize::gold), 2);
    EXPECT_EQ(RecordsController::GetIntRecord(Record::ChestsOpened), 2);

    // A ready slot opened while a scene is up frees the slot, and its chest waits behind the scene.
    chests->TryAddChest(ChestSize::silver);
    chests->chests[0].ForceToOpen();
    chests->chests[0].OpenChest();
    EXPECT_EQ(chests->chests[0].chestState, State::Empty);
    // The chest is counted when its scene starts, not when it leaves its slot, so silver is still
    // at 0 while it waits.
    EXPECT_EQ(Opened(ChestSize::silver), 0);
    EXPECT_EQ(GameData::chestPendingOpenQueue, std::deque<ChestSize>{ChestSize::silver});
    bool done = false;
    first->AddToCallback([&done] { done = true; });
    first->EndChestAnimation();  // the repeated opening replaced it on screen
    tw::test::CloseChestOpenings();
    Frames(2);
    EXPECT_TRUE(done);
    EXPECT_EQ(Opened(ChestSize::silver), 1);
    // The three are gold twice and silver once; the refused gold opening is left out here too.
    EXPECT_EQ(GameData::eventChestsOpened.at(0), 3) << "none of them an event chest";
}

TEST_F(ChestSlotsTest, AGrantedChestOpensNowOrWaitsBehindTheOpeningOnScreenAndIsPaidOnlyOnceHeld) {
    std::vector<std::string> order;
    int paid = 0;
    // The comma counts the payment and then returns true, meaning the price was accepted.
    const auto pay = [&paid] { return ++paid, true; };
    // The result tells two things: it is true when the chest is held at all, and openedNow is set
    // only if its scene started right away.
    const ChestController::HeldChest gold =
        ChestController::OpenOrQueueChest(ChestSize::gold, [&order] { order.push_back("gold's"); }, pay);
    ASSERT_TRUE(gold);
    ASSERT_NE(gold.openedNow, nullptr);
    EXPECT_EQ(Opened(ChestSize::gold), 1);
    EXPECT_EQ(paid, 1);

    const ChestController::HeldChest silver =
        ChestController::OpenOrQueueChest(ChestSize::silver, [&order] { order.push_back("silver's"); }, pay);
    EXPECT_TRUE(silver) << "an opening on screen holds the chest back, it does not refuse it";
    EXPECT_EQ(silver.openedNow, nullptr);
    EXPECT_EQ(paid, 2);
    EXPECT_EQ(Opened(ChestSize::silver), 0);
    EXPECT_EQ(GameData::chestPendingOpenQueue, std::deque<ChestSize>{ChestSize::silver});

    EXPECT_FALSE(ChestController::OpenOrQueueChest(ChestSize::iron, [&order] { order.push_back("iron's"); },
                                                   [] { return false; }))
        << "a refused price holds nothing";
    EXPECT_EQ(GameData::chestPendingOpenQueue.size(), 1u);

    ASSERT_TRUE(tw::test::CloseChestOpening());
    EXPECT_EQ(Opened(ChestSize::silver), 1) << "the waiting chest opens as the scene before it closes";
    EXPECT_TRUE(order.empty()) << "the callbacks wait for the last opening";
    // A callback that grants a chest opens it at once: the closed scene no longer counts as shown.
    ChestAnimationNew* fromCallback = nullptr;
    // Registered while silver's scene is up, this runs once that scene closes with nothing left in
    // the queue.
    ChestController::RunAfterOpenings([&fromCallback] { fromCallback = ChestController::OpenOrQueueChest(ChestSize::iron).openedNow; });
    ASSERT_TRUE(tw::test::CloseChestOpening());
    // The callbacks run in the order in which they were granted. Iron's is missing because its
    // price was refused, so a chest that is not held leaves no callback behind.
    EXPECT_EQ(order, (std::vector<std::string>{"gold's", "silver's"}));
    EXPECT_NE(fromCallback, nullptr);
    EXPECT_EQ(Opened(ChestSize::iron), 1);
    tw::test::CloseChestOpenings();
    Frames(2);
    EXPECT_TRUE(GameData::chestPendingOpenQueue.empty());
}

TEST_F(ChestSlotsTest, ChestsWaitingToOpenSurviveASaveAndOpenWhenPlayStartsAgain) {
    GameData::chestPendingOpenQueue = {ChestSize::gold, ChestSize::silver};
    EncryptPrefs saved;
    ChestsSave::Capture(saved);
    ASSERT_TRUE(saved.chestPendingOpenQueue.has_value());
    saved.chestPendingOpenQueue->push_back(777);  // a kind this build does not know
    GameData::chestPendingOpenQueue.clear();
    ChestsSave::Restore(saved, HookPhase::After);
    // The unknown kind alone is dropped and logged; the two known chests keep their order.
    EXPECT_EQ(GameData::chestPendingOpenQueue, (std::deque<ChestSize>{ChestSize::gold, ChestSize::silver}));
    EXPECT_TRUE(engine::Debug::Contains("unknown kind 777"));

    ChestsSave::ResumeTimers(engine::Clock::UtcNow());
    // Taken off the queue, the gold chest opens on the next frame: a save before then keeps it.
    ASSERT_EQ(GameData::chestPendingOpenQueue, (std::deque<ChestSize>{ChestSize::silver}));
    EncryptPrefs between;
    ChestsSave::Capture(between);
    // Gold is in neither the queue nor the opened counts at this point, so the capture puts it
    // back at the front; otherwise a save in this gap would lose it.
    EXPECT_EQ(*between.chestPendingOpenQueue, (std::vector<int32_t>{engine::EnumToInt(ChestSize::gold), engine::EnumToInt(ChestSize::silver)}));
    Frames(1);
    EXPECT_EQ(Opened(ChestSize::gold), 1);
    ChestsSave::Capture(between);
    EXPECT_EQ(*between.chestPendingOpenQueue, (std::vector<int32_t>{engine::EnumToInt(ChestSize::silver)}))
        << "an opened chest is no longer counted";
    // Closing gold's scene opens silver's, which is closed in turn, hence two.
    EXPECT_EQ(tw::test::CloseChestOpenings(), 2);
    EXPECT_EQ(Opened(ChestSize::silver), 1);
    Frames(2);

    // An older file has no queue: nothing waits.
    saved.chestPendingOpenQueue.reset();
    ChestsSave::Restore(saved, HookPhase::After);
    EXPECT_TRUE(GameData::chestPendingOpenQueue.empty());
}

TEST_F(ChestSlotsTest, TheChestCommandPutsAChestIntoASlotAndStartsIt) {
    GameModules::RegisterDebugCommands();
    // Validate and Run return a value only when they refuse, so has_value means an error: here an
    // unknown kind, then a missing argument.
    EXPECT_TRUE(DebugCommands::Validate("chest", {"wooden"}).has_value());
    EXPECT_TRUE(DebugCommands::Validate("chest", {}).has_value());
    ASSERT_FALSE(DebugCommands::Run("chest", {"tutorial"}).has_value());
    EXPECT_EQ(chests->chests[0].chestSize, ChestSize::tutorial);
    EXPECT_EQ(chests->chests[0].chestState, State::Timer);
    ASSERT_FALSE(DebugCommands::Run("chest", {"iron"}).has_value());
    // Iron still gets its slot and the command succeeds, although its countdown cannot start
    // beside the tutorial chest's.
    EXPECT_EQ(chests->chests[1].chestState, State::Active) << "one slot counts down at a time";
}

} // namespace
