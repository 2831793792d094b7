// Mobs on the field: the catalogue and its weights, the rolls and summons, the live mob's taps,
// waves and escape, what a kill pays and counts, and the clearing by a boss summon.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "bosses/BossTest.h"
#include "bosses/MobControllerNew.h"
#include "bosses/MobData.h"
#include "bosses/MobGameObject.h"
#include "bosses/MobItemRolls.h"
#include "chests/ChestController.h"
#include "core/RandomSources.h"
#include "core/ResourceManager.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Render.h"
#include "events/EventController.h"
#include "fx/CameraController.h"
#include "pickaxes/PickaxeController.h"
#include "pickaxes/PickaxePowerController.h"
#include "progression/RecordsController.h"
#include "state/GameDataInventory.h"
#include "state/GameDataSettings.h"
#include "state/StatController.h"

using namespace engine;

namespace {

// Kind, Live and FirstLive read the catalogue's shared MobData, so a weight or field that a test
// changes through Kind is the one the controller works with. Bring and Press take a mob the whole
// way, from summon through input to hit. Loose skips the field altogether, so a test can pay out a
// hand-written award list by calling EndMobAndAward itself.
class MobsTest : public tw::test::BossTest {
protected:
    static std::shared_ptr<MobData> Kind(MobType t) {
        auto d = MobControllerNew::GetMobData(t);
        EXPECT_NE(d, nullptr) << EnumName(t);
        return d;
    }
    // Counts handles that still point to an object rather than the size of the list, so an entry
    // whose mob is gone adds nothing.
    static size_t Live(MobType t) {
        size_t n = 0;
        for (const auto& h : Kind(t)->GameObjectMobs) n += h ? 1 : 0;
        return n;
    }
    // Takes the first handle in list order that is still alive, and gives null when there is none.
    static MobGameObject* FirstLive(MobType t) {
        for (const auto& h : Kind(t)->GameObjectMobs)
            if (h) return h->GetComponent<MobGameObject>();
        return nullptr;
    }
    // A mob of that kind standing on the field, waiting for taps.
    MobGameObject* Bring(MobType t) {
        // A function that returns a value can't use ASSERT, so a failed summon is only recorded
        // here and null is handed back. Callers that use the mob check it themselves.
        MobControllerNew::SummonMob(t, 1, true, 0);
        RunFor(0.7);
        MobGameObject* mob = FirstLive(t);
        EXPECT_NE(mob, nullptr);
        return mob;
    }
    // A press (held for `frames`) on the mob, where the player sees it.
    void Press(MobGameObject* mob, int frames = 1) {
        // The point is projected through the main view even for a mob that raycasts through the
        // mob camera. Such a press hits only if both views show the mob in about the same place.
        const Vector3 s = CameraView::MainOrDefault().WorldToScreenPoint(mob->transform()->position());
        // Press and release each open an input frame of their own, with the given number of game
        // frames between them, so a long hold still holds a single pointer-down.
        Input::BeginFrame();
        Input::PointerDown(s.x, s.y);
        Frames(frames);
        Input::BeginFrame();
        Input::PointerUp(s.x, s.y);
        Frames(1);
    }
    // A loose mob of a hand-made kind, not on the field: for what a kill pays.
    static MobGameObject* Loose(const std::shared_ptr<MobData>& d) {
        // The object is never put into GameObjectMobs, so Live and FirstLive don't see it.
        GameObject* go = GameObject::Create("LooseMob");
        auto* mob = go->AddComponent<MobGameObject>();
        mob->MobDataToUse = d;
        return mob;
    }
    // Writes every slot, so a later call fully replaces an earlier one: the first `taken` slots
    // become Active and the rest Empty. The ASSERT leaves only this helper, not the test that
    // called it.
    static void SetSlots(int taken) {
        ChestController* chests = ChestController::instance();
        ASSERT_NE(chests, nullptr);
        for (int i = 0; i < static_cast<int>(chests->chests.size()); ++i)
            chests->chests[static_cast<size_t>(i)].chestState = i < taken ? ChestData::ChestState::Active : ChestData::ChestState::Empty;
    }
};

TEST_F(MobsTest, TheCatalogueDefinesEveryKindAndSkipsABadEntry) {
    const auto& all = MobControllerNew::GetAllMobData();
    EXPECT_EQ(all.size(), EnumValues<MobType>().size()) << "every kind is in data/mobs.json";
    // The count of log entries below is exact, so whatever was captured while the scene was set up
    // has to go first.
    Debug::ClearCaptured();
    // Only the first entry is good. Leaf names an unknown sound, the second Creep repeats a kind,
    // Potato has no sprites and Asteroid's reward range runs from 3 down to 1.
    const auto read = MobData::ReadDocument(R"({"mobs": [
        {"MobType": "Creep", "Sprites": ["c"], "IntroEffect": ["GUISnap"], "HitEffects": ["TabClick"]},
        {"MobType": "Leaf", "Sprites": ["l"], "IntroEffect": ["NoSuchSound"], "HitEffects": ["TabClick"]},
        {"MobType": "Creep", "Sprites": ["again"], "IntroEffect": ["GUISnap"], "HitEffects": ["TabClick"]},
        {"MobType": "Potato", "IntroEffect": ["GUISnap"], "HitEffects": ["TabClick"]},
        {"MobType": "Asteroid", "Sprites": ["a"], "IntroEffect": ["GUISnap"], "HitEffects": ["TabClick"],
         "Rewards": [{"Block": "Asteroidshard", "Min": 3, "Max": 1}]}]})",
                                            "test.json");
    ASSERT_EQ(read.size(), 1u);
    // The sprite is "c" and not "again": the first definition of a kind is kept and the duplicate
    // doesn't overwrite it.
    EXPECT_EQ(read[0]->MobDefaultTexture, std::vector<std::string>{"c"});
    EXPECT_EQ(Debug::Captured().size(), 4u) << "each bad entry is logged";
    // Text that isn't JSON gives an empty list and no exception.
    EXPECT_TRUE(MobData::ReadDocument("{nope", "broken.json").empty());
}

TEST_F(MobsTest, WeightsFollowLuckEventsAndReplacements) {
    // The creep's weight is its base plus luck times luck weight, cut to a whole number: 5 + 10 *
    // 2 = 25, and 5 + 2.5 * 1 = 7.5 becomes 7. A replaced kind drops to 0, and a kind whose season
    // isn't on stays at 0.
    const struct {
        const char* name;
        float luck;
        int32_t base, luckWeight;
        SpecialEvent season;
        int32_t creep, witch;
    } cases[] = {
        {"luck 10, base 5, luck weight 2", 10, 5, 2, SpecialEvent::None, 25, 0},
        {"luck 2.5 truncates 7.5", 2.5f, 5, 1, SpecialEvent::None, 7, 0},
        {"the witch replaces the creep at Halloween", 0, 5, 1, SpecialEvent::Halloween, 0, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StatController::CalculatedStats[Stat::Luck] = c.luck;
        EventController::ACTIVE_SEASON = c.season;
        Kind(MobType::Creep)->BaseMobWeight = c.base;
        Kind(MobType::Creep)->BaseMobLuckWeight = c.luckWeight;
        // Called for its effect, not its result: the weights are worked out again from the luck,
        // season and base values just set. Reading CurrentMobWeight without it would show the
        // previous case's numbers.
        MobControllerNew::GetAllMobData();
        EXPECT_EQ(Kind(MobType::Creep)->CurrentMobWeight, c.creep);
        EXPECT_EQ(Kind(MobType::CreepWitch)->CurrentMobWeight, c.witch);
    }
}

TEST_F(MobsTest, TheChestCreepChanceGrowsSixfoldWithAllSlotsEmpty) {
    const struct {
        int taken;
        double chance;
    } cases[] = {{0, 0.30}, {1, 0.05}, {3, 0.05}, {4, 0.0}};
    // Only the extremes matter: one taken slot and three give the same 0.05, none taken gives 6 *
    // 0.05 = 0.30, and with all four taken the chance is zero because the chest would have nowhere
    // to go.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.taken);
        SetSlots(c.taken);
        EXPECT_NEAR(MobControllerNew::ChestCreepChance(), c.chance, 1e-9);
    }
}

TEST_F(MobsTest, ASummonBringsItsMobsAQuarterSecondApart) {
    // A count of zero is accepted and brings nothing.
    MobControllerNew::SummonMob(MobType::CreepChest, 0, false, 0);
    Frames(3);
    EXPECT_EQ(Live(MobType::CreepChest), 0u);
    MobControllerNew::SummonMob(MobType::CreepChest, 3, false, 0);
    Frames(2);  // not summonable here: one frame's grace, then on
    EXPECT_EQ(Live(MobType::CreepChest), 1u);
    // The first mob came at once, so the second and third are due 0.25 s and 0.5 s after it. The
    // longer wait that follows shows that the summon stops at three.
    RunFor(0.25);
    EXPECT_EQ(Live(MobType::CreepChest), 2u);
    RunFor(0.25);
    EXPECT_EQ(Live(MobType::CreepChest), 3u);
    RunFor(0.5);
    EXPECT_EQ(Live(MobType::CreepChest), 3u);
    EXPECT_TRUE(MobControllerNew::IsMobActive());
    MobControllerNew::ClearAllMobs();
    Frames(1);
    EXPECT_FALSE(MobControllerNew::IsMobActive());
}

TEST_F(MobsTest, TheDropAnimationFliesAtMostTwentyFiveIconsOrTenOnLowQuality) {
    const struct {
        int32_t quality, quantity, icons;
    } cases[] = {{2, 100, 25}, {1, 100, 25}, {0, 100, 10}, {2, 3, 3}, {2, 0, 0}};
    // The return value is the smaller of the quantity and the cap, and the cap is 10 at quality 0
    // and 25 at 1 and 2. So 100 blocks fly as 25 icons, 3 blocks as 3, and none as 0.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.quality) + " x" + std::to_string(c.quantity));
        GameData::gfxQualitySetting = c.quality;
        EXPECT_EQ(MobControllerNew::BlockDropAnimation(BlockIndex::Gunpowder, c.quantity, {0, 0}), c.icons);
    }
}

TEST_F(MobsTest, AKillPaysEveryAlwaysEntryAndExactlyOneWeightedEntry) {
    auto d = std::make_shared<MobData>();
    d->MobType = MobType::Potato;
    // The fields are the block, its amount range, whether it is always paid, its weight among the
    // entries that aren't, whether it skips the drop stat, and whether it ends the snowball bonus.
    // The upper end of a range is excluded unless it equals the lower: {1, 3} pays 1 or 2, {1, 2}
    // and {1, 1} pay 1.
    d->BlockTypeAward = {{BlockIndex::Dirt, {1, 3}, true, 0, false, false},
                         {BlockIndex::Stone, {1, 2}, false, 3, false, false},
                         {BlockIndex::Coal, {1, 2}, false, 1, false, false}};
    // A fixed seed makes the 400 draws repeatable, so the share checked below doesn't vary from
    // run to run.
    ResourceManager::rand.Seed(7);
    int stones = 0;
    constexpr int kKills = 400;
    for (int i = 0; i < kKills; ++i) {
        // The inventory keeps adding up over the loop, so each kill is measured against counts
        // taken just before it.
        const int32_t dirt = GameData::GetBlockCount(BlockIndex::Dirt), stone = GameData::GetBlockCount(BlockIndex::Stone),
                      coal = GameData::GetBlockCount(BlockIndex::Coal);
        Loose(d)->EndMobAndAward({0, 0}, 0);
        const int32_t dd = GameData::GetBlockCount(BlockIndex::Dirt) - dirt;
        ASSERT_TRUE(dd == 1 || dd == 2) << dd;
        const int32_t ds = GameData::GetBlockCount(BlockIndex::Stone) - stone, dc = GameData::GetBlockCount(BlockIndex::Coal) - coal;
        ASSERT_EQ(ds + dc, 1) << "one weighted entry, never both";
        stones += ds;
    }
    // Weights 3 and 1 give stone 3 / 4 of the kills. Over 400 draws the standard deviation is
    // about 0.022, so 0.07 allows a little over three of them.
    EXPECT_NEAR(stones / double(kKills), 0.75, 0.07);
    Frames(1);
}

TEST_F(MobsTest, ASnowballBonusStopsAtTheFirstEntryThatSkipsIt) {
    auto d = std::make_shared<MobData>();
    // The order of the entries is part of the case. Coal's own stop flag is false, so it can lose
    // the bonus only because stone, listed before it, has already ended it.
    d->BlockTypeAward = {{BlockIndex::Dirt, {1, 1}, true, 0, false, false},
                         {BlockIndex::Stone, {1, 1}, true, 0, false, true},
                         {BlockIndex::Coal, {1, 1}, true, 0, true, false}};
    StatController::CalculatedStats[Stat::MobDropAdder] = 1.9f;  // one whole block
    Loose(d)->EndMobAndAward({0, 0}, 2);
    // Dirt gets its rolled 1, the snowball's 2 and the stat's 1. Stone ends the bonus before
    // taking it but still gets the stat's block, so the two extras are independent of each other.
    EXPECT_EQ(GameData::GetBlockCount(BlockIndex::Dirt), 1 + 2 + 1);
    EXPECT_EQ(GameData::GetBlockCount(BlockIndex::Stone), 1 + 1);
    EXPECT_EQ(GameData::GetBlockCount(BlockIndex::Coal), 1) << "skips the drop stat, and the bonus stopped before it";
    Frames(1);
}

TEST_F(MobsTest, AMobKilledTwiceInOneFramePaysAndCountsOnce) {
    auto d = std::make_shared<MobData>();
    d->MobType = MobType::IronCreep;
    d->BlockTypeAward = {{BlockIndex::Dirt, {2, 2}, true, 0, false, false}};
    const int32_t wins = RecordsController::GetIntRecord(Record::MobCreepWins);
    int defeated = 0;
    // OnMobDefeated is static and outlives the test, while the lambda holds a reference to a local
    // counter. The handler is kept in a variable so that the same delegate can be removed before
    // the test returns.
    auto handler = Delegate<void(MobType)>::Keyed(this, 2, [&defeated](MobType) { ++defeated; });
    MobControllerNew::OnMobDefeated.Add(handler);
    MobGameObject* mob = Loose(d);
    mob->EndMobAndAward({0, 0}, 1);  // a snowball
    // The object is still there until the frame ends, so this second call really reaches it. The 2
    // + 1 dirt is the first call's roll and snowball bonus, and the second call adds nothing.
    mob->EndMobAndAward({0, 0}, 0);  // and a click in the same frame
    EXPECT_EQ(GameData::GetBlockCount(BlockIndex::Dirt), 2 + 1);
    EXPECT_EQ(RecordsController::GetIntRecord(Record::MobCreepWins), wins + 1);
    EXPECT_EQ(defeated, 1);
    MobControllerNew::OnMobDefeated.Remove(handler);
    Frames(1);
}

TEST_F(MobsTest, KillsCountInTheirRecordsAndAlwaysRaiseTheEvent) {
    const struct {
        MobType type;
        Record record;
    } cases[] = {{MobType::IronCreep, Record::MobCreepWins}, {MobType::DiamondCreep, Record::MobCreepWins},
                 {MobType::Starfish, Record::MobStarfishWins}, {MobType::CreepChest, Record::MobCreepChestWins}};
    std::vector<MobType> defeated;
    auto listen = [&defeated](MobType t) { defeated.push_back(t); };
    auto handler = Delegate<void(MobType)>::Keyed(this, 1, listen);
    MobControllerNew::OnMobDefeated.Add(handler);
    for (const auto& c : cases) {
        SCOPED_TRACE(EnumName(c.type));
        const int32_t before = RecordsController::GetIntRecord(c.record);
        MobControllerNew::UpdateMobTrackers(c.type);
        EXPECT_EQ(RecordsController::GetIntRecord(c.record), before + 1);
    }
    const int32_t creeps = RecordsController::GetIntRecord(Record::MobCreepWins);
    // Leaf leaves the creep record alone, yet it still shows up last in the list of raised events.
    MobControllerNew::UpdateMobTrackers(MobType::Leaf);
    EXPECT_EQ(RecordsController::GetIntRecord(Record::MobCreepWins), creeps);
    EXPECT_EQ(defeated, (std::vector<MobType>{MobType::IronCreep, MobType::DiamondCreep, MobType::Starfish, MobType::CreepChest,
                                              MobType::Leaf}));
    MobControllerNew::OnMobDefeated.Remove(handler);
}

TEST_F(MobsTest, ACreepTakesOneHitPerPressInWavesAndDiesOnTheLast) {
    MobGameObject* creep = Bring(MobType::Creep);
    ASSERT_NE(creep, nullptr);
    // The kill destroys the creep, which leaves the raw pointer dangling. From the loop on, only
    // the handle is used, and it is tested again after each wait because the mob may go during it.
    Handle<MobGameObject> h(creep);
    const int32_t total = creep->CurrentTapHealth;
    Press(creep, 10);
    EXPECT_EQ(creep->CurrentTapHealth, total - 1) << "a held press is one hit";
    RunFor(0.15);
    Press(creep);
    EXPECT_EQ(creep->CurrentTapHealth, total - 2);
    Press(creep);
    EXPECT_EQ(creep->CurrentTapHealth, total - 2) << "closer than 0.1 s to the last press";
    const int32_t wins = RecordsController::GetIntRecord(Record::MobCreepWins);
    const int32_t powder = GameData::GetBlockCount(BlockIndex::Gunpowder);
    // The guard ends the loop if the creep never dies, so the test fails on the handle check and
    // doesn't hang.
    for (int guard = 0; h && guard < 40; ++guard) {
        RunFor(0.6);  // past the wave's knock-back
        if (h) Press(h.get());
    }
    EXPECT_FALSE(h) << "killed";
    EXPECT_EQ(RecordsController::GetIntRecord(Record::MobCreepWins), wins + 1);
    EXPECT_GE(GameData::GetBlockCount(BlockIndex::Gunpowder) - powder, 2);
    EXPECT_FALSE(MobControllerNew::IsMobActive());
}

TEST_F(MobsTest, ABossMobIsSeenThroughTheMobCameraWhichAFieldMobTurnsOff) {
    Camera* mobCamera = CameraController::GetCameraOfType(CameraController::CameraType::Mob);
    ASSERT_NE(mobCamera, nullptr) << "the main scene has a camera for the mob role";
    EXPECT_FALSE(mobCamera->enabled());
    struct Case {
        MobType kind;
        bool mobCameraOn;
    };
    // The boss mob has to come first. It turns the mob camera on, which gives the field mob
    // something to turn off; the other way round, the camera would already be off before the creep
    // arrived.
    for (const Case& c : {Case{MobType::CreepQPIDMatch1, true}, Case{MobType::Creep, false}}) {
        SCOPED_TRACE(EnumName(c.kind));
        MobGameObject* mob = Bring(c.kind);
        ASSERT_NE(mob, nullptr);
        EXPECT_EQ(mobCamera->enabled(), c.mobCameraOn);
        EXPECT_EQ(mob->raycastCameraToUse.get(),
                  c.mobCameraOn ? mobCamera : CameraController::GetCameraOfType(CameraController::CameraType::Main));
        const int32_t health = mob->CurrentTapHealth;
        Press(mob);
        EXPECT_EQ(mob->CurrentTapHealth, health - 1) << "a press where the player sees it hits";
        MobControllerNew::ClearAllMobs();
        Frames(1);
    }
    EXPECT_FALSE(Debug::Contains("No camera registered"));
}

// While the Retro power burns the main camera draws the field into its small picture: a boss's
// mobs are the mob camera's, drawn over that picture and sharp; a field mob is part of it.
TEST_F(MobsTest, WhileTheRetroPowerBurnsABossMobIsDrawnOverThePixelatedField) {
    using K = DrawCommand::Kind;
    GameObject::Find("PickaxePowerGUI")->SetActive(false);
    GameData::gfxQualitySetting = 0;  // the picture at its final size at once
    PickaxeController::ActivePickaxe = Pickaxe::Retro;
    PickaxePowerController::SignalPickaxePowerEvent(PickaxePowerController::PowerState::Active);
    struct Case {
        MobType kind;
        bool overThePicture;
    };
    for (const Case& c : {Case{MobType::CreepQPIDMatch1, true}, Case{MobType::Creep, false}}) {
        SCOPED_TRACE(EnumName(c.kind));
        MobGameObject* mob = Bring(c.kind);
        ASSERT_NE(mob, nullptr);
        // The mob needs a full rendered frame before LastFrame can hold its sprite. No frame runs
        // after this until the checks are done, so the command list keeps still.
        Frames(1);
        const auto& cmds = Graphics::LastFrame().Commands();
        // Gives the index of the first command of that kind, or the size of the list when there is
        // none, which is why the position of ShowTarget is checked against the size before it is
        // used.
        auto first = [&](K kind) { return std::find_if(cmds.begin(), cmds.end(), [kind](const DrawCommand& x) { return x.kind == kind; }) - cmds.begin(); };
        const auto end = first(K::EndTarget), shown = first(K::ShowTarget);
        ASSERT_LT(shown, static_cast<ptrdiff_t>(cmds.size()));
        const std::string picture = mob->MobSpriteRenderer->sprite;
        std::vector<ptrdiff_t> drawn;
        for (size_t i = 0; i < cmds.size(); ++i)
            if (cmds[i].kind == K::Sprite && cmds[i].text == picture) drawn.push_back(static_cast<ptrdiff_t>(i));
        ASSERT_EQ(drawn.size(), 1u) << "seen by one camera";
        // Commands are drawn in list order. A sprite after ShowTarget lies on top of the finished
        // picture and stays sharp, while one before EndTarget goes into the picture and is
        // pixelated with the field.
        if (c.overThePicture) EXPECT_GT(drawn[0], shown);
        else EXPECT_LT(drawn[0], end);
        MobControllerNew::ClearAllMobs();
        Frames(1);
    }
}

TEST_F(MobsTest, AnUntappedMobEscapesWithNothingButItsEvent) {
    std::vector<MobType> failed;
    auto handler = Delegate<void(MobType)>::Keyed(this, 2, [&failed](MobType t) { failed.push_back(t); });
    MobControllerNew::OnMobFailed.Add(handler);
    for (MobType t : {MobType::Tumbleweed, MobType::Guardian}) {
        SCOPED_TRACE(EnumName(t));
        const int32_t wins = RecordsController::GetIntRecord(Record::MobGuardianWins);
        Bring(t);
        // Durations differ by kind, so the wait is taken from the kind's own data, with 1.5 s on
        // top for the mob to leave.
        RunFor(Kind(t)->Duration + 1.5);
        EXPECT_EQ(Live(t), 0u);
        EXPECT_EQ(RecordsController::GetIntRecord(Record::MobGuardianWins), wins);
    }
    // The list holds each kind once and in order, so an escape raises its event exactly once.
    EXPECT_EQ(failed, (std::vector<MobType>{MobType::Tumbleweed, MobType::Guardian}));
    MobControllerNew::OnMobFailed.Remove(handler);
}

TEST_F(MobsTest, AChestCreepKillFillsAFreeSlotAndWithNoneFreeStillCounts) {
    for (int taken : {0, 4}) {
        SCOPED_TRACE(taken);
        SetSlots(taken);
        const int32_t wins = RecordsController::GetIntRecord(Record::MobCreepChestWins);
        MobGameObject* creep = Bring(MobType::CreepChest);
        ASSERT_NE(creep, nullptr);
        // Kills the creep directly, without presses, so only the award is under test.
        creep->EndMobAndAward({0, 0}, 0);
        Frames(3);
        const auto& slots = ChestController::instance()->chests;
        const auto filled = std::count_if(slots.begin(), slots.end(), [](const ChestData& c) { return c.chestState != ChestData::ChestState::Empty; });
        // With no slot taken the kill fills exactly one. With four taken the count stays at 4, and
        // the win below is counted all the same.
        EXPECT_EQ(filled, taken == 0 ? 1 : 4);
        EXPECT_EQ(RecordsController::GetIntRecord(Record::MobCreepChestWins), wins + 1);
    }
}

TEST_F(MobsTest, TheArmouredBurstGrowsWithTheIronMachine) {
    const struct {
        int32_t level, scalar, blocks;
    } cases[] = {{0, 1, 6}, {3, 1, 9}, {10, 3, 30}, {2, 2, 14}};
    for (const auto& c : cases) EXPECT_EQ(ArmorCreepExplode::BlocksToBreak(c.level, c.scalar), c.blocks);
}

TEST_F(MobsTest, ABossSummonClearsEveryMob) {
    Bring(MobType::Creep);
    // Makes sure there is a mob to clear, or the checks after the summon would pass without
    // proving anything.
    ASSERT_TRUE(MobControllerNew::IsMobActive());
    ASSERT_NE(Summon(BossType::Meatloaf), nullptr);
    EXPECT_FALSE(MobControllerNew::IsMobActive());
    EXPECT_EQ(Live(MobType::Creep), 0u);
}

TEST_F(MobsTest, AStoreMobBoughtDuringABossIsNeverAChestCreep) {
    SetSlots(0);  // every slot free: a chest creep's chance is at its highest
    // Only the flag is set, with no boss summoned, since a real summon would clear the field. It
    // is static, so it is put back at the end.
    BossControllerNew::BossActive = true;
    // One roll could miss the chest creep by luck. If the store rolled at the 0.30 that empty
    // slots give, twenty seeds without one would have a chance of about 0.7^20, or 0.0008.
    for (int seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        RandomSources::Seed(seed);
        MobControllerNew::SummonMobFromStore();
        Frames(1);
        EXPECT_TRUE(MobControllerNew::IsMobActive()) << "the store's mob still comes";
        EXPECT_EQ(Live(MobType::CreepChest), 0u);
        MobControllerNew::ClearAllMobs();
        Frames(1);
    }
    BossControllerNew::BossActive = false;
}

TEST_F(MobsTest, TheStoreAlwaysBringsAMobAndSeededRollsRepeat) {
    SetSlots(4);
    MobControllerNew::SummonMobFromStore();
    Frames(1);
    EXPECT_TRUE(MobControllerNew::IsMobActive()) << "forced, even where the field is not free";
    MobControllerNew::ClearAllMobs();
    Frames(1);
    // Seeding and clearing the log inside the lambda gives both runs the same start. Mobs are
    // cleared after each roll so that one roll's mob can't affect the next.
    auto rolls = [this] {
        RandomSources::Seed(42);
        Debug::ClearCaptured();
        std::vector<std::string> out;
        for (int i = 0; i < 12; ++i) {
            MobControllerNew::IntervalMobRoll();
            MobControllerNew::ClearAllMobs();
            Frames(1);
        }
        // Rolls are compared through their log lines, so this test depends on the message
        // beginning with "Mob roll".
        for (const auto& e : Debug::Captured())
            if (e.message.rfind("Mob roll", 0) == 0) out.push_back(e.message);
        return out;
    };
    const auto first = rolls();
    // Without this count, two runs that logged nothing would compare as equal.
    EXPECT_EQ(first.size(), 12u);
    EXPECT_EQ(rolls(), first);
}

} // namespace
