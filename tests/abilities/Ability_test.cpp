// One ability on its own: the table its constructor builds, levels beyond it, the in-use time and
// the cooldown on the one-second timer, cards and picks for upgrades, unlocking, texts.
#include <gtest/gtest.h>

#include <cctype>
#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "AbilityTest.h"
#include "abilities/AbilityArt.h"
#include "core/ResourceManager.h"

namespace {

using State = Ability::AbilityState;
using tw::test::AbilityTest;

// Adds a recorder of state changes to the shared fixture. SetUp calls AbilityController::Init
// before each test, but inside one test the abilities are shared: Owned returns the controller's
// own object, so a loop that uses the same type in several cases has to put its state back at the
// end of each pass.
class AbilityModelTest : public AbilityTest {
protected:
    // Every state change an ability raises, in order.
    struct StateLog {
        std::vector<std::pair<State, State>> changes;
        void On(State o, State n) { changes.emplace_back(o, n); }
    };
};

TEST_F(AbilityModelTest, TheTableHoldsEveryAbilityAsItsConstructorSetsItUp) {
    struct Case {
        AbilityType type;
        int32_t baseCoolDown;
        Rarity rarity;
        // rows may exceed maxLevel: SetLevel goes no higher than maxLevel, while levels added by
        // artifacts or the Buffer read on into the further rows. PotionOfStrength has maxLevel 16
        // and 21 rows, so level 16 with 2 added levels reads row 18.
        int32_t maxLevel, rows, dropTier;
        bool stackable, scales;
        const char* icon;
        float baseDuration, duration;
        AbilityStatType lastRowStat;
        float lastRowValue;
        int32_t lastRowCards;
    };
    using S = AbilityStatType;
    const Case cases[] = {
        {AbilityType::Drill, 300, Rarity::Common, 15, 15, 0, false, true, "Drill", 0, 0, S::Duration, 85, 24000},
        {AbilityType::EnchantSpell, 300, Rarity::Common, 15, 20, 0, false, false, "EnchantSpell", 0, 1, S::AdditionalBlock, 95, 12000},
        {AbilityType::CritChancePotion, 180, Rarity::Common, 15, 15, 0, false, true, "CritChancePotion", 30, 0, S::CritPercent, 75, 12000},
        {AbilityType::BlockRandomizer, 300, Rarity::Common, 15, 20, 0, false, false, "BlockRandomizer", 0.25f, 0, S::AdditionalBlock, 44, 24000},
        {AbilityType::TNT, 150, Rarity::Common, 16, 21, 0, false, false, "TNT", 0.25f, 0, S::TNTThrow, 41, 48000},
        {AbilityType::Bucket, 90, Rarity::Rare, 10, 15, 0, false, false, "Bucket", 0, 0, S::AdditionalBucketBlock, 41, 800},
        {AbilityType::LuckPotion, 600, Rarity::Rare, 15, 15, 0, false, true, "LuckPotion", 30, 30, S::Luck, 330, 24000},
        {AbilityType::PPSBoostPotion, 600, Rarity::Rare, 16, 21, 0, false, true, "PPSBoostPotion", 30, 30, S::PPSBoostPercent, 105, 48000},
        {AbilityType::PotionOfStrength, 600, Rarity::Rare, 16, 21, 0, false, true, "PotionOfStrength", 30, 30, S::DamagePercent, 105, 48000},
        {AbilityType::Reload, 250, Rarity::Rare, 15, 15, 0, false, true, "Reload", 0.25f, 0.25f, S::ReloadCoolDownSeconds, 320, 24000},
        {AbilityType::Snowball, 300, Rarity::Rare, 15, 20, 0, false, false, "Snowball", 0.25f, 0, S::AdditionalMobBlock, 95, 24000},
        {AbilityType::Buffer, 150, Rarity::Epic, 5, 5, 2, false, false, "Buffer", 0.25f, 0.25f, S::BufferLevel, 5, 5000},
        {AbilityType::LightningStrike, 600, Rarity::Epic, 15, 20, 0, true, false, "Anvil", 0.25f, 0, S::StackAdder, 20, 24000},
        {AbilityType::Potato, 500, Rarity::Epic, 15, 20, 0, false, false, "Potato", 1, 5, S::Duration, 43, 12000},
        {AbilityType::BlockDiscovery, 300, Rarity::Legendary, 15, 20, 0, false, false, "BlockDiscovery", 0.25f, 0, S::AdditionalBlock, 80, 12000},
        {AbilityType::AllStatBoostPotion, 600, Rarity::Legendary, 15, 15, 2, false, true, "AllStatBoostPotion", 30, 30, S::Luck, 165, 24000},
        {AbilityType::Teleport, 600, Rarity::Legendary, 15, 15, 0, false, true, "Teleport", 0, 0, S::Duration, 52, 24000},
        {AbilityType::FrostAura, 600, Rarity::Legendary, 15, 21, 0, false, false, "FrostAura", 0, 0, S::ReloadCoolDownSeconds, 130, 48000},
    };
    const auto& table = AbilityController::AbilityCollection();
    // This has to be an ASSERT: the loop below runs to table.size() and indexes cases with it, so
    // a longer table would read past the array's end.
    ASSERT_EQ(table.size(), std::size(cases));
    for (size_t i = 0; i < table.size(); ++i) {
        const Case& c = cases[i];
        const Ability& a = *table[i];
        SCOPED_TRACE(engine::EnumName(c.type));
        EXPECT_EQ(a.CurrentAbility, c.type) << "table order";
        EXPECT_EQ(Get(c.type), &a);
        EXPECT_EQ(a.BaseCoolDown, c.baseCoolDown);
        EXPECT_EQ(a.Rarity, c.rarity);
        EXPECT_EQ(a.MaxLevel, c.maxLevel);
        EXPECT_EQ(static_cast<int32_t>(a.AbilityLevelCollection.size()), c.rows);
        EXPECT_EQ(a.dropTier, c.dropTier);
        EXPECT_EQ(a.IsStackableAbility, c.stackable);
        EXPECT_EQ(a.StackableUsageLevel(), c.stackable ? 1 : 0);
        EXPECT_EQ(a.bCanScaleWithArtifacts, c.scales);
        EXPECT_EQ(a.MaxBoostedScalingTable.empty(), !c.scales);
        EXPECT_EQ(a.AbilityIcon(), std::string(Ability::AbilityIconPathPrefix) + c.icon);
        EXPECT_FLOAT_EQ(a.BaseDuration, c.baseDuration);
        EXPECT_FLOAT_EQ(a.Duration, c.duration);
        EXPECT_EQ(a.CurrentAbilityState(), State::Locked);
        EXPECT_EQ(a.RawLevel, 0);
        // Rows are keyed from 1, so the row count is also the last key. A missing row or stat
        // makes at throw, which fails the test instead of reading as zero.
        const AbilityLevelStruct& last = a.AbilityLevelCollection.at(c.rows);
        EXPECT_FLOAT_EQ(last.AbilityStat.at(c.lastRowStat), c.lastRowValue);
        EXPECT_EQ(last.AmountToUpgrade, c.lastRowCards);
        EXPECT_EQ(a.AbilityLevelCollection.at(1).AmountToUpgrade, 1) << "the first card unlocks";
        // The highest price read is the one for MaxLevel.
        EXPECT_GT(a.PickCostForLevel(a.MaxLevel), 0);
        // The expected keys are derived from the enum name in upper case: Drill gives
        // ABILITY/ABILITY_DRILL, then the same with _SHORT and _DESC. Renaming an enum value
        // therefore also changes the text keys expected here.
        std::string term = "ABILITY/ABILITY_";
        for (char ch : engine::EnumName(c.type)) term += static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        EXPECT_EQ(a.AbilityNameKey, term);
        EXPECT_EQ(a.AbilityShortNameKey, term + "_SHORT");
        EXPECT_EQ(a.AbilityDescriptionKey, term + "_DESC");
        // The placeholder icon wears the ability's own rarity.
        auto look = AbilityArt::LookOf(c.icon);
        ASSERT_TRUE(look);
        EXPECT_EQ(look->rarity, c.rarity);
    }
    // These enum values have no entry in the table and the lookup answers null for them, so a
    // caller that may pass one must check the result.
    EXPECT_FALSE(Get(AbilityType::PickaxeSharpener) || Get(AbilityType::MobDiscovery) ||
                 Get(AbilityType::StatusEffectStrength) || Get(AbilityType::None));
}

// Samples single cells, including rows past MaxLevel: EnchantSpell stops at level 15, yet its row
// 16 must hold 75 for AdditionalBlock and 12000 cards. Each case names one stat because a row can
// carry several, as AllStatBoostPotion's row 15 does with CritPercent, PPSBoostPercent and
// DamagePercent.
TEST_F(AbilityModelTest, RowsInsideTheTablesReadAsWritten) {
    using S = AbilityStatType;
    struct Case {
        AbilityType type;
        int32_t row;
        AbilityStatType stat;
        float value;
        int32_t cards;
    };
    const Case cases[] = {
        {AbilityType::EnchantSpell, 1, S::AdditionalBlock, 3, 1},   {AbilityType::EnchantSpell, 2, S::AdditionalBlock, 5, 2},
        {AbilityType::EnchantSpell, 16, S::AdditionalBlock, 75, 12000}, {AbilityType::CritChancePotion, 7, S::CritPercent, 35, 80},
        {AbilityType::BlockRandomizer, 15, S::AdditionalBlock, 29, 24000}, {AbilityType::BlockRandomizer, 16, S::AdditionalBlock, 32, 24000},
        {AbilityType::TNT, 16, S::TNTThrow, 31, 48000},             {AbilityType::Bucket, 1, S::AdditionalBucketBlock, 0, 1},
        {AbilityType::Bucket, 2, S::BucketPickUpLevel, 2, 10},      {AbilityType::Bucket, 4, S::BucketPickUpLevel, 3, 40},
        {AbilityType::Bucket, 11, S::AdditionalBucketBlock, 29, 800}, {AbilityType::LuckPotion, 1, S::Luck, 50, 1},
        {AbilityType::PotionOfStrength, 17, S::DamagePercent, 85, 24000}, {AbilityType::PPSBoostPotion, 16, S::PPSBoostPercent, 80, 48000},
        {AbilityType::Reload, 11, S::ReloadCoolDownSeconds, 240, 1600}, {AbilityType::Snowball, 2, S::AdditionalMobBlock, 5, 2},
        {AbilityType::Snowball, 20, S::AdditionalMobHit, 20, 24000}, {AbilityType::Buffer, 3, S::BufferLevel, 3, 250},
        {AbilityType::Potato, 4, S::PotatoTapPower, 2, 10},         {AbilityType::Potato, 19, S::PotatoTapPower, 7, 12000},
        {AbilityType::Potato, 1, S::Duration, 5, 1},                {AbilityType::BlockDiscovery, 7, S::AdditionalBlock, 26, 60},
        {AbilityType::BlockDiscovery, 14, S::AdditionalBlock, 54, 6000}, {AbilityType::BlockDiscovery, 15, S::AdditionalBlock, 60, 12000},
        {AbilityType::AllStatBoostPotion, 15, S::CritPercent, 30, 24000}, {AbilityType::AllStatBoostPotion, 15, S::PPSBoostPercent, 45, 24000},
        {AbilityType::AllStatBoostPotion, 15, S::DamagePercent, 60, 24000}, {AbilityType::Teleport, 2, S::Duration, 13, 2},
        {AbilityType::Drill, 2, S::Duration, 20, 2},                {AbilityType::FrostAura, 2, S::Duration, 13, 2},
        {AbilityType::FrostAura, 3, S::Duration, 15, 4},            {AbilityType::FrostAura, 21, S::Duration, 51, 48000},
        {AbilityType::FrostAura, 1, S::DamagePercent, std::numeric_limits<float>::infinity(), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(engine::EnumName(c.type)) + " row " + std::to_string(c.row));
        const AbilityLevelStruct& row = Get(c.type)->AbilityLevelCollection.at(c.row);
        EXPECT_FLOAT_EQ(row.AbilityStat.at(c.stat), c.value);
        EXPECT_EQ(row.AmountToUpgrade, c.cards);
    }
}

// With n levels past the last row, a scaling stat is last + (ceiling - last) * n / (n + 10), which
// nears the ceiling without reaching it. Drill ends at 85 with a ceiling of 120: level 16 gives 85
// + 35 * 1 / 11 = 88.18, level 25 gives 85 + 35 * 10 / 20 = 102.5. The card price does not grow
// along with it and stays that of the last row.
TEST_F(AbilityModelTest, LevelsBeyondTheTableApproachTheCeilingOrKeepTheLastRow) {
    using S = AbilityStatType;
    struct Case {
        const char* name;
        AbilityType type;
        int32_t level;
        AbilityStatType stat;
        float value;
        int32_t cards;
    };
    const Case cases[] = {
        {"the last row", AbilityType::Drill, 15, S::Duration, 85, 24000},
        {"one past it: 85 + 35 / 11", AbilityType::Drill, 16, S::Duration, 85 + 35.0f / 11, 24000},
        {"ten past it", AbilityType::Drill, 25, S::Duration, 102.5f, 24000},
        {"the potion's ceiling", AbilityType::CritChancePotion, 25, S::CritPercent, 87.5f, 12000},
        {"the extra rows first", AbilityType::PotionOfStrength, 18, S::DamagePercent, 90, 24000},
        {"then the ceiling", AbilityType::PotionOfStrength, 22, S::DamagePercent, 105 + 30.0f / 11, 48000},
        {"no scaling: the last row", AbilityType::Buffer, 7, S::BufferLevel, 5, 5000},
        {"level 0 reads row 1", AbilityType::Drill, 0, S::Duration, 15, 1},
        {"a negative level reads row 1", AbilityType::Drill, -3, S::Duration, 15, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AbilityLevelStruct row = Get(c.type)->GetAbilityLevelStructForLevel(c.level);
        EXPECT_FLOAT_EQ(row.AbilityStat.at(c.stat), c.value);
        EXPECT_EQ(row.AmountToUpgrade, c.cards);
    }
    EXPECT_NEAR(Get(AbilityType::Drill)->GetAbilityLevelStructForLevel(16).AbilityStat.at(S::Duration), 88.18f, 0.005f);
    // The ability's own level counts the artifacts' and the Buffer's levels; a stat its row lacks is 0.
    Ability* strength = Owned(AbilityType::PotionOfStrength, 16);
    // 16 + 4 + 2 makes level 22, one past the 21 rows, hence 105 + 30 / 11. The next level is 23,
    // two past them, so the added levels count there too: 105 + 30 * 2 / 12 = 110.
    strength->BoostedLevel = 4;
    strength->BuffedLevel = 2;
    EXPECT_FLOAT_EQ(strength->GetAbilityStatTypeValue(S::DamagePercent), 105 + 30.0f / 11);
    EXPECT_EQ(strength->GetAbilityStatTypeValue(S::Luck), 0.0f);
    EXPECT_FLOAT_EQ(strength->GetAbilityStatsForNextLevel().AbilityStat.at(S::DamagePercent), 105 + 30.0f * 2 / 12);
}

TEST_F(AbilityModelTest, AnInUseTimeEndsOnTheTickItsSecondsRunOut) {
    struct Case {
        const char* name;
        AbilityType type;
        float setDuration;  // 0: the level's own
        int ticks;
    };
    const Case cases[] = {
        {"the drill's 15 s", AbilityType::Drill, 0, 15},
        {"the teleport's 10 s", AbilityType::Teleport, 0, 10},
        {"the potato's 5 s", AbilityType::Potato, 0, 5},
        {"half a second", AbilityType::TNT, 0.5f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ability* a = Owned(c.type);
        // Set between Owned and the activation, so that this use runs on the changed time. A
        // fraction of a second still needs a tick to end: 0.5 s lasts until the first one.
        if (c.setDuration > 0) a->BaseDuration = c.setDuration;
        ASSERT_TRUE(a->ActivateAbility());
        EXPECT_EQ(a->CurrentAbilityState(), State::InUse);
        EXPECT_EQ(a->CoolDown, a->BaseCoolDown) << "charged at the start";
        EXPECT_EQ(a->Usages, 1);
        if (c.ticks > 1) {
            Ticks(1);
            EXPECT_EQ(a->DurationText, std::to_string(c.ticks - 1));
            // The ticks add up to c.ticks: one before, c.ticks - 2 here and the last one below.
            // For the drill that is 1 + 13 + 1 = 15, with InUse still expected after 14. A case of
            // one tick skips this block, which would otherwise ask for -1 ticks.
            Ticks(c.ticks - 2);
            EXPECT_EQ(a->CurrentAbilityState(), State::InUse);
        }
        Ticks(1);
        EXPECT_EQ(a->CurrentAbilityState(), State::OnCoolDown);
        // The cooldown does not run while the ability is in use: the drill has 300 at the start
        // and still 300 after its 15 ticks, so a full round takes 315 s.
        EXPECT_EQ(a->CoolDown, a->BaseCoolDown);
        EXPECT_EQ(a->DurationText, std::to_string(static_cast<int>(a->BaseDuration)));
    }
}

TEST_F(AbilityModelTest, TheCooldownCountsDownAndEndsOnItsLastTick) {
    Ability* tnt = Owned(AbilityType::TNT);
    ASSERT_TRUE(tnt->ActivateAbility());
    Ticks(1);  // the quarter second of use is over
    ASSERT_EQ(tnt->CurrentAbilityState(), State::OnCoolDown);
    // The tick that ended the use takes nothing off the cooldown, so all 150 s are left. It
    // therefore takes another 150 ticks to reach Ready: 149 in the loop and one after it.
    EXPECT_EQ(tnt->CoolDown, 150);
    EXPECT_EQ(tnt->CoolDownText, "2:30");
    EXPECT_TRUE(tnt->CoolDownTextBig);
    // Keeps the last cooldown value at which the big text was still on. The loop goes from 149
    // down to 1, so a result of 60 means that the flag was off from 59 on.
    int bigUntil = 0;
    for (int run = 1; run <= 149; ++run) {
        Ticks(1);
        if (tnt->CoolDownTextBig) bigUntil = tnt->CoolDown;
    }
    EXPECT_EQ(bigUntil, 60) << "big down to a minute";
    EXPECT_EQ(tnt->CoolDownText, "1");
    EXPECT_EQ(tnt->CurrentAbilityState(), State::OnCoolDown);
    Ticks(1);  // the 150th run of the cooldown tick
    EXPECT_EQ(tnt->CurrentAbilityState(), State::Ready);
    EXPECT_EQ(tnt->CoolDown, 0);
    EXPECT_TRUE(tnt->ActivateAbility()) << "and it can be used again";
}

TEST_F(AbilityModelTest, RefusedActivationsChangeNothing) {
    struct Case {
        const char* name;
        void (*prepare)(Ability&);
    };
    const Case cases[] = {
        {"cooling down for one second", [](Ability& a) { a.SetCoolDown(1); }},
        {"in use", [](Ability& a) { ASSERT_TRUE(a.ActivateAbility()); }},
        {"not owned", [](Ability& a) {
             a.SetLevel(0);
             a.set_CurrentAbilityState(State::Locked);
         }},
        {"owned but level 0", [](Ability& a) { a.SetLevel(0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ability* a = Owned(AbilityType::LuckPotion);
        a->Usages = 0;
        c.prepare(*a);
        // Taken after prepare, so that what prepare itself does is not counted as a change: the
        // case in use has already raised Usages to 1.
        const int32_t usages = a->Usages, cooldown = a->CoolDown;
        const State state = a->CurrentAbilityState();
        // Set only after prepare, because a successful activation takes this value and resets it
        // to 0; set earlier, the case in use would lose it before the refused call.
        AbilityController::NextAbilityBuffedLevel = 2;
        EXPECT_FALSE(a->ActivateAbility());
        EXPECT_EQ(a->Usages, usages);
        EXPECT_EQ(a->CoolDown, cooldown);
        EXPECT_EQ(a->CurrentAbilityState(), state);
        EXPECT_EQ(AbilityController::NextAbilityBuffedLevel, 2) << "the Buffer's level still waits";
        AbilityController::NextAbilityBuffedLevel = 0;
        // The same LuckPotion serves each case. Its use is ended and its cooldown cleared, so that
        // the next case is refused for its own reason and not for what this one left behind.
        a->EndAbilityDuration();
        Ticks(1);
        a->SetCoolDown(0);
    }
}

// Level 2 plus 3 buffed levels reads row 5, where Luck is 130. The added levels go with the
// potion's 30 s of use: they hold through tick 29 and are 0 after tick 30, when the cooldown
// begins.
TEST_F(AbilityModelTest, ABuffersLevelsLastForTheNextActivationsInUseTime) {
    Ability* luck = Owned(AbilityType::LuckPotion, 2);
    AbilityController::NextAbilityBuffedLevel = 3;
    ASSERT_TRUE(luck->ActivateAbility());
    EXPECT_EQ(luck->BuffedLevel, 3);
    EXPECT_EQ(AbilityController::NextAbilityBuffedLevel, 0) << "taken";
    EXPECT_EQ(luck->CalculatedLevel(), 5);
    EXPECT_FLOAT_EQ(luck->GetAbilityStatTypeValue(AbilityStatType::Luck), 130);
    Ticks(29);
    EXPECT_EQ(luck->BuffedLevel, 3);
    Ticks(1);
    EXPECT_EQ(luck->CurrentAbilityState(), State::OnCoolDown);
    EXPECT_EQ(luck->BuffedLevel, 0);
}

TEST_F(AbilityModelTest, CooldownsCutBySecondsOrByAShare) {
    struct Case {
        const char* name;
        int32_t cooldown;
        void (*cut)(Ability&);
        int32_t left;
        State state;
        std::vector<int32_t> reported;  // what the cut by seconds tells its listeners
    };
    // A cut stops at 0 and then switches to Ready, but the listeners hear the seconds asked for:
    // 400 off 150 reports 400, not 150. The cut by share takes a fraction, where 1.0 is
    // everything, rounds what is left down (151 * 0.5 = 75.5 leaves 75) and raises no event.
    const Case cases[] = {
        {"400 s off 150 s", 150, [](Ability& a) { a.ReduceCoolDownBySeconds(400); }, 0, State::Ready, {400}},
        {"30 s off 100 s", 100, [](Ability& a) { a.ReduceCoolDownBySeconds(30); }, 70, State::OnCoolDown, {30}},
        {"half of 151 s", 151, [](Ability& a) { a.ReduceCoolDownByPercent(0.5f); }, 75, State::OnCoolDown, {}},
        {"all of it", 90, [](Ability& a) { a.ReduceCoolDownByPercent(1.0f); }, 0, State::Ready, {}},
    };
    struct Sink {
        std::vector<int32_t> seen;
        void On(int32_t s) { seen.push_back(s); }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ability* a = Owned(AbilityType::Reload);
        Sink sink;
        // Kept in a variable so that Add and Remove get the same delegate. sink lives for one pass
        // of the loop while the ability outlives it; without the Remove, the event would keep
        // pointing at a dead object.
        const engine::Delegate<void(int32_t)> listener(&sink, &Sink::On);
        a->OnAbilityCooldownReduced.Add(listener);
        a->SetCoolDown(c.cooldown);
        c.cut(*a);
        EXPECT_EQ(a->CoolDown, c.left);
        EXPECT_EQ(a->CurrentAbilityState(), c.state);
        EXPECT_EQ(sink.seen, c.reported);
        a->OnAbilityCooldownReduced.Remove(listener);
        a->SetCoolDown(0);
    }
}

TEST_F(AbilityModelTest, UnlockingRaisesItsEventsAndTheFirstCardUnlocks) {
    StateLog log;
    Ability* drill = Get(AbilityType::Drill);
    int unlocks = 0;
    struct Counter {
        int* n;
        void On() { ++*n; }
    } counter{&unlocks};
    drill->OnAbilityStateChange.Add(engine::Delegate<void(State, State)>(&log, &StateLog::On));
    drill->OnAbilityUnlock.Add(engine::Action(&counter, &Counter::On));

    drill->UnlockAbility();
    // An unlock raises two changes, and in the second the old and new states are equal. A listener
    // must therefore not take each call for a real transition, or it would act twice on one
    // unlock.
    EXPECT_EQ(log.changes, (std::vector<std::pair<State, State>>{{State::Locked, State::Ready}, {State::Ready, State::Ready}}));
    EXPECT_EQ(unlocks, 1);
    EXPECT_TRUE(drill->IsNew);
    EXPECT_TRUE(drill->IsUnlocked());
    EXPECT_EQ(drill->RawLevel, 1);
    EXPECT_EQ(drill->NextLevelQuantityCost, 2);

    log.changes.clear();
    drill->IsNew = false;
    drill->UnlockAbility();
    EXPECT_TRUE(log.changes.empty()) << "an owned ability only says so";
    EXPECT_EQ(unlocks, 2);
    EXPECT_FALSE(drill->IsNew);

    Ability* tnt = Get(AbilityType::TNT);
    tnt->set_Quantity(1);
    EXPECT_TRUE(tnt->IsUnlocked()) << "the first card";
    EXPECT_EQ(tnt->RawLevel, 1);
    // TNT's table has 21 rows but its MaxLevel is 16, so SetLevel(17) leaves the level at 1 rather
    // than lowering the request to 16.
    tnt->SetLevel(17);
    EXPECT_EQ(tnt->RawLevel, 1) << "above MaxLevel is ignored";
    drill->OnAbilityStateChange.Remove(engine::Delegate<void(State, State)>(&log, &StateLog::On));
    drill->OnAbilityUnlock.Remove(engine::Action(&counter, &Counter::On));
}

TEST_F(AbilityModelTest, DescriptionsShowTheCurrentAndTheNextLevel) {
    const std::map<int32_t, std::string> texts = {{1, "one"}, {2, "two"}, {3, "three"}};
    struct Case {
        int32_t level;
        const char* current;
        const char* next;
    };
    // Level 0 shows the first text on both sides. MAX here comes from the texts and not from the
    // ability: the drill goes up to level 15, but there is no text for level 4.
    const Case cases[] = {{0, "one", "one"}, {1, "one", "two"}, {3, "three", "MAX"}};
    Ability* a = Owned(AbilityType::Drill);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        a->SetLevel(c.level);
        a->UpdateAbilityDescriptionLevels(texts);
        EXPECT_EQ(a->CurrentLevelAbilityStat, c.current);
        EXPECT_EQ(a->NextLevelAbilityStat, c.next);
    }
    EXPECT_EQ(a->GetRarityColor(), ResourceManager::GetColorForRarity(Rarity::Common));
}

TEST_F(AbilityModelTest, CardsAndUsesStopAtTheThirtyTwoBitLimit) {
    Ability* a = Owned(AbilityType::TNT);
    // Fills the count up to the limit, so that the next 5 would overflow a signed 32-bit sum. The
    // total has to stay at 2147483647, and likewise a full use counter must neither wrap nor block
    // the activation.
    a->AddQuantity(std::numeric_limits<int32_t>::max());
    a->AddQuantity(5);
    EXPECT_EQ(a->Quantity(), std::numeric_limits<int32_t>::max());
    a->Usages = std::numeric_limits<int32_t>::max();
    ASSERT_TRUE(a->ActivateAbility());
    EXPECT_EQ(a->Usages, std::numeric_limits<int32_t>::max());
}

} // namespace
