// Starting over: the full reset to a new player, a prestige's reset of the player state, and the
// debug menu's random fill; a save round trip keeps what each leaves.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/RectTransform.h"
#include "state/GameData.h"
#include "tutorials/UITutorialManager.h"
#include "tutorials/PickaxeUpgradeTutorial.h"
#include "abilities/Ability.h"
#include "abilities/AbilityController.h"
#include "core/ResourceManager.h"
#include "core/StandInCalls.h"
#include "debug/AbilityCommands.h"
#include "items/ArtifactDust.h"
#include "items/EnderPearls.h"
#include "items/RunicDust.h"
#include "save/EncryptPrefs.h"
#include "save/SavedState.h"
#include "state/EconomyTest.h"
#include "support/FakeAnalytics.h"

namespace {

// Builds the same half-played run for each kind of reset, runs the reset, and checks item by item
// what was cleared and what survived. PlayARun fills the shared game state with one block for each
// keep rule, so each expectation traces back to an amount set there. The reset functions work on
// that same global state, so a test that tries several cases begins each with a fresh game. The
// prestige cases also go through a capture, a blank state and a restore, to show that the save
// agrees with what is in memory.
class ResetTest : public tw::test::EconomyTest {
protected:
    // Returns a reference, so the same helper sets an amount before a reset and reads it
    // afterwards.
    static int32_t& Held(BlockIndex b) { return GameData::activeBlockInventory[static_cast<size_t>(b)]; }
    static void Own(Pickaxe p) { PickaxeController::UnlockPickaxe(p, false); }
    static int32_t UnlockedBiomes() {
        int32_t n = 0;
        for (bool b : GameData::biomesUnlocked) n += b;
        return n;
    }
    // A run in progress: blocks of every keep rule, a second biome in play, Clay equipped.
    static void PlayARun() {
        // The block data marks no seasonal or mythical kind as cleared; two are marked here.
        BlockCatalog::LoadBlockDataTable();
        // A reference to the shared catalogue, so the flags set below are the ones the reset
        // reads. The table has to be loaded first, because at() throws for a missing kind.
        auto& blocks = BlockCatalog::BlockDataDict();
        // Marked as cleared on purpose: without this flag Pumpkin would survive for the same
        // reason as Leaf, and the seasonal exception would go unchecked. Cactus does the same for
        // the mythical one.
        blocks.at(BlockIndex::Pumpkin)->DustedOnPrestige = true;
        blocks.at(BlockIndex::Pumpkin)->IsSeasonal = true;
        blocks.at(BlockIndex::Cactus)->DustedOnPrestige = true;
        blocks.at(BlockIndex::Cactus)->isMythicalBlock = true;
        Held(BlockIndex::Dirt) = 50;     // cleared
        Held(BlockIndex::Wood) = 4;      // cleared
        Held(BlockIndex::Pumpkin) = 6;   // seasonal: kept
        Held(BlockIndex::Cactus) = 7;    // mythical: kept
        Held(BlockIndex::Leaf) = 8;      // not cleared on prestige
        // Differs from the 50 held, so a mix-up between the lifetime total and the held amount
        // cannot pass.
        GameData::totalBlockInventory[static_cast<size_t>(BlockIndex::Dirt)] = 90;
        GameData::biomesUnlocked[static_cast<size_t>(Biomes::Desert)] = true;
        BiomeController::SetBiome(Biomes::Desert, false, true, false);
        Own(Pickaxe::Clay);
        // A failed assertion here leaves only this helper; the calling test carries on with what
        // was set so far.
        ASSERT_TRUE(PickaxeController::setActivePickaxe(Pickaxe::Clay));
    }
};

// Values are moved away from what a new player has before the reset, so each check shows a change.
// Audio is switched off and must come back on, while vibration, the rating day and the queued
// chest must keep the values given here.
TEST_F(ResetTest, AFullResetMakesANewPlayerAndKeepsTheSettings) {
    AbilityController::Init();
    ASSERT_TRUE(AbilityCommands::Give(AbilityType::Drill, 5) && AbilityCommands::Equip(AbilityType::Drill));
    Ability* drill = AbilityController::GetAbility(AbilityType::Drill);
    drill->SetCoolDown(40);
    PlayARun();
    GameData::setUserID("0123456789abcdef0123456789abcdef");
    GameData::CustomID = "custom";
    GameData::currentPicks = 5000;
    PrestigeController::SetPrestigeLevel(3);
    RunicDust::Setup(40);
    GameData::audioEnabled = false;
    GameData::vibrateEnabled = true;
    GameData::ratePopUpDayOfYear = 77;
    GameData::chestPendingOpenQueue = {ChestSize::gold};

    GameData::resetData();

    // Read through the pointer taken before the reset, so the level and cooldown must be cleared
    // on that ability itself.
    EXPECT_EQ(drill->RawLevel, 0);
    EXPECT_EQ(drill->CoolDown, 0);
    EXPECT_EQ(GameData::userID(), "");
    EXPECT_EQ(GameData::CustomID, "");
    EXPECT_EQ(GameData::currentPicks, 0.0);
    EXPECT_EQ(PrestigeController::Level, 0);
    EXPECT_EQ(RunicDust::GetCount(), 0);
    // Leaf survives a prestige but not this reset; the same goes for Clay, whose level drops to 0
    // below.
    EXPECT_EQ(Held(BlockIndex::Leaf), 0);
    EXPECT_EQ(UnlockedBiomes(), 1);
    EXPECT_EQ(BiomeController::CurrentBiome().getBiomeType(), Biomes::Plain);
    EXPECT_EQ(PickaxeController::ActivePickaxe, Pickaxe::Wood);
    EXPECT_EQ(PickaxeController::GetLevel(Pickaxe::Clay), 0);
    EXPECT_EQ(GameData::CurrentLuckyPortalHealthRemain, -1);
    EXPECT_TRUE(GameData::audioEnabled);
    // What the player chose stays.
    EXPECT_TRUE(GameData::vibrateEnabled);
    EXPECT_EQ(GameData::ratePopUpDayOfYear, 77);
    EXPECT_EQ(GameData::chestPendingOpenQueue.size(), 1u);
}

// The level decides before ownership does: the first row owns Endstone and still gets Wood, and
// only from the second prestige does owning Endstone matter. The single Wood block and the
// tutorial belong to the first prestige alone.
TEST_F(ResetTest, APrestigeTakesBackTheRunAndEquipsItsPickaxe) {
    const struct {
        const char* name;
        int32_t level;
        bool ownsEndstone;
        Pickaxe equipped;
        int32_t wood, tutorials;
    } cases[] = {
        {"the first prestige", 1, true, Pickaxe::Wood, 1, 1},
        {"a later one with Endstone", 2, true, Pickaxe::Endstone, 0, 0},
        {"a later one without", 2, false, Pickaxe::Wood, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FreshGame();
        BlockCatalog::RegisterResources();
        BiomeController::Init();
        BiomeController::CurrentBiome().InitBlockData();
        auto& analytics = tw::test::FakeAnalytics::Install();
        PickaxeUpgradeTutorial::RegisterTemplate();
        // The manager needs an overlay and the template registered above before the reset runs, or
        // the first prestige could not put its tutorial on screen.
        engine::GameObject::Create("UITutorialManager")->AddComponent<UITutorialManager>()->overLayer =
            engine::RectOf(engine::CreateUIObject("OverLayer", nullptr));
        PlayARun();
        if (c.ownsEndstone) Own(Pickaxe::Endstone);
        // Set before the reset, which reads the level already reached and does not raise it.
        PrestigeController::SetPrestigeLevel(c.level);
        GameData::currentPicks = 1234;

        GameData::ExecutePrestigeDataReset();

        EXPECT_EQ(Held(BlockIndex::Dirt), 0);
        // The four blocks of the run are cleared in each row; the 1 expected after the first
        // prestige is given afterwards.
        EXPECT_EQ(Held(BlockIndex::Wood), c.wood);
        EXPECT_EQ(Held(BlockIndex::Pumpkin), 6);
        EXPECT_EQ(Held(BlockIndex::Cactus), 7);
        EXPECT_EQ(Held(BlockIndex::Leaf), 8);
        EXPECT_EQ(GameData::totalBlockInventory[static_cast<size_t>(BlockIndex::Dirt)], 90) << "lifetime counts stay";
        EXPECT_EQ(EnderPearls::GetCount(), PrestigeController::EnderPearlsPerPrestige);
        EXPECT_EQ(UnlockedBiomes(), 1);
        EXPECT_TRUE(GameData::biomesUnlocked[static_cast<size_t>(Biomes::Plain)]);
        EXPECT_EQ(BiomeController::CurrentBiome().getBiomeType(), Biomes::Plain);
        EXPECT_EQ(PickaxeController::ActivePickaxe, c.equipped);
        EXPECT_EQ(PickaxeController::GetLevel(Pickaxe::Clay), 1) << "pickaxes stay owned";
        // The data reset takes no picks. Paying is the business of ExecutePrestige, checked in the
        // next test.
        EXPECT_EQ(GameData::currentPicks, 1234);
        engine::GameObject* tutorial = UITutorialManager::CurrentTutorial();
        EXPECT_EQ(tutorial ? tutorial->name() : std::string(), c.tutorials ? "PickaxeUpgradeTutorial" : "");
        EXPECT_EQ(analytics.Count("PrestigeEvent"), 1);

        // The save keeps what the prestige left.
        EncryptPrefs record;
        SavedState::Capture(record);
        // Blanks the state between capture and restore, so the values checked next can only come
        // from the record.
        GameData::SetGameDataToBlank();
        SavedState::RestoreState(record);
        EXPECT_EQ(UnlockedBiomes(), 1);
        EXPECT_EQ(Held(BlockIndex::Pumpkin), 6);
        EXPECT_EQ(Held(BlockIndex::Dirt), 0);
        EXPECT_EQ(record.activePickaxe, c.equipped);
    }
}

TEST_F(ResetTest, ThePrestigeIsPaidInPicksAndRefusedWhenShort) {
    PlayARun();
    // The price of reaching level 1, read before the level changes. One pick less is refused with
    // the run intact; ten more leave exactly 10.
    const double cost = PrestigeController::GetPrestigeCost(1);
    GameData::currentPicks = cost - 1;
    EXPECT_FALSE(PrestigeController::ExecutePrestige());
    EXPECT_EQ(PrestigeController::Level, 0);
    EXPECT_EQ(Held(BlockIndex::Dirt), 50) << "nothing reset";
    GameData::currentPicks = cost + 10;
    EXPECT_TRUE(PrestigeController::ExecutePrestige());
    EXPECT_EQ(PrestigeController::Level, 1);
    EXPECT_EQ(RecordsController::GetIntRecord(Record::Prestiges), 1);
    EXPECT_EQ(GameData::currentPicks, 10);
    EXPECT_EQ(Held(BlockIndex::Dirt), 0);
}

TEST_F(ResetTest, TheTestFillLeavesTheSpecialCurrenciesAlone) {
    // A fixed seed makes the random fill repeatable. The checks still use ranges, so they do not
    // depend on the exact draws.
    ResourceManager::rand.Seed(7);
    // The block slots get 3 while the pearl and dust counters get 4 and 5, so a value copied from
    // one place to another would be noticed.
    for (BlockIndex b : {BlockIndex::Runic, BlockIndex::EnderPearl, BlockIndex::ArtifactDust}) Held(b) = 3;
    EnderPearls::Setup(4);
    ArtifactDust::Setup(5);
    GameData::testingData();
    for (BlockIndex b : {BlockIndex::Runic, BlockIndex::EnderPearl, BlockIndex::ArtifactDust}) {
        SCOPED_TRACE(std::string(engine::EnumName(b)));
        EXPECT_EQ(Held(b), 3);
        EXPECT_EQ(GameData::totalBlocksBroken[static_cast<size_t>(b)], 0);
    }
    EXPECT_EQ(EnderPearls::GetCount(), 4);
    EXPECT_EQ(ArtifactDust::GetCount(), 5);
    // Runic dust is the exception: its own counter is filled with 5 to 24, while the Runic block
    // slot checked above stays at 3.
    EXPECT_GE(RunicDust::GetCount(), 5);
    EXPECT_LT(RunicDust::GetCount(), 25);
    EXPECT_GE(Held(BlockIndex::Dirt), 1);
    EXPECT_GE(GameData::currentPicks, 100);
}

} // namespace
