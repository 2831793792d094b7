// The owner of the abilities: the slots and their sources, equipping, activation with its report,
// unlocks and upgrades for cards and picks, the questions about cooldowns, the reset, and the
// achievement checks the abilities run.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "AbilityTest.h"
#include "core/StandInCalls.h"
#include "progression/Achievements.h"
#include "progression/RecordsController.h"
#include "state/GameDataPicks.h"
#include "state/GameDataReset.h"

namespace {

using State = Ability::AbilityState;
using Origin = AbilityController::OriginSlot;
using tw::test::AbilityTest;

// Counts the controller's slot and load events, and keeps every (old, new) of OnAbilityChange.
struct ControllerLog {
    // Both counts only grow over a test, so a test that wants the effect of one call compares
    // before and after, or clears the log first.
    int slotChanges = 0, loads = 0;
    std::vector<std::pair<Ability*, Ability*>> changes;
    std::vector<int32_t> activated;
    // Slot and Load write into this one list as well as their own counters, since two separate
    // counts could not show which event came first. The test of ResetAll compares it with "slots",
    // "load".
    std::vector<std::string> order;
    void Slot() {
        ++slotChanges;
        order.push_back("slots");
    }
    void Load() {
        ++loads;
        order.push_back("load");
    }
    void Change(Ability* o, Ability* n) { changes.emplace_back(o, n); }
    void Activated(int32_t i) { activated.push_back(i); }
};

// Subscribes one log to four of the controller's events. The handlers keep the address of log,
// which is a member of the fixture, so none of these events may be raised through them once the
// fixture is gone.
class AbilityControllerTest : public AbilityTest {
protected:
    void SetUp() override {
        // The base runs before the handlers are added, so whatever its set-up raises on these
        // events does not reach the log and the counts start at zero.
        AbilityTest::SetUp();
        AbilityController::OnAbilitySlotChange.Add(engine::Action(&log, &ControllerLog::Slot));
        AbilityController::OnAbilityControllerDeserialize.Add(engine::Action(&log, &ControllerLog::Load));
        AbilityController::OnAbilityChange.Add(engine::Delegate<void(Ability*, Ability*)>(&log, &ControllerLog::Change));
        AbilityController::OnAbilityActivated.Add(engine::Delegate<void(int32_t)>(&log, &ControllerLog::Activated));
    }
    // The AbilityEvent reports so far, as content/type/level-or-extra texts.
    std::vector<std::string> Reports() const {
        // Flattens each AbilityEvent into one line, for example "Use Drill level 3" from content,
        // type and level. Content and type are required: at() throws when one is missing, and
        // std::get throws when a parameter holds another type, so a malformed report fails the
        // test instead of being passed over.
        std::vector<std::string> out;
        for (const auto& e : analytics->events) {
            if (e.name != "AbilityEvent") continue;
            std::string line = std::get<std::string>(e.parameters.at("content")) + " " +
                               std::get<std::string>(e.parameters.at("type"));
            // Level and extra are each optional and appended in this order. An upgrade carries a
            // level and no extra, while an unlock carries the rarity as extra and no level, giving
            // "Unlock FrostAura Legendary".
            if (auto it = e.parameters.find("level"); it != e.parameters.end())
                line += " level " + std::to_string(std::get<int32_t>(it->second));
            if (auto it = e.parameters.find("extra"); it != e.parameters.end()) line += " " + std::get<std::string>(it->second);
            out.push_back(line);
        }
        return out;
    }
    ControllerLog log;
};

TEST_F(AbilityControllerTest, AFreshGameHasThreeEmptySlotsAndTheTimerRuns) {
    // Three slots are usable although the slot list has five places from the start. Slots()
    // returns all five, so a closed slot and an open empty one both read as None.
    EXPECT_EQ(AbilityController::CurrentAbilitySlotsUnlocked, 3);
    EXPECT_EQ(Slots(), std::vector<AbilityType>(5, AbilityType::None));
    EXPECT_FALSE(AbilityController::AnyAbilityOnCooldown());
    // The result is a slot index, where 0 is a valid answer, so -1 stands for no equipped ability
    // cooling down.
    EXPECT_EQ(AbilityController::GetRandomAbilityOnCooldown(), -1);
    EXPECT_TRUE(AbilityController::GetAbilityEquippedList().empty());
    EXPECT_EQ(AbilityController::LastAbilityUsed, nullptr);
    ASSERT_TRUE(TimerController::timers.count(AbilityController::timerName));
    const auto& timer = TimerController::timers.at(AbilityController::timerName);
    EXPECT_TRUE(timer.isRunning);
    EXPECT_FLOAT_EQ(timer.interval, 1.0f);
    EXPECT_FALSE(timer.shouldUseRealSeconds) << "game-scaled";
}

// The steps run in order on one shared state and each builds on the one before: 3 usable slots
// become 4, then 5, stay at 5 for the repeated source and fall back to 4 when the skill's source
// is removed.
TEST_F(AbilityControllerTest, ExtraSlotSourcesOpenSlotsAndClosingOneEmptiesTheLast) {
    struct Step {
        const char* name;
        // A plain function pointer, so the lambdas in the table can capture nothing and reach the
        // controller and the fixture only through static functions.
        void (*act)();
        int32_t usable;
        int slotEvents;  // raised by this step
    };
    const Step steps[] = {
        {"the skill's slot", [] { AbilityController::AddAbilitySlot(Origin::SkillTree, true); }, 4, 1},
        {"the ender store's slot", [] { AbilityController::AddAbilitySlot(Origin::EnderShop, true); }, 5, 1},
        {"the same slot again, quietly", [] { AbilityController::AddAbilitySlot(Origin::EnderShop, false); }, 5, 0},
        {"five abilities equipped",
         [] {
             // Equipping fills from the front, so the order of this list is the slot order and the
             // Snowball lands in the fifth slot, the one the next step closes.
             for (AbilityType t : {AbilityType::Drill, AbilityType::TNT, AbilityType::Reload, AbilityType::Bucket,
                                   AbilityType::Snowball})
                 Equipped(t);
         },
         5, 0},
        {"the skill reset", [] { AbilityController::RemoveAbilitySlot(Origin::SkillTree, true); }, 4, 1},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        const int before = log.slotChanges;
        step.act();
        EXPECT_EQ(AbilityController::CurrentAbilitySlotsUnlocked, step.usable);
        EXPECT_EQ(log.slotChanges - before, step.slotEvents);
    }
    // Slots are not tied to the source that opened them. The skill's source came first, yet
    // removing it closes the last place: the usable count drops from 5 to 4 and the Snowball at
    // index 4 goes, while the Bucket at index 3 stays.
    EXPECT_EQ(Slots(), (std::vector<AbilityType>{AbilityType::Drill, AbilityType::TNT, AbilityType::Reload,
                                                 AbilityType::Bucket, AbilityType::None}));
    // One entry is left: adding the ender store's source a second time made no duplicate, and
    // removing the skill's source took its own entry out.
    EXPECT_EQ(AbilityController::AdditionalSlotsUnlocked.size(), 1u);
    EXPECT_TRUE(AbilityController::IsSpecialSlotUnlocked(Origin::EnderShop));
    EXPECT_FALSE(AbilityController::IsSpecialSlotUnlocked(Origin::SkillTree));
    // The fifth place is None but closed, and the four usable ones are taken, so an empty place
    // alone is not enough to equip.
    EXPECT_FALSE(AbilityCommands::Equip(AbilityType::Potato)) << "no usable slot is free";
}

TEST_F(AbilityControllerTest, EquippingWalksTheSlotsFromTheFront) {
    // Puts the Drill into slot 0 as the starting point for every step below. Equipping it may
    // itself reach the change log, hence the clear that follows.
    Ability* drill = Equipped(AbilityType::Drill);
    log.changes.clear();
    struct Step {
        AbilityType equip, unequip;
        std::vector<AbilityType> slots;
        Ability* oldOne;  // what OnAbilityChange names as replaced
        AbilityType newOne;
    };
    const Step steps[] = {
        {AbilityType::TNT, AbilityType::None,
         {AbilityType::Drill, AbilityType::TNT, AbilityType::None, AbilityType::None, AbilityType::None}, nullptr,
         AbilityType::TNT},
        {AbilityType::Reload, AbilityType::Drill,
         {AbilityType::Reload, AbilityType::TNT, AbilityType::None, AbilityType::None, AbilityType::None}, drill,
         AbilityType::Reload},
        // The bucket is in no slot: the first empty one takes the snowball, named as replacing it.
        {AbilityType::Snowball, AbilityType::Bucket,
         {AbilityType::Reload, AbilityType::TNT, AbilityType::Snowball, AbilityType::None, AbilityType::None},
         Get(AbilityType::Bucket), AbilityType::Snowball},
    };
    // Traced from a Drill in slot 0: the TNT takes the first empty slot, 1; the Reload replaces
    // the Drill in its own slot, 0, instead of going to the first empty one; the Snowball is to
    // replace a Bucket that no slot holds and falls back to the first empty slot, 2.
    for (const Step& step : steps) {
        SCOPED_TRACE(engine::EnumName(step.equip));
        log.changes.clear();
        AbilityController::EquipAbility(step.equip, step.unequip);
        EXPECT_EQ(Slots(), step.slots);
        // Exactly one event per call, and an ASSERT because the next two checks index into the
        // list.
        ASSERT_EQ(log.changes.size(), 1u);
        EXPECT_EQ(log.changes[0].first, step.oldOne);
        EXPECT_EQ(log.changes[0].second, Get(step.newOne));
    }
    log.changes.clear();
    AbilityController::EquipAbility(AbilityType::PickaxeSharpener, AbilityType::None);
    EXPECT_TRUE(log.changes.empty()) << "a type without an ability changes nothing";
}

TEST_F(AbilityControllerTest, AnActivationFromASlotIsReportedAndCounted) {
    Ability* drill = Equipped(AbilityType::Drill, 3);
    Equipped(AbilityType::Reload);
    // Leaves out whatever preparing the two abilities reported, so the lists compared below hold
    // only activations.
    analytics->events.clear();

    AbilityController::ActivateAbility(0);
    EXPECT_EQ(drill->CurrentAbilityState(), State::InUse);
    EXPECT_EQ(log.activated, (std::vector<int32_t>{0}));
    EXPECT_EQ(AbilityController::LastAbilityUsed, drill);
    EXPECT_EQ(Reports(), (std::vector<std::string>{"Use Drill level 3"}));
    EXPECT_EQ(RecordsController::GetIntRecord(Record::AbilitiesActivated), 1);

    // The three refusals leave no trace: neither the report list nor the AbilitiesActivated record
    // moves. The index 7 lies past the five places and must be turned away before the slot list is
    // read.
    AbilityController::ActivateAbility(0);  // in use: refused
    AbilityController::ActivateAbility(2);  // empty
    AbilityController::ActivateAbility(7);  // no such slot
    EXPECT_EQ(Reports().size(), 1u);
    EXPECT_EQ(RecordsController::GetIntRecord(Record::AbilitiesActivated), 1);

    // Ending the duration does not finish the change by itself; the next tick takes the drill into
    // its cooldown. Without that tick the Reload would have no running cooldown to shorten.
    drill->EndAbilityDuration();
    Ticks(1);  // the drill cools down: something for the Reload to cut
    // Read after the tick and directly before the Reload, so the only difference left to measure
    // is the Reload's own 40.
    const int32_t cooldown = drill->CoolDown;
    AbilityController::ActivateAbility(1);
    EXPECT_EQ(log.activated, (std::vector<int32_t>{0, 1}));
    // The Reload counts as an activation in the event and in the record, but it does not enter
    // itself here. If it did, the next Reload would find itself as the ability to work on.
    EXPECT_EQ(AbilityController::LastAbilityUsed, drill) << "the Reload works on the last other ability";
    EXPECT_EQ(RecordsController::GetIntRecord(Record::AbilitiesActivated), 2);
    EXPECT_EQ(drill->CoolDown, cooldown - 40);
}

TEST_F(AbilityControllerTest, UpgradesCostTheirRaritysPicksAndTheNextRowsCards) {
    struct Case {
        AbilityType type;
        int32_t from, cards, picks;
    };
    // The four rows cover one ability of each rarity. The card price belongs to the level being
    // reached, so the row that starts at level 3 needs the 10 cards of level 4.
    const Case cases[] = {
        {AbilityType::Drill, 1, 2, 500},         // Common, level 2
        {AbilityType::LuckPotion, 3, 10, 20000},  // Rare, level 4
        {AbilityType::Buffer, 1, 20, 20000},      // Epic, level 2
        {AbilityType::Teleport, 1, 2, 100000},    // Legendary, level 2
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::EnumName(c.type));
        Ability* a = Owned(c.type, c.from);
        a->set_Quantity(c.cards);
        // Each row tries the price from both sides: one pick short with enough cards, then one
        // card short with enough picks, then exact. A refused attempt must take nothing, so level,
        // cards and picks are compared after it.
        GameData::currentPicks = c.picks - 1;
        // This question names no ability, so leftovers of an earlier row could answer it. Each row
        // ends with its cards and picks spent to zero, which leaves only the current ability to
        // count.
        EXPECT_FALSE(AbilityController::HasAbilityUpgrade());
        EXPECT_FALSE(AbilityController::AttemptAbilityUpgrade(a)) << "a pick short";
        EXPECT_EQ(a->RawLevel, c.from);
        EXPECT_EQ(a->Quantity(), c.cards);
        EXPECT_EQ(GameData::currentPicks, c.picks - 1);

        GameData::currentPicks = c.picks;
        a->set_Quantity(c.cards - 1);
        EXPECT_FALSE(AbilityController::AttemptAbilityUpgrade(a)) << "a card short";
        a->set_Quantity(c.cards);
        EXPECT_TRUE(AbilityController::HasAbilityUpgrade());
        // A cooldown is started just before the upgrade so that the zero checked afterwards can
        // only come from the upgrade itself.
        a->SetCoolDown(40);
        ASSERT_TRUE(AbilityController::AttemptAbilityUpgrade(a));
        EXPECT_EQ(a->RawLevel, c.from + 1);
        EXPECT_EQ(a->Quantity(), 0);
        EXPECT_EQ(GameData::currentPicks, 0.0);
        EXPECT_EQ(a->CoolDown, 0) << "the running cooldown ends at the next tick";
        EXPECT_EQ(Reports().back(), "Upgrade " + std::string(engine::EnumName(c.type)) + " level " + std::to_string(c.from + 1));
        a->SetCoolDown(0);
    }
    // Cards and picks are far above any price in the table, which leaves the level as the only
    // reason for the refusal.
    Ability* buffer = Owned(AbilityType::Buffer, 5);
    buffer->set_Quantity(1000000);
    GameData::currentPicks = 1e12;
    EXPECT_FALSE(AbilityController::AttemptAbilityUpgrade(buffer)) << "at MaxLevel";
}

// Three calls give a single report: the second FrostAura is already unlocked, and MobDiscovery is
// a type with no ability behind it, so there is nothing to unlock or to report.
TEST_F(AbilityControllerTest, UnlockingReportsTheRarityOnce) {
    AbilityController::UnlockAbility(AbilityType::FrostAura);
    AbilityController::UnlockAbility(AbilityType::FrostAura);
    AbilityController::UnlockAbility(AbilityType::MobDiscovery);
    EXPECT_TRUE(Get(AbilityType::FrostAura)->IsUnlocked());
    EXPECT_TRUE(Get(AbilityType::FrostAura)->IsNew);
    EXPECT_EQ(Reports(), (std::vector<std::string>{"Unlock FrostAura Legendary"}));
}

TEST_F(AbilityControllerTest, QuestionsAboutCooldownsAskOnlyTheSlots) {
    Ability* drill = Equipped(AbilityType::Drill);
    Ability* tnt = Equipped(AbilityType::TNT);
    Owned(AbilityType::Reload)->SetCoolDown(100);  // cooling down but not equipped
    EXPECT_FALSE(AbilityController::AnyAbilityOnCooldown());
    tnt->SetCoolDown(90);
    EXPECT_TRUE(AbilityController::AnyAbilityOnCooldown());
    // With only the TNT cooling down the draw has one candidate, slot 1. Repeating it shows that
    // the ready Drill in slot 0 is not drawn.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(AbilityController::GetRandomAbilityOnCooldown(), 1);
    drill->SetCoolDown(30);
    bool saw[2] = {false, false};
    // Two candidates, so enough draws are made to see both. If each is equally likely, missing one
    // in 200 draws has a chance of about 2 to the power of -199, so the test does not depend on a
    // seed.
    for (int i = 0; i < 200; ++i) {
        const int32_t slot = AbilityController::GetRandomAbilityOnCooldown();
        ASSERT_TRUE(slot == 0 || slot == 1);
        saw[slot] = true;
    }
    EXPECT_TRUE(saw[0] && saw[1]) << "either, drawn";
    EXPECT_EQ(AbilityController::GetAbilityEquippedList(), (std::vector<AbilityType>{AbilityType::Drill, AbilityType::TNT}));

    AbilityController::RefreshAllCooldowns();
    // The refresh only sets the numbers to zero. The state follows on a tick of the ability, so
    // for a moment an ability reads CoolDown 0 and OnCoolDown together.
    EXPECT_EQ(drill->CoolDown + tnt->CoolDown, 0);
    EXPECT_EQ(tnt->CurrentAbilityState(), State::OnCoolDown) << "until its next tick";
    Ticks(1);
    EXPECT_EQ(tnt->CurrentAbilityState(), State::Ready);
    EXPECT_EQ(Get(AbilityType::Reload)->CoolDown, 99) << "not equipped: not refreshed";
    // The TNT's tick took itself off the timer's list during the pass, so the drill's, behind
    // it, waits for the next one.
    EXPECT_EQ(drill->CurrentAbilityState(), State::OnCoolDown);
    Ticks(1);
    EXPECT_EQ(drill->CurrentAbilityState(), State::Ready);
}

TEST_F(AbilityControllerTest, ResetAllLocksEveryAbilityAndEmptiesTheSlots) {
    Ability* drill = Equipped(AbilityType::Drill, 4);
    drill->set_Quantity(7);
    AbilityController::AddAbilitySlot(Origin::EnderShop, true);
    // The drill is in use when the reset arrives, so the reset has to lock a running ability too.
    // This activation is also the one use still counted at the end.
    ASSERT_TRUE(drill->ActivateAbility());
    // Opening the ender store's slot already wrote "slots" into the list; only the reset's own
    // events are to be compared.
    log.order.clear();
    AbilityController::ResetAll();
    EXPECT_EQ(log.order, (std::vector<std::string>{"slots", "load"}));
    EXPECT_EQ(Slots(), std::vector<AbilityType>(5, AbilityType::None));
    // The slot opened by the ender store is withdrawn as well, 4 back to 3, not just emptied.
    EXPECT_EQ(AbilityController::CurrentAbilitySlotsUnlocked, 3);
    for (const auto& a : AbilityController::AbilityCollection()) {
        SCOPED_TRACE(engine::EnumName(a->CurrentAbility));
        EXPECT_EQ(a->CurrentAbilityState(), State::Locked);
        EXPECT_EQ(a->RawLevel, 0);
        EXPECT_EQ(a->Quantity(), 0);
    }
    EXPECT_EQ(drill->Usages, 1) << "uses stay";
    EXPECT_FALSE(drill->ActivateAbility());
}

TEST_F(AbilityControllerTest, ANewGameTakesTheAbilitiesBack) {
    Ability* tnt = Equipped(AbilityType::TNT, 5);
    tnt->SetCoolDown(120);
    Owned(AbilityType::Potato, 2);
    // The controller is not called here: the general reset of the game data has to reach the
    // abilities, equipped or only owned, and clear the running cooldown too.
    GameData::resetData();
    EXPECT_EQ(tnt->RawLevel, 0);
    EXPECT_EQ(tnt->CoolDown, 0);
    EXPECT_EQ(tnt->CurrentAbilityState(), State::Locked);
    EXPECT_EQ(Get(AbilityType::Potato)->RawLevel, 0);
    EXPECT_TRUE(AbilityController::GetAbilityEquippedList().empty());
}

TEST_F(AbilityControllerTest, OldSavesUsesAreTakenOnlyWhenAboveZero) {
    struct Case {
        AbilityType type;
        int32_t usages, expected;
    };
    const Case cases[] = {{AbilityType::Drill, 42, 42}, {AbilityType::TNT, 0, 5}, {AbilityType::TNT, -3, 5}};
    // TNT starts from 5 so that a wrongly accepted 0 or -3 would show. Both rows leave it at 5,
    // while the Drill's 42 is taken over.
    Get(AbilityType::TNT)->Usages = 5;
    for (const Case& c : cases) {
        AbilityController::UpdateUsageStatsForAbility(c.type, c.usages);
        EXPECT_EQ(Get(c.type)->Usages, c.expected);
    }
    AbilityController::UpdateUsageStatsForAbility(AbilityType::PickaxeSharpener, 9);  // no ability: nothing
    // Setting a level on a locked ability also unlocks it, so no separate call to UnlockAbility is
    // needed.
    AbilityController::SetAbilityLevel(AbilityType::EnchantSpell, 4);
    EXPECT_EQ(Get(AbilityType::EnchantSpell)->RawLevel, 4);
    EXPECT_TRUE(Get(AbilityType::EnchantSpell)->IsUnlocked());
}

TEST_F(AbilityControllerTest, TheAbilitiesAskForTheirAchievements) {
    // Four potions in use at once.
    for (AbilityType potion : {AbilityType::CritChancePotion, AbilityType::LuckPotion, AbilityType::PotionOfStrength}) {
        // Activated directly on the ability, without a slot: the potions count by being in use,
        // not by being equipped.
        ASSERT_TRUE(Owned(potion)->ActivateAbility());
    }
    EXPECT_FALSE(Achievements::AlreadyUnlocked(Achievements::AcIds::DrinkAllPotionsAtOnce));
    ASSERT_TRUE(Owned(AbilityType::PPSBoostPotion)->ActivateAbility());
    EXPECT_TRUE(Achievements::AlreadyUnlocked(Achievements::AcIds::DrinkAllPotionsAtOnce));

    // The drill's 500th use, checked when a cooldown starts.
    Ability* drill = Owned(AbilityType::Drill);
    // Starting a cooldown at 499 uses runs the check one short of the goal. The cooldown is then
    // cleared so that the drill can be activated, which makes 500, and the 15 ticks outlast its
    // use and start the cooldown that checks again.
    drill->Usages = 499;
    drill->SetCoolDown(10);
    EXPECT_FALSE(Achievements::AlreadyUnlocked(Achievements::AcIds::DrillUse500Times));
    drill->SetCoolDown(0);
    ASSERT_TRUE(drill->ActivateAbility());
    Ticks(15);
    EXPECT_EQ(drill->CurrentAbilityState(), State::OnCoolDown);
    EXPECT_TRUE(Achievements::AlreadyUnlocked(Achievements::AcIds::DrillUse500Times));
    // The counter is set directly and nothing is granted by that alone. The check runs with the
    // next cooldown that starts, here the Drill's, although the counter belongs to the potion.
    GameData::AbilityPotionCritHitCounter = 10000;
    drill->SetCoolDown(5);
    EXPECT_TRUE(Achievements::AlreadyUnlocked(Achievements::AcIds::Get10000CritHitsPotion));

    struct Special {
        Achievements::SpecialAchievementEvent event;
        int32_t count;
        Achievements::AcIds granted;
    };
    // The count matters only in the Creeper rows: 49 grants the first of the two creeper
    // achievements and 50 the second. The other two events are granted with a count of 0.
    const Special specials[] = {
        {Achievements::SpecialAchievementEvent::EnchantRunicBlock, 0, Achievements::AcIds::MultiplyRunicBlockEnchant},
        {Achievements::SpecialAchievementEvent::TNTAbilityOnBedrock, 0, Achievements::AcIds::TNTOnBedrockBlock},
        {Achievements::SpecialAchievementEvent::Creeper, 49, Achievements::AcIds::FirstCreeper},
        {Achievements::SpecialAchievementEvent::Creeper, 50, Achievements::AcIds::FiftyCreepers},
    };
    for (const Special& s : specials) {
        SCOPED_TRACE(engine::EnumName(s.granted));
        Achievements::UnlockSpecial(s.event, s.count);
        EXPECT_TRUE(Achievements::AlreadyUnlocked(s.granted));
    }
}

} // namespace
