// The test menu's commands that touch files, the clipboard, the tutorials, the event list and
// the server clock: a balance file the load must refuse, a clipboard that holds no save, the
// tutorial flags, the second event page, and the daily test's clock.
#include <gtest/gtest.h>

#include <algorithm>

#include "backend/PFServerTime.h"
#include "core/StandInCalls.h"
#include "engine/Log.h"
#include "state/GameDataAccounts.h"
#include "state/GameDataBiomes.h"
#include "state/GameDataItems.h"
#include "state/GameDataPicks.h"
#include "state/GameDataSession.h"
#include "state/GameDataTutorials.h"
#include "support/LogCount.h"
#include "debug/GUITest.h"
#include "engine/Application.h"
#include "engine/AtomicFile.h"
#include "engine/Clipboard.h"
#include "engine/DateTime.h"
#include "engine/MainThreadQueue.h"
#include "items/PPSBiomeItems.h"
#include "items/PPSGear.h"
#include "save/EncryptPrefs.h"
#include "save/SecurityController.h"
#include "state/EconomyTest.h"

namespace {

// The log text that marks a completed load from outside. Finding none of it is how a test knows
// that a paste was turned down.
constexpr const char* kOutsideLoad = "Loaded a save from outside";

class GUITestCommandsTest : public tw::test::EconomyTest {
protected:
    // Both paths point to the test's own directory, so the files the commands write and the files
    // the checks read are the same ones.
    void SetUp() override {
        EconomyTest::SetUp();
        GameData::StoragePath = dataDir;
        engine::Application::SetPersistentDataPath(dataDir);
    }
    // Finishes background work, then runs what it queued for the main thread. A queued call may
    // start more work, which is why the pair is repeated; four rounds bound the wait.
    static void Settle() {
        for (int i = 0; i < 4; ++i) {
            engine::WorkerThreads::JoinAll();
            engine::MainThreadQueue::Drain();
        }
    }
};

TEST_F(GUITestCommandsTest, ABalanceFileThatIsEmptyOrFailsItsDigestIsNotTaken) {
    GUITest::SaveGB();
    // Changed after the save, so the live balance and the file differ from here on.
    GameBalance::gameBalance->chestDiscoveryBlockCounter = 4242;  // the live balance, not the file's
    // Keeps hold of the balance object itself. The comparisons below ask whether the same object
    // is still in place, not whether its values are equal.
    auto live = GameBalance::gameBalance;
    std::string cache = *engine::AtomicFile::Read(dataDir + "/gb.json");
    // Shows that the command wrote a real balance first, so the refusal below is due to the text
    // written over it.
    EXPECT_NE(cache, "null");

    // Well-formed JSON that contains no balance: parsing succeeds, and the load still has to
    // refuse the result.
    engine::AtomicFile::Write(dataDir + "/gb.json", "null");
    GameBalance::CheckLocalBalance();
    Settle();
    EXPECT_EQ(GameBalance::gameBalance, live) << "a file of no balance leaves the live one";

    GUITest::SaveBadHashGB();
    // Read after the command, because the command itself replaces the live object. The load that
    // follows must leave this new one alone.
    auto defaults = GameBalance::gameBalance;
    EXPECT_NE(defaults, live) << "the command puts the built-in defaults in place";
    GameBalance::CheckLocalBalance();
    Settle();
    EXPECT_EQ(GameBalance::gameBalance, defaults) << "the changed file fails its digest";
    // Compared with a freshly built balance, which shows that the value is the built-in one and
    // that nothing of the changed file got in.
    EXPECT_DOUBLE_EQ(GameBalance::gameBalance->ChestDef.chestDropDataDefinitions.silver.PICKAXE_CHANCE,
                     GameBalance().ChestDef.chestDropDataDefinitions.silver.PICKAXE_CHANCE);
}

TEST_F(GUITestCommandsTest, TheClipboardCarriesTheGameAndATextThatIsNoSaveLoadsNothing) {
    GameData::currentPicks = 321;
    GUITest::SaveToClipboardForPF();
    // The clipboard text has two layers, so it is undone in two steps: Base64 first, then the JSON
    // inside it.
    const auto json = SecurityController::Base64Decode(engine::Clipboard::GetText());
    ASSERT_TRUE(json);
    const auto record = EncryptPrefs::FromJson(*json);
    ASSERT_TRUE(record) << "Base64 of the record's JSON";

    StandInCalls::Clear();
    engine::Debug::ClearCaptured();
    // Each text goes through both paste commands, the one that retains the ID and the plain one,
    // since both have to refuse it.
    for (const char* text : {"", "not base64 !!", "bnVsbA=="}) {
        engine::Clipboard::SetText(text);
        GUITest::LoadFromPFSavePasteRetainID();
        GUITest::LoadFromPFSavePaste();
    }
    EXPECT_EQ(tw::test::LoggedCount(kOutsideLoad), 0) << "failures end quietly";
    EXPECT_DOUBLE_EQ(GameData::currentPicks, 321);
}

TEST_F(GUITestCommandsTest, TutorialFlagsAndTheDailyTestsClock) {
    GUITest::tutorialToggle(false);
    for (bool done : GameData::tutorialsCompleted) EXPECT_FALSE(done);
    EXPECT_TRUE(GameData::AchievementPopUpReply);
    GUITest::tutorialToggle(true);
    for (bool done : GameData::tutorialsCompleted) EXPECT_TRUE(done);

    // The checks below depend on this start: with no server time known, the first command sets the
    // clock from the device and adds nothing.
    ASSERT_FALSE(PFServerTime::TimeInitalized);
    GUITest::DailyRewardTest();
    // Ticks since the Unix epoch, divided as integers, give whole seconds; the fraction is
    // dropped.
    const int64_t deviceNow =
        (engine::DateTime::UtcNow().Ticks() - engine::DateTime::UnixEpochTicks) / engine::TimeSpan::TicksPerSecond;
    EXPECT_EQ(PFServerTime::PFUnixTime(), deviceNow) << "before a server time is known: the device's time, no day added";
    GUITest::DailyRewardTest();
    GUITest::DailyRewardTest();
    // Three calls but two days: the first only set the clock, and the second and third each added
    // 86400 seconds, 172800 in all.
    EXPECT_EQ(PFServerTime::PFUnixTime() - deviceNow, 2 * 86400);
}

TEST_F(GUITestCommandsTest, BiomeUnlocksLeavePlainAloneAndTheGearKeepsWhatIsHigher) {
    const auto plain = GameData::biomesUnlocked;
    GUITest::UnlockBiome(Biomes::Plain);
    EXPECT_EQ(GameData::biomesUnlocked, plain);

    ASSERT_GE(GameData::ppsEquipmentLevels.size(), 2u);
    const auto& maps = PPSGear::biomeMaps();
    ASSERT_FALSE(maps.empty());
    // Seven above the highest level in the map list, so whatever target the command picks is lower
    // than this.
    GameData::ppsEquipmentLevels[1] = maps.back() + 7;
    GUITest::UnlockBiomeWithPPS(Biomes::TheEnd);
    EXPECT_TRUE(GameData::biomesUnlocked[static_cast<size_t>(engine::EnumIndexOf(Biomes::TheEnd))]);
    // The biome's index is limited to the last entry, because the list may be shorter than the
    // list of biomes. With 5 entries, index 8 would read entry 4.
    const int32_t tier = maps[std::min<size_t>(static_cast<size_t>(engine::EnumIndexOf(Biomes::TheEnd)), maps.size() - 1)];
    EXPECT_EQ(GameData::ppsEquipmentLevels[0], tier);
    EXPECT_EQ(GameData::ppsEquipmentLevels[1], maps.back() + 7) << "gear above the target keeps its level";
    // The command was given the last biome, yet the items of Plain are checked: each must be owned
    // at least once.
    for (int32_t item : PPSBiomeItems::GetIntIndexesForBiome(Biomes::Plain))
        EXPECT_GE(GameData::biomeItems[static_cast<size_t>(item)], 1);
}

} // namespace
