// The start of play and the small services of the player state: the steps in their order, the
// time away paid once a run, the one-second tick, gravity, graphics quality and the help links.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/RectTransform.h"
#include "state/GameData.h"
#include "tutorials/UITutorialManager.h"
#include "tutorials/FTETutorial_1.h"
#include "bosses/BossControllerNew.h"
#include "backend/PFServerTime.h"
#include "backend/PFVersionCheck.h"
#include "core/AudioManager.h"
#include "core/Common.h"
#include "core/ResourceManager.h"
#include "core/StandInCalls.h"
#include "core/TimerController.h"
#include "engine/Application.h"
#include "engine/Audio.h"
#include "engine/Clock.h"
#include "engine/Device.h"
#include "engine/Log.h"
#include "events/SnomonDropData.h"
#include "items/FurnaceController.h"
#include "pickaxes/PickaxeModelView.h"
#include "pickaxes/PickaxeScript.h"
#include "state/EconomyTest.h"

namespace {

using engine::DateTime;
using engine::TimeSpan;

// Sets the fields a load would have left behind, calls StartGame or one of the small services, and
// reads the result from the shared game state. Time away is simulated by moving the saved time
// into the past, so the amounts follow from rate times seconds. Because the state is global,
// StartGame can be called again on the same run to show that one-time payments do not repeat.
// Screens and services without a result of their own are followed through recorded calls, captured
// log lines or event counters.
class StartOfPlayTest : public tw::test::EconomyTest {
protected:
    // The values a load keeps for the start of play: a save `secondsAgo` old.
    static void LoadedSaveFrom(double secondsAgo) {
        // The save time is kept as text holding file time ticks, so the start of play has to parse
        // it; other tests put in text that does not parse.
        const DateTime saved = engine::Clock::UtcNow() - TimeSpan::FromSeconds(secondsAgo);
        GameData::_lastSaveTimeFromSave = std::to_string(saved.ToFileTimeUtc());
        GameData::_isRecoverySave = false;
    }
    static int64_t Collected() {
        // Summed in 64 bits, since many 32-bit counts added together could pass the 32-bit limit.
        int64_t n = 0;
        for (int32_t c : GameData::totalBlockInventory) n += c;
        return n;
    }
};

TEST_F(StartOfPlayTest, PlayStartsInItsOrderAndPaysTheTimeAwayOnce) {
    // Four seconds since the save: four seconds of income, no blocks (the hopper counts from 300).
    std::fill(GameData::ppsEquipmentLevels.begin(), GameData::ppsEquipmentLevels.end(), 100);
    // With high gear levels and full efficiency the hopper would have something to give, so the
    // zero blocks checked later come from the short absence and not from an idle hopper.
    SetStat(Stat::HopperEfficiency, 100.0f);
    GameData::rawPPS = 10.0;
    GameData::pickaxesUnlocked[engine::EnumIndexOf(Pickaxe::Stone)] = true;
    GameData::pickaxeLevels[engine::EnumIndexOf(Pickaxe::Stone)] = 1;
    // Writes the stored choice without equipping anything; the start of play has to turn it into
    // the active pickaxe and its model.
    GameData::_activePickaxe = Pickaxe::Stone;
    PickaxeModelView::RegisterModels();
    LoadedSaveFrom(4.0);
    FurnaceController::SetupFromLoad(BlockIndex::Pumpkin, 30, 2, 2);
    StandInCalls::Clear();
    BossControllerNew::bossSummonTimerRemaining = 100;
    FTETutorial_1::RegisterTemplate();
    engine::GameObject::Create("UITutorialManager")->AddComponent<UITutorialManager>()->overLayer =
        engine::RectOf(engine::CreateUIObject("OverLayer", nullptr));
    GameData::StartGame();
    Frames(3);
    // Ten picks a second for four seconds. The same four seconds take the boss timer from 100 to
    // 96 and the furnace from 30 to 26.
    EXPECT_DOUBLE_EQ(GameData::currentPicks, 40.0);
    EXPECT_EQ(BossControllerNew::bossSummonTimerRemaining, 96) << "the boss cooldown paid the time away";
    EXPECT_FLOAT_EQ(FurnaceController::CurrentOperation->RemainingCraftTime, 26.0f) << "the furnace's work went on";
    EXPECT_EQ(Collected(), 0);
    EXPECT_EQ(PickaxeController::ActivePickaxe, Pickaxe::Stone);
    EXPECT_TRUE(TimerController::IsRunning(GameData::kSeasonalTimer));
    EXPECT_NE(UITutorialManager::CurrentTutorial(), nullptr) << "the tutorials' bootstrap";
    ASSERT_TRUE(PickaxeScript::Instance) << "the saved pickaxe's model stands in the scene";
    EXPECT_EQ(PickaxeScript::Instance->pickaxeInstance, Pickaxe::Stone);
    EXPECT_EQ(engine::Object::FindObjectsOfType<PickaxeScript>().size(), 1u) << "Wood's model went with the swap";
    EXPECT_EQ(StandInCalls::Count("UIDailyRewards.ShowDailyReward"), 0) << "no server time, no daily reward";

    // The main scene again, a load of the same save, a recovery copy: nothing is paid twice, no
    // clock catches up twice, and the one-second timer has one callback.
    for (const char* again : {"start again", "the same save loaded again", "a recovery copy"}) {
        SCOPED_TRACE(again);
        // Puts the save four seconds back again, so a second payment would be visible as 80 picks
        // instead of 40.
        LoadedSaveFrom(4.0);
        GameData::_isRecoverySave = std::string(again) == "a recovery copy";
        // Forgets the calls of the first start, so the count of zero below speaks for the repeat
        // alone.
        StandInCalls::Clear();
        GameData::StartGame();
        EXPECT_DOUBLE_EQ(GameData::currentPicks, 40.0);
        EXPECT_EQ(StandInCalls::Count("PickaxePowerController.UpdateCooldownFromResume"), 0);
        // The timer is registered at each start; a second callback would make every countdown run
        // twice as fast.
        EXPECT_EQ(TimerController::timers[GameData::kSeasonalTimer].ListOfActions.size(), 1u);
    }
}

TEST_F(StartOfPlayTest, WhatTheStartOfPlayLeavesOut) {
    struct Case {
        const char* what;
        std::string saveTime;
        bool recovery, serverTime, cloudLoaded, dailyReward;
        double picks;
    };
    // Each row takes away one condition. An hour at 10 picks a second pays 36,000, and only the
    // last row has a readable, ordinary save to pay it. The daily reward is offered in the first
    // row, where there is server time and no cloud copy was loaded.
    const Case cases[] = {
        {"a new player has no save time", "", false, true, false, true, 0.0},
        {"a save time that is no number", "12x", false, false, false, false, 0.0},
        {"a recovery copy pays no time away", "now", true, false, false, false, 0.0},
        {"the start-up check loaded the cloud copy itself: no daily reward", "now", false, true, true, false, 36'000.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FreshGame();
        BiomeController::Init();
        GameData::rawPPS = 10.0;
        // The word now stands for a save one hour old; any other text goes in as it is, including
        // the empty one and the one that is no number.
        if (c.saveTime == "now") LoadedSaveFrom(3600.0);
        else GameData::_lastSaveTimeFromSave = c.saveTime;
        GameData::_isRecoverySave = c.recovery;
        // The server's noon, far from the last hour of its day.
        if (c.serverTime) PFServerTime::SetupServerTime(Brelvox::Common::ToUnixTime(engine::DateTime(2026, 3, 10, 12, 0, 0, 0, engine::DateTimeKind::Utc)));
        // Comes after the server time is set up, so the row's own flag has the last word, also for
        // the rows that skip the set-up.
        PFServerTime::TimeInitalized = c.serverTime;
        PFVersionCheck::autoCloudLoaded = c.cloudLoaded;
        GameData::biomesUnlocked[1] = true;  // past the first biome, where the daily reward opens
        engine::Debug::ClearCaptured();
        GameData::StartGame();
        EXPECT_EQ(GameData::currentPicks, c.picks);
        int offered = 0;
        // A search that may only match at position 0 tests for the prefix, and the result counts
        // as 0 or 1. The log was cleared before the start, so only this row's offers are counted.
        for (const auto& e : engine::Debug::Captured()) offered += e.message.rfind("Daily reward: ", 0) == 0;
        EXPECT_EQ(offered, c.dailyReward ? 1 : 0);
    }
}

TEST_F(StartOfPlayTest, TheOneSecondTickCountsDownAndTellsTheGame) {
    int ticks = 0;
    GameData::OnTimerEvent.Add(engine::Delegate<void()>::Anonymous([&ticks] { ++ticks; }));
    struct Case {
        int32_t snowmon, bossRush, snowmonAfter, bossRushAfter;
        bool ad;
    };
    // Going from 1 to 0 opens the snow ad; a timer already at 0 stays there and does not open it
    // again. A boss rush timer of -3 is brought back to 0 and does not count further down.
    for (const Case& c : {Case{1, 5, 0, 4, true}, Case{0, 0, 0, 0, false}, Case{2, -3, 1, 0, false}}) {
        SCOPED_TRACE(c.snowmon);
        SnomonDropData::canWatchSnowAd = false;
        GameData::snowmonVisitTimer = c.snowmon;
        GameData::bossRushTimer = c.bossRush;
        GameData::OnTimerTick();
        EXPECT_EQ(GameData::snowmonVisitTimer, c.snowmonAfter);
        EXPECT_EQ(GameData::bossRushTimer, c.bossRushAfter);
        EXPECT_EQ(SnomonDropData::canWatchSnowAd, c.ad);
    }
    // One event for each tick, whether or not a timer was still running.
    EXPECT_EQ(ticks, 3);
    // Registered by the start of play: one tick a real second (the scene's timer runner runs it).
    engine::GameObject::Create("TimerController")->AddComponent<TimerController>();
    GameData::StartGame();
    GameData::snowmonVisitTimer = 10;
    // Steps of 0.05 seconds pass the third full second with one step to spare, so rounding cannot
    // lose a tick: 10 goes down to 7.
    RunFor(3.05, 0.05);
    EXPECT_EQ(GameData::snowmonVisitTimer, 7);
}

TEST_F(StartOfPlayTest, GravityAndGraphicsQuality) {
    struct GravityCase {
        float biome, pickaxe, expected;
    };
    int gravityChanges = 0;
    GameData::GravityChanged.Add(engine::Delegate<void()>::Anonymous([&] { ++gravityChanges; }));
    // The smaller of the two gravities wins, whichever side it is on; the last row covers a tie.
    for (const GravityCase& c : {GravityCase{9.8f, 4.0f, 4.0f}, GravityCase{2.0f, 4.0f, 2.0f}, GravityCase{9.8f, 9.8f, 9.8f}}) {
        SCOPED_TRACE(c.biome);
        GameData::CurrentBiomeGravity = c.biome;
        GameData::CurrentPickaxeGravity = c.pickaxe;
        GameData::UpdateGravity();
        EXPECT_EQ(GameData::CurrentGravity, c.expected);
    }
    // The event is raised on each update, the tie included.
    EXPECT_EQ(gravityChanges, 3);

    auto* sounds = engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
    ResourceManager::Init();
    Frames(1);
    int qualityChanges = 0;
    GameData::QualityChange.Add(engine::Delegate<void()>::Anonymous([&] { ++qualityChanges; }));
    // The pool starts with 100 free sources, so what is missing from it is the number of sounds in
    // use.
    auto busy = [sounds] { return 100 - static_cast<int>(sounds->AudioSourcePool.size()); };
    // Level 3 only clicks.
    GameData::SetGFXQualityLevel(3, true);
    EXPECT_EQ(busy(), 1);
    EXPECT_EQ(GameData::gfxQualitySetting, 2);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 2);
    EXPECT_EQ(qualityChanges, 0);
    // A level in range, without the click, as the loader asks.
    GameData::SetGFXQualityLevel(1, false);
    // Still 1, the click from the first call: a second click would have taken another source.
    EXPECT_EQ(busy(), 1);
    EXPECT_EQ(GameData::gfxQualitySetting, 1);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 1);
    EXPECT_EQ(qualityChanges, 1);
    // A low-end device always gets level 0.
    engine::Device::graphicsDeviceName = "Mali GC1000";
    GameData::SetGFXQualityLevel(2, false);
    // Level 2 was asked for and would be valid elsewhere; the device check overrides the request.
    EXPECT_EQ(GameData::gfxQualitySetting, 0);
    engine::Device::graphicsDeviceName.clear();
    GameData::batterySaverEnabled = true;
    GameData::UpdateFrameRate();
    EXPECT_EQ(engine::Application::targetFrameRate, 30);
}

TEST_F(StartOfPlayTest, TheHelpLinksCarryTheVersionAndThePlayer) {
    GameData::gfxQualitySetting = 1;
    // The parts are the version, the graphics quality and a purchase mark. The mark turns from 0
    // to 1 below, once the record counts a valid purchase.
    EXPECT_EQ(GameData::PackedAppVersion(), "4.18.3:1:0");
    RecordsController::SetRecord(Record::IAPsPurchasedValid, 1);
    GameData::gfxQualitySetting = 2;
    EXPECT_EQ(GameData::PackedAppVersion(), "4.18.3:2:1");
    GameData::playfabID = "ABC 123";
    const std::string url = GameData::SupportURL();
    EXPECT_EQ(url.find(' '), std::string::npos) << url;
    // The space in the player's id becomes a plus sign; left as it is, it would break the link.
    EXPECT_NE(url.find("player=ABC+123"), std::string::npos) << url;
    EXPECT_NE(url.find("version=4.18.3:2:1"), std::string::npos) << url;
    // An opening brace left in the link would mean a placeholder that was not filled in.
    EXPECT_EQ(url.find('{'), std::string::npos) << url;
    EXPECT_EQ(GameData::FeedbackURL().find("https://tunnelwight.example.com/forms/feedback?os="), 0u);

    // The hidden eggs: only during Easter, and only the ones not found yet.
    using L = Struts::EasterEggUILocations;
    const L first = engine::EnumValues<L>().front();
    EXPECT_FALSE(GameData::IsEasterEggLocationEnabled(first));
    EventController::ACTIVE_SEASON = SpecialEvent::Easter;
    EXPECT_TRUE(GameData::IsEasterEggLocationEnabled(first));
    // Marks this egg as found while the season is still on, so the last refusal comes from the
    // find and not from the date.
    GameData::easterUIEggsCollected[engine::EnumIndexOf(first)] = true;
    EXPECT_FALSE(GameData::IsEasterEggLocationEnabled(first));
}

} // namespace
