// The test menu's biome, mob, boss and chest commands, its chest balance tests and the
// automatic play loops.
#include "DevelopmentBuild.h"
// The developer tools exist only in builds that have them (not in the release preset).
#if TW_DEVELOPMENT_BUILD

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "bosses/BossControllerNew.h"
#include "bosses/BossType.h"
#include "bosses/MobControllerNew.h"
#include "bosses/MobType.h"
#include "chests/ChestController.h"
#include "chests/ChestDiscoverController.h"
#include "chests/ChestDrops.h"
#include "chests/ChestSize.h"
#include "debug/GUITest.h"
#include "engine/Clock.h"
#include "engine/Enum.h"
#include "engine/Log.h"
#include "items/ArtifactController.h"
#include "items/ArtifactData.h"
#include "items/PPSBiomeItems.h"
#include "items/PPSGear.h"
#include "mining/Biome.h"
#include "mining/BiomeController.h"
#include "mining/BlockIndex.h"
#include "mining/BlockLevelManager.h"
#include "pickaxes/PickaxeController.h"
#include "state/GameBalance.h"
#include "state/GameDataBiomes.h"
#include "state/GameDataChests.h"
#include "state/GameDataItems.h"
#include "state/GameDataPicks.h"
#include "state/GameDataReset.h"

namespace {

// Shared by the break loops; without a block field on the scene the hit is simply dropped.
void HitCurrentBlock(double damage) {
    if (BlockLevelManager* field = BlockLevelManager::Instance.get()) field->BlockLevelHit(damage, false, "");
}

// Lists the numbers in the order given, each followed by a comma: 3 and 7 become "[ 3, 7, ".
// Callers sort first if they want an ordered list.
std::string Tally(const std::vector<int64_t>& counts) {
    std::string text = "[ ";
    for (int64_t c : counts) text += std::to_string(c) + ", ";
    return text;
}

} // namespace

// ---- biomes ----

void GUITest::UnlockBiome(Biomes biome) {
    // Plain has no flag to set here and is left out. For the others the flag sits at the biome's
    // place in the enum, and a place beyond the list is ignored.
    if (biome == Biomes::Plain) return;
    const size_t at = static_cast<size_t>(engine::EnumIndexOf(biome));
    if (at < GameData::biomesUnlocked.size()) GameData::biomesUnlocked[at] = true;
}

void GUITest::BiomeMenu() {
    // Leaves out four biomes: Wasteland, Sky, RudaviduvOrav and Lucky. The first three can still
    // be entered with the switch buttons further down.
    TutButton(0, "Unlock All Biomes", [] {
        for (Biomes b : engine::EnumValues<Biomes>())
            if (b != Biomes::Wasteland && b != Biomes::Sky && b != Biomes::RudaviduvOrav && b != Biomes::Lucky) UnlockBiome(b);
    }, false);
    const std::pair<const char*, Biomes> unlocks[] = {{"Desert", Biomes::Desert}, {"Tundra", Biomes::Snow},   {"Cave", Biomes::Cave},
                                                      {"Nether", Biomes::Nether}, {"Mesa", Biomes::Mesa},     {"Jungle", Biomes::Jungle},
                                                      {"Ocean", Biomes::Ocean},   {"Moon", Biomes::Moon}};
    // Slot 0 is taken by the button above. The eight unlocks fill slots 1 to 8 and the seven
    // switches go on with 9 to 15, so a row added to either table moves every later button.
    int slot = 1;
    // Each button keeps its own copy of the biome, since the loop's variables no longer exist when
    // it is tapped. This only sets the unlock flag; it does not move the player.
    for (auto [label, biome] : unlocks) TutButton(slot++, label, [b = biome] { UnlockBiome(b); }, false);
    // These go to the biome at once instead of unlocking it. The bool is handed on as SetBiome's
    // third argument and is true for the last three rows.
    const std::tuple<const char*, Biomes, bool> switches[] = {
        {"Mars", Biomes::Mars, false},         {"Volcano", Biomes::Volcano, false}, {"Twilight Forest", Biomes::TwilightForest, false},
        {"The End", Biomes::TheEnd, false},    {"Waste Land", Biomes::Wasteland, true}, {"Sky", Biomes::Sky, true},
        {"Rezodivaz", Biomes::RudaviduvOrav, true}};
    for (auto [label, biome, force] : switches)
        TutButton(slot++, label, [b = biome, f = force] { BiomeController::SetBiome(b, true, f, false); }, false);
    BackToMain();
}

void GUITest::BiomeMenuWithPPS() {
    int slot = 0;
    for (Biomes b : engine::EnumValues<Biomes>()) {
        // Relies on the enum's order: the list ends after TheEnd, and biomes declared later get no
        // button.
        if (engine::EnumIndexOf(b) > engine::EnumIndexOf(Biomes::TheEnd)) break;
        TutButton(slot++, std::string(engine::EnumName(b)) + " PPS", [b] { UnlockBiomeWithPPS(b); }, false);
    }
    BackToMain();
}

// Brings the player up to the gear expected in a biome: the unlock, equipment levels, biome items
// and pickaxes. Levels and items are only raised, never lowered, so running it for an early biome
// does not spoil a later state. The power figure is worked out last, once everything it may depend
// on is in place.
void GUITest::UnlockBiomeWithPPS(Biomes biome) {
    UnlockBiome(biome);
    const auto& maps = PPSGear::biomeMaps();
    const int32_t b = static_cast<int32_t>(engine::EnumIndexOf(biome));
    if (!maps.empty()) {
        // A biome past the end of the table uses its last entry: with five entries, index 3 reads
        // entry 3 and index 9 reads entry 4. The test for an empty table is needed because the
        // clamp would otherwise give -1.
        const int32_t tier = maps[static_cast<size_t>(std::min<int32_t>(b, static_cast<int32_t>(maps.size()) - 1))];
        // With tier 4, a level of 2 becomes 4 and a level of 6 stays 6.
        for (auto& level : GameData::ppsEquipmentLevels) level = std::max(tier, level);
    }
    // Covers every biome up to and including the chosen one, so the items of earlier biomes are
    // granted as well. Each item ends with at least one; larger counts are kept.
    for (Biomes c : engine::EnumValues<Biomes>()) {
        if (engine::EnumIndexOf(c) > b) break;
        for (int32_t item : PPSBiomeItems::GetIntIndexesForBiome(c))
            if (item >= 0 && static_cast<size_t>(item) < GameData::biomeItems.size())
                GameData::biomeItems[static_cast<size_t>(item)] = std::max(1, GameData::biomeItems[static_cast<size_t>(item)]);
    }
    const auto& table = GameBalance::gameBalance->BiomeDef;
    // A biome without a row in the balance unlocks no pickaxes, but the steps before and after
    // still apply.
    if (const auto found = table.find(biome); found != table.end()) {
        for (Pickaxe p : engine::EnumValues<Pickaxe>()) {
            const BlockIndex purchase = PickaxeController::GetPurchaseBlock(p);
            // A pickaxe is unlocked when the block it is bought with is among the blocks of this
            // biome. One match is enough, hence the break. Unlike the items, earlier biomes are
            // not looked at here.
            for (const auto& [block, row] : found->second)
                if (block == purchase) {
                    PickaxeController::UnlockPickaxe(p, true);
                    break;
                }
        }
    }
    GameData::updatePPS();
}

// ---- mobs and bosses ----

void GUITest::MobDebugMenu() {
    TutButton(0, "Mob Roll", [] { MobControllerNew::IntervalMobRoll(); }, false);
    TutButton(1, "Biome Summon", [this] {
        MobControllerNew::SummonRandomMobFromBiome(BiomeController::CurrentBiome().biomeLocation, false);
        // Hides the menu's buttons once the mob is called, so they do not cover it.
        hidebuttons = true;
    }, false);
    int slot = 2;
    for (MobType mob : engine::EnumValues<MobType>()) {
        // These five kinds get no button. The skip comes before the slot is counted up, so it
        // leaves no gap in the menu.
        if (mob == MobType::CreepQPIDMatch1 || mob == MobType::CreepQPIDMatch2 || mob == MobType::CreepQPIDMatch3 ||
            mob == MobType::GoldCreep || mob == MobType::IronCreep)
            continue;
        TutButton(slot++, std::string(engine::EnumName(mob)), [this, mob] {
            MobControllerNew::SummonMob(mob, 1, true, 0);
            hidebuttons = true;
        }, false);
    }
    BackToMain();
}

void GUITest::BossMenu() {
    TutButton(0, "SkipBoss", [] {
        if (BossControllerNew* bosses = BossControllerNew::Instance.get()) bosses->_debugSkipBoss();
    }, false);
    int slot = 1;
    // The slots follow the enum's order, starting after the skip button in slot 0.
    for (BossType boss : engine::EnumValues<BossType>())
        TutButton(slot++, std::string(engine::EnumName(boss)), [this, boss] {
            hidebuttons = true;
            BossControllerNew::SummonBoss(boss, true);
        }, false);
    BackToMain();
}

// ---- chests ----

void GUITest::ChestDebugMenu() {
    TutButton(0, "CHEST MENU", [this] { SwitchMenu(To(&GUITest::ChestOpenMenu)); }, true);
    TutButton(1, "Discover Chest", [] {
        if (ChestDiscoverController* discover = ChestDiscoverController::instance()) {
            // The goal is lowered to one block first, and then a single broken Dirt block is
            // reported. In the other order the report would still be counted against the old goal.
            discover->SetTempWallGoal(1);
            discover->BlockLevelManager_instance_OnBlockBreak(BlockIndex::Dirt);
        }
    }, false);
    // Tells the timers that the game was last active a day ago, so a whole day counts as elapsed.
    TutButton(2, "Reset Free", [] {
        if (ChestController* chests = ChestController::instance())
            chests->UpdateTimersFromResume(engine::Clock::UtcNow() - engine::TimeSpan::FromDays(1));
    }, false);
    TutButton(3, "Dust Uneqip Arts", &GUITest::DustUnequippedArtifacts, false);
    TutButton(4, "Iron Block Test", [] { ChestBlockTest(ChestSize::iron); }, false);
    TutButton(5, "Discovery Test", &GUITest::ChestDiscoverTest, false);
    TutButton(6, "Free Balance", [] { ChestDropTest(ChestSize::free, 1000); }, false);
    // 20 rounds of 500 chests, 10000 in all. Player data is reset after each round, so this wipes
    // the current progress.
    TutButton(8, "Discover Balance", [] { ChestDropDiscoverTest(500, 20); }, false);
    TutButton(9, "GoC Test", [] { ChestGoCCheck(ChestSize::supermagical_premium); }, false);
    BackToMain();
}

void GUITest::ChestOpenMenu() {
    // A tap starts a real opening of the chosen chest size; nothing happens while there is no
    // chest controller.
    PagedList<ChestSize>(chestPage, [](ChestSize kind) {
        if (ChestController* chests = ChestController::instance()) chests->StartChestOpen(kind, false, false);
    });
    TutButton(kSlots - 1, "BACK", [this] { SwitchMenu(To(&GUITest::ChestDebugMenu)); }, false);
}

void GUITest::DustUnequippedArtifacts() {
    // The artifacts are gathered first and trashed afterwards, so the list is not changed while it
    // is being walked. The pointers are borrowed from that list, and each one is used only once,
    // for its own removal.
    std::vector<ArtifactData*> loose;
    for (const auto& artifact : ArtifactController::GetAllArtifacts())
        if (artifact && artifact->currState != ArtifactData::STATE_ACTIVE) loose.push_back(artifact.get());
    for (ArtifactData* artifact : loose) ArtifactController::TrashArtifact(artifact);
}

// Only rolls the drops; nothing is given to the player.
void GUITest::ChestBlockTest(ChestSize kind) { GameBalance::gameBalance->ChestDef.CalculateRolls(kind); }

void GUITest::ChestDiscoverTest() {
    ChestController* chests = ChestController::instance();
    if (!chests) return;
    std::map<ChestSize, int> counts;
    // Draws 10000 chest sizes without opening any. A size that never comes up has no entry and so
    // is missing from the log.
    for (int i = 0; i < 10000; ++i) ++counts[chests->DiscoverNextChest()];
    std::string tally;
    for (const auto& [kind, n] : counts) tally += std::string(engine::EnumName(kind)) + " " + std::to_string(n) + " ";
    engine::Debug::Log("Test menu: discovery test: " + tally);
}

void GUITest::ChestDropTest(ChestSize kind, int rolls) {
    ChestDrops& drops = GameBalance::gameBalance->ChestDef;
    for (int i = 0; i < rolls; ++i) {
        // The roll leaves its result inside the shared ChestDef, so it must be handed out before
        // the next roll replaces it. The drops go to the real player state: 1000 rolls give the
        // contents of 1000 chests.
        drops.CalculateRolls(kind);
        GameData::handleChestDrops(drops);
    }
}

// Counts how many of `rolls` discovered chests hold a pickaxe, once for each iteration. The drops
// are handed out as in play, so what the player already owns can build up within a round.
void GUITest::ChestDropDiscoverTest(int rolls, int iterations) {
    ChestController* chests = ChestController::instance();
    if (!chests) return;
    std::vector<int64_t> counts;
    for (int it = 0; it < iterations; ++it) {
        int64_t pickaxes = 0;
        for (int r = 0; r < rolls; ++r) {
            ChestDrops& drops = GameBalance::gameBalance->ChestDef;
            drops.CalculateRolls(chests->DiscoverNextChest());
            if (drops.genPickaxe) ++pickaxes;
            GameData::handleChestDrops(drops);
        }
        counts.push_back(pickaxes);
        // Starts the next round from a clean player state. The first round has no such reset
        // before it and runs on whatever state the game is in.
        GameData::resetData();
    }
    const std::string text = Tally(counts);
    std::sort(counts.begin(), counts.end());
    engine::Debug::Log("Test menu: pickaxes per " + std::to_string(rolls) + " discovered chests: " + text);
}

// Measures how many chests of one size it takes to gather a full set: 25 of each of the five whole
// blocks, or 250 of each of the five fragments. Blocks are only counted in a local map, so the
// player receives nothing.
void GUITest::ChestGoCCheck(ChestSize kind) {
    // Chests sold for money get 100 trials, the others 25.
    const int trials = ChestController::IsIAPChest(kind) ? 100 : 25;
    constexpr BlockIndex kWhole[] = {BlockIndex::TearsOfFrost, BlockIndex::BlowsOfFire, BlockIndex::StrengthOfIron,
                                     BlockIndex::FableOfPearls, BlockIndex::EmeraldsOfChaos};
    constexpr BlockIndex kFragments[] = {BlockIndex::FragmentsOfFrost, BlockIndex::FragmentsOfFire, BlockIndex::FragmentsOfIron,
                                         BlockIndex::FragmentsOfPearls, BlockIndex::FragmentsOfChaos};
    std::vector<int64_t> openings;
    ChestDrops& drops = GameBalance::gameBalance->ChestDef;
    for (int t = 0; t < trials; ++t) {
        std::map<BlockIndex, int64_t> got;
        int64_t opened = 0;
        // An upper limit for a set that never fills up. It falls by one for each opening that does
        // not finish, so a trial stops after 100001 openings at the latest.
        int countdown = 100000;
        auto allAtLeast = [&got](const BlockIndex* kinds, int64_t n) {
            // All five kinds must reach the number; 24 of one kind fail the set even if the others
            // are far above 25. Looking up a kind not yet dropped adds it with a count of zero,
            // which does no harm.
            for (int i = 0; i < 5; ++i)
                if (got[kinds[i]] < n) return false;
            return true;
        };
        for (;;) {
            ++opened;
            drops.CalculateRolls(kind);
            // Blocks and quantities are parallel lists, and the shorter one sets the end.
            for (size_t i = 0; i < drops.generatedBlocks.size() && i < drops.blockQuantity.size(); ++i) got[drops.generatedBlocks[i]] += drops.blockQuantity[i];
            // Either set alone completes the trial; whole blocks and fragments are not added
            // together.
            if (allAtLeast(kWhole, 25) || allAtLeast(kFragments, 250) || countdown < 1) break;
            --countdown;
        }
        openings.push_back(opened);
        // Once a trial has used up the limit, the remaining ones are not run, as they would likely
        // take just as long. Its count is still in the list.
        if (countdown < 1) break;
    }
    std::sort(openings.begin(), openings.end());
    engine::Debug::Log("Test menu: openings to a full Gift of the Conqueror: " + Tally(openings));
}

// ---- automatic play ----

void GUITest::BlockBreakCycleWrapper() {
    // The same command starts and stops the loop. Stopping only clears the flag; the routine ends
    // when it next tests it, up to a tenth of a second later.
    blockBreakCycle = !blockBreakCycle;
    if (blockBreakCycle) StartCoroutine(cycleBreak());
}

engine::Routine GUITest::cycleBreak() {
    while (blockBreakCycle) {
        HitCurrentBlock(-1);  // a negative damage takes the whole block
        co_await engine::WaitForSeconds{0.1f};
    }
}

void GUITest::AutoTestsMenu() {
    // The result is discarded on purpose, hence the cast to void.
    TutButton(0, "Run Validation", [] { (void)GameBalance::gameBalance->IsGameBalanceValidator(); }, false);
    TutButton(1, "Block Cycle\nThrough All", [this] { CycleAllBlocks(); }, false);
    BackToMain();
}

void GUITest::CycleAllBlocks() {
    // Unlocks every biome before the walk from Plain begins. The flag is set before the routine
    // starts, because the routine ends at once if it finds the flag off.
    for (Biomes b : engine::EnumValues<Biomes>()) UnlockBiome(b);
    BiomeController::SetBiome(Biomes::Plain, true, false, false);
    IsTesting = true;
    StartCoroutine(AutoTestHitBlock());
}

engine::Routine GUITest::AutoTestHitBlock() {
    while (IsTesting) {
        co_await engine::WaitForSeconds{0.3f};
        // The test may have ended during the wait, so the flag is read again before another block
        // is hit.
        if (!IsTesting) break;
        // Half of the block's base health for each hit: a base of 40 gives 20, so a block with
        // exactly its base health takes two hits.
        HitCurrentBlock(0.5 * BiomeController::CurrentBiome().getCurrentBlockBaseHealth());
    }
}

// Moves the test on by one biome, using the next number in the enum, so the enum's values must run
// without gaps up to Moon. At Moon it clears the flag instead, which ends the hitting routine.
void GUITest::AutoTestChangeBiome() {
    const Biomes current = BiomeController::CurrentBiome().biomeLocation;
    if (current == Biomes::Moon) {
        IsTesting = false;
        return;
    }
    BiomeController::SetBiome(static_cast<Biomes>(static_cast<int32_t>(current) + 1), true, false, false);
}

#endif // TW_DEVELOPMENT_BUILD
