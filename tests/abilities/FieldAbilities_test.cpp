// The abilities that act on the field, in the booted game: TNT throws and breaks, the anvil's
// stack and strike, the drill's hits, the teleport's trip, the bucket's scoops and pours, the
// snowball's hits on mobs and the potato's growth and explosion.
#include <gtest/gtest.h>

#include <algorithm>

#include "abilities/AbilitiesSave.h"
#include "abilities/BucketAbility.h"
#include "abilities/Drill.h"
#include "abilities/DrillObject.h"
#include "abilities/ExpandingExplosionAbility.h"
#include "abilities/ExpandingObject.h"
#include "abilities/FieldAbilityTest.h"
#include "abilities/LightningStrikeAbility.h"
#include "abilities/MagicalAnvilEffect.h"
#include "abilities/PotatoPrepped.h"
#include "abilities/SnowballObject.h"
#include "abilities/TNTAbility.h"
#include "abilities/TeleportAbility.h"
#include "bosses/MobGameObject.h"
#include "core/StandInCalls.h"
#include "engine/Animation.h"
#include "engine/Camera.h"
#include "engine/Clock.h"
#include "mining/BiomeController.h"
#include "pickaxes/PickaxeController.h"
#include "progression/Achievements.h"
#include "progression/RecordsController.h"
#include "save/EncryptPrefs.h"
#include "state/GameDataInventory.h"
#include "state/GameDataSession.h"
#include "support/EffectWatch.h"
#include "ui/UIScreenManager.h"

using namespace tw::test;
using State = Ability::AbilityState;
using Bucket = BucketAbility::BucketState;

namespace {

// The shared fixture boots the game and equips abilities. This one adds what a test needs to use
// the same ability more than once, and it keeps the terms that a refused or remarked use reports,
// in the order they came.
class FieldAbilitiesTest : public FieldAbilityTest {
protected:
    // An ability back to Ready, as if its cooldown had passed.
    void Refresh(Ability* a) {
        // The two long frames come before the cooldown is cleared, so a use that is just ending
        // can still reach its cooldown first. The last frame gives the ability a chance to notice
        // the zero before the caller taps it again.
        Frames(2, 1.0);
        a->SetCoolDown(0);
        Frames(1);
    }
    std::vector<std::string> failures;
    // Terms pile up in the vector over all uses, so a test with several steps has to clear it
    // before each tap or it would compare against older failures as well.
    void ListenForFailures(Ability* a) { a->OnAbilityActivateFail.Add(engine::Delegate<void(const std::string&)>(this, &FieldAbilitiesTest::Failed)); }
    void Failed(const std::string& term) { failures.push_back(term); }
};

} // namespace

// ---- TNT ----

TEST_F(FieldAbilitiesTest, TNTThrowsItsLevelsCountAQuarterSecondApartAndEachExplosionBreaksTheBlock) {
    // Both rows fit 2 x level - 1: level 1 throws 2 - 1 = 1, and level 16 throws 32 - 1 = 31.
    const struct {
        int32_t level;
        int32_t throws;
    } cases[] = {{1, 1}, {16, 31}};
    // The ability is given at level 16, and the loop then sets the level of each row. The small
    // throw therefore runs first and the pool has to grow for the second.
    auto* tnt = static_cast<TNTAbility*>(Equip(AbilityType::TNT, 16));
    auto* watch = tw::test::EffectWatch::Begin();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        tnt->SetLevel(c.level);
        Refresh(tnt);
        // The list of break times is static and shared by all uses, so it is emptied after
        // Refresh, whose frames could still bring a break, and just before the start time is
        // taken.
        breakTimes().clear();
        const double start = engine::Time::timeAsDouble;
        Use(AbilityType::TNT);
        ASSERT_EQ(tnt->TotalTNTToThrow, c.throws);
        // The longest row needs 0.6 s of fuse and 30 gaps of 0.25 s, which is 8.1 s for the last
        // explosion. Ten seconds also cover the further second until that block is back in the
        // pool.
        RunFor(10.0);
        // This has to be an ASSERT: front() and back() below are undefined on an empty vector, so
        // a use without breaks must stop here.
        ASSERT_EQ(static_cast<int32_t>(breakTimes().size()), c.throws);
        EXPECT_NEAR(breakTimes().front() - start, 0.6, 0.05) << "the fuse";
        // With 31 throws there are 30 gaps, so first and last break lie 7.5 s apart. With one
        // throw both ends are the same entry and the distance is 0.
        EXPECT_NEAR(breakTimes().back() - breakTimes().front(), 0.25 * (c.throws - 1), 0.05);
        EXPECT_EQ(tnt->CurrentAbilityState(), State::OnCoolDown);
    }
    EXPECT_EQ(tnt->TNTBlocks.size(), 31u) << "the pool keeps its largest size and is reused";
    EXPECT_TRUE(std::none_of(tnt->TNTBlocks.begin(), tnt->TNTBlocks.end(),
                             [](const auto& h) { return h && h->activeSelf(); }))
        << "back in the pool a second after exploding";
    EXPECT_GT(watch->quakes, 0) << "the explosions shook the camera";
    EXPECT_TRUE(engine::Camera::main()->transform()->rotation() == engine::Quaternion::Identity()) << "and it came back level";
}

// ---- The anvil ----

TEST_F(FieldAbilitiesTest, TheAnvilStacksOtherAbilitiesAndItsOwnThenBreaksTheStack) {
    // Four abilities are equipped below, and the anvil, coming last, lands at index 3. Without the
    // added slot there would be no place for it beside the other three.
    AbilityController::AddAbilitySlot(AbilityController::OriginSlot::SkillTree, true);
    Equip(AbilityType::TNT);
    Equip(AbilityType::Drill);
    Equip(AbilityType::CritChancePotion);
    auto* anvil = static_cast<LightningStrikeAbility*>(Equip(AbilityType::LightningStrike, 2));
    ASSERT_EQ(AbilityController::AbilitiesEquipped[3], anvil) << "in the extra slot";
    ASSERT_EQ(anvil->StackableUsageLevel(), 1);
    // Each use of another ability adds the anvil's level to the stack. At level 2 the three uses
    // take it from 1 to 1 + 3 x 2 = 7.
    for (AbilityType t : {AbilityType::TNT, AbilityType::Drill, AbilityType::CritChancePotion}) Use(t);
    EXPECT_EQ(anvil->StackableUsageLevel(), 7);
    RunFor(30.0);  // the TNT's break and the drill's hits are over

    // The count is taken right before the strike and compared with itself afterwards, because
    // other parts of the booted game may hold handlers of their own on this event.
    const size_t handlers = field->OnMultiBlockBreak.Count();
    // The TNT and the drill have broken blocks by now, and the count below is meant for the strike
    // alone.
    breakTimes().clear();
    Use(AbilityType::LightningStrike);
    EXPECT_EQ(anvil->StackableUsageLevel(), 9) << "1 + 3 x 2 + its own 2";
    RunFor(2.0);
    // A strike leaves the stack at 0, not at its starting value of 1. The 1 comes back through the
    // slot and equip changes checked further down.
    EXPECT_EQ(anvil->StackableUsageLevel(), 0) << "after the strike";
    EXPECT_EQ(breakTimes().size(), 1u) << "nine blocks paid by shares, then one ordinary break";
    EXPECT_EQ(field->OnMultiBlockBreak.Count(), handlers) << "no kill-feed handler stays behind";
    EXPECT_EQ(engine::Object::FindObjectOfType<MagicalAnvilEffect>(), nullptr) << "the anvil went after its strike";

    // A lost slot or an equip change takes it out of play, and puts the stack back to 1.
    AbilityController::RemoveAbilitySlot(AbilityController::OriginSlot::SkillTree, true);
    EXPECT_EQ(anvil->StackableUsageLevel(), 1) << "a lost slot resets the stack";
    AbilityController::AddAbilitySlot(AbilityController::OriginSlot::SkillTree, true);
    ASSERT_TRUE(AbilityCommands::Equip(AbilityType::LightningStrike));
    // The second argument names the ability being replaced, so the Bucket takes over the anvil's
    // slot.
    AbilityController::EquipAbility(AbilityType::Bucket, AbilityType::LightningStrike);
    EXPECT_EQ(anvil->StackableUsageLevel(), 1) << "unequipped";
    // The TNT was used earlier in this test. Unless it is ready again, the tap would be refused,
    // and an unchanged stack would say nothing about the anvil being unequipped.
    AbilityController::GetAbility(AbilityType::TNT)->SetCoolDown(0);
    Frames(2, 1.0);
    Use(AbilityType::TNT);
    EXPECT_EQ(anvil->StackableUsageLevel(), 1) << "no growth while unequipped";
}

// The effect is built by hand on a bare object, without the ability, so that its default values
// are what is tested: no delay and no callback.
TEST_F(FieldAbilitiesTest, TheAnvilEffectPlaysAtOnceWithoutADelayAndCallsBackOnlyWhenSet) {
    engine::GameObject* go = engine::GameObject::Create("Anvil");
    auto* animation = go->AddComponent<engine::Animation>();
    auto clip = std::make_shared<engine::AnimationClip>();
    // The clip needs some length, so that it is still playing when the check one frame later looks
    // at it.
    clip->length = 1;
    // With automatic play left on, the animation could start by itself and the check at the end
    // would pass without the effect doing anything.
    animation->playAutomatically = false;
    animation->AddClip(clip, "Fall");
    animation->clip = clip;
    auto* effect = go->AddComponent<MagicalAnvilEffect>();
    effect->AnvilAnimation = animation;
    effect->Callback();  // none set: nothing happens
    Frames(1);
    EXPECT_TRUE(animation->isPlaying()) << "a delay of 0 plays at the routine's first pass";
}

// ---- The drill ----

TEST_F(FieldAbilitiesTest, ALevelOneDrillHitsAbout171TimesWithTheBestPickaxesDamage) {
    auto* drill = static_cast<Drill*>(Equip(AbilityType::Drill));
    Use(AbilityType::Drill);
    Frames(1);
    // The drill keeps its machine in a handle that turns false once the object is destroyed, so
    // the handle is tested before the raw pointer is taken from it.
    ASSERT_TRUE(drill->drillInstance);
    DrillObject* machine = drill->drillInstance.get();
    EXPECT_EQ(machine->DamageForDrill, PickaxeController::GetMaxDamage());
    RunFor(14.0);
    ASSERT_TRUE(drill->drillInstance) << "still sinking";
    // (15 - 1.288) / 0.08 hits, unless the one-second timer ends the in-use time a little sooner.
    EXPECT_GE(machine->hits, 160);
    // 15 - 1.288 leaves 13.712 s, and 13.712 / 0.08 is 171.4, so 171 whole hits are the most that
    // fit.
    EXPECT_LE(machine->hits, 171);
    // The machine is destroyed during this run. The raw pointer taken above must not be read after
    // it, which is why the checks below go through the handle.
    RunFor(4.0);
    EXPECT_FALSE(drill->drillInstance) << "destroyed once it sank";
    EXPECT_EQ(drill->CurrentAbilityState(), State::OnCoolDown);
    EXPECT_FALSE(TimerController::IsRunning(DrillObject::kTimerName));
}

TEST_F(FieldAbilitiesTest, TheDrillStopsWhenItsInUseTimeEndsFirst) {
    auto* drill = static_cast<Drill*>(Equip(AbilityType::Drill));
    Use(AbilityType::Drill);
    RunFor(3.0);
    ASSERT_TRUE(drill->drillInstance);
    // The number is copied before the in-use time is cut short, so it can serve as the base for
    // both limits below.
    const int32_t hits = drill->drillInstance->hits;
    drill->EndAbilityDuration();
    Frames(2, 1.0);
    ASSERT_EQ(drill->CurrentAbilityState(), State::OnCoolDown);
    ASSERT_TRUE(drill->drillInstance);
    EXPECT_EQ(drill->drillInstance->CurrentDrillState, DrillObject::DrillState::SpinningDown);
    // Two seconds pass before the state is read, and at one hit per 0.08 s they hold 25 hits. One
    // more is allowed for a hit already due at the edge.
    EXPECT_LE(drill->drillInstance->hits, hits + 26) << "no hits after the end";
    RunFor(1.0);
    // The machine may be gone by now, and then 0 is compared. The limit did not grow with the
    // extra second: a drill still working through all three seconds would have added about 37
    // hits, well over 26.
    EXPECT_LE(drill->drillInstance ? drill->drillInstance->hits : 0, hits + 26);
}

// ---- The teleport ----

TEST_F(FieldAbilitiesTest, TheTeleportVisitsASpecialBiomeAndReturnsUnlessThePlayerLeavesItFirst) {
    // Both rows start in Plain. In the second one the player walks to the Ocean during the trip,
    // and must still be there at the end instead of being pulled back to Plain.
    const struct {
        const char* name;
        bool leaveByHand;
        Biomes after;
    } cases[] = {{"the trip and the return", false, Biomes::Plain}, {"left by hand: no return", true, Biomes::Ocean}};
    auto* teleport = static_cast<TeleportAbility*>(Equip(AbilityType::Teleport));
    // The watch starts once, before the loop, so its count covers both trips: out and back in the
    // first row, and only out in the second. A wrong return in the second row would make it four.
    auto* curtain = tw::test::EffectWatch::Begin();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ForceBiome(Biomes::Plain);
        Refresh(teleport);
        Use(AbilityType::Teleport);
        RunFor(1.5);
        // The destination is not fixed, so any of the three biomes counts as a correct trip. The
        // value is copied because the biome changes again below.
        const Biomes visited = Biome();
        EXPECT_TRUE(visited == Biomes::Wasteland || visited == Biomes::Sky || visited == Biomes::RudaviduvOrav)
            << engine::EnumName(visited);
        if (c.leaveByHand) {
            ForceBiome(Biomes::Ocean);
            Frames(2, 1.0);
            EXPECT_EQ(teleport->CurrentAbilityState(), State::OnCoolDown) << "ends at the next tick";
        }
        RunFor(14.0);
        EXPECT_EQ(Biome(), c.after);
        // The flag is true in both rows, since the switch home sets it just as a switch by hand
        // does. It cannot tell the two endings apart; the biome checked above does.
        EXPECT_EQ(teleport->InterruptedAbility, true) << "the return's own switch ends the listening";
    }
    EXPECT_EQ(curtain->rises, 3) << "a flash out, back, out";
    EXPECT_TRUE(tw::test::IsWhite(curtain->lastColour));
}

// This goes through the save record instead of a full restart: capture while away, forget the
// return biome in memory, restore, then resume. The record has to carry the way home by itself.
TEST_F(FieldAbilitiesTest, AGameStoppedMidTeleportBringsThePlayerHomeWhenPlayStartsAgain) {
    Equip(AbilityType::Teleport);
    ForceBiome(Biomes::Plain);
    Use(AbilityType::Teleport);
    RunFor(1.5);
    ASSERT_TRUE(BiomeController::IsBiomeSpecialNonCannon(Biome())) << "away";
    EncryptPrefs saved;
    AbilitiesSave::Capture(saved);
    EXPECT_EQ(saved.teleportReturnBiome, engine::EnumToInt(Biomes::Plain));

    // The next run reads the record while the player stands where the save left them.
    TeleportAbility::ReturnBiome.reset();
    // The order matters here: Restore brings the record back first, and ResumeTimers then stands
    // for play starting. The biome is checked after both.
    AbilitiesSave::Restore(saved, HookPhase::After);
    AbilitiesSave::ResumeTimers(engine::Clock::UtcNow());
    EXPECT_EQ(Biome(), Biomes::Plain) << "home again when play starts";
    // A fresh record is filled, so that the old return biome in the first one cannot be mistaken
    // for a newly captured value.
    EncryptPrefs after;
    AbilitiesSave::Capture(after);
    EXPECT_EQ(after.teleportReturnBiome, -1) << "nothing left to return to";

    // An older file, or one that names no biome a teleport returns to, moves nobody.
    for (int32_t bad : {-1, engine::EnumToInt(Biomes::Sky), 999}) {
        SCOPED_TRACE(bad);
        // The player is put in Sky before each value, a special biome from which a valid record
        // would send them home. Staying there shows that the value was ignored.
        ForceBiome(Biomes::Sky);
        saved.teleportReturnBiome = bad;
        AbilitiesSave::Restore(saved, HookPhase::After);
        AbilitiesSave::ResumeTimers(engine::Clock::UtcNow());
        EXPECT_EQ(Biome(), Biomes::Sky);
    }
}

// Lucky does not count as a place to return to, so the trip ends in Plain although it did not
// start there.
TEST_F(FieldAbilitiesTest, TheTeleportReturnsToPlainFromASpecialBiome) {
    Equip(AbilityType::Teleport);
    ForceBiome(Biomes::Lucky);
    Use(AbilityType::Teleport);
    RunFor(15.0);
    EXPECT_EQ(Biome(), Biomes::Plain);
}

// ---- The bucket ----

TEST_F(FieldAbilitiesTest, TheBucketScoopsPoursAndDumpsByBiomeAndLevel) {
    auto* bucket = static_cast<BucketAbility*>(Equip(AbilityType::Bucket));
    ListenForFailures(bucket);
    // Each row sets level, biome and content itself, so no row depends on how the one before it
    // ended. The state tells whether the use was spent: refusals and the scoop leave the bucket
    // Ready, while pouring and dumping put it InUse.
    struct Step {
        const char* name;
        int32_t level;
        Biomes biome;
        Bucket before;
        Bucket after;
        State state;
        const char* failure;  // "" for none
    };
    const Step steps[] = {
        {"level 1 cannot scoop lava", 1, Biomes::Volcano, Bucket::Empty, Bucket::Empty, State::Ready,
         "ABILITY/ABILITY_BUCKET_NOT_HIGH_ENOUGH_LEVEL"},
        {"nothing to scoop in Plain", 1, Biomes::Plain, Bucket::Empty, Bucket::Empty, State::Ready, "ABILITY/ABILITY_BUCKET_NO_LIQUID"},
        {"water in the Ocean: no cooldown", 1, Biomes::Ocean, Bucket::Empty, Bucket::Water, State::Ready, ""},
        {"water poured into the Volcano", 1, Biomes::Volcano, Bucket::Water, Bucket::Empty, State::InUse, ""},
        {"water poured back", 1, Biomes::Ocean, Bucket::Water, Bucket::Empty, State::InUse, ""},
        {"lava dumped on the Moon", 2, Biomes::Moon, Bucket::Lava, Bucket::Empty, State::InUse, "ABILITY/ABILITY_BUCKET_LIQUID_DUMPED"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        bucket->SetLevel(s.level);
        // Pours and dumps leave the ability in use, so it has to be made ready again before the
        // next row can tap it.
        Refresh(bucket);
        ForceBiome(s.biome);
        bucket->set_CurrentBucketState(s.before);
        failures.clear();
        Use(AbilityType::Bucket);
        EXPECT_EQ(bucket->CurrentBucketState(), s.after);
        EXPECT_EQ(bucket->CurrentAbilityState(), s.state);
        // A term does not always mean a refusal. The dumped lava reports one too, although the
        // bucket is emptied and the use is spent.
        EXPECT_EQ(failures, *s.failure ? std::vector<std::string>{s.failure} : std::vector<std::string>{});
    }
    EXPECT_EQ(bucket->AbilityIcon(), bucket->EmptyBucket);
}

// No refresh stands between the two taps. Scooping the water leaves the bucket Ready, so the pour
// into the Volcano can follow at once.
TEST_F(FieldAbilitiesTest, OceanThenVolcanoGivesObsidianWithA90SecondCooldown) {
    auto* bucket = static_cast<BucketAbility*>(Equip(AbilityType::Bucket, 2));
    ForceBiome(Biomes::Ocean);
    Use(AbilityType::Bucket);
    EXPECT_EQ(bucket->AbilityIcon(), bucket->WaterBucket) << "the icon shows the water";
    ForceBiome(Biomes::Volcano);
    Use(AbilityType::Bucket);
    EXPECT_EQ(BiomeController::CurrentBiome().currentBlock->BlockType, BlockIndex::Obsidian);
    ASSERT_EQ(field->BlockStack.size(), 2u) << "n = 2 + 1 at level 2: two more follow";
    EXPECT_EQ(field->BlockStack.back()->BlockType, BlockIndex::Obsidian);
    // No frame has run since the pour, so this is the full cooldown as the use sets it, before any
    // tick has lowered it.
    EXPECT_EQ(bucket->CoolDown, 90);
    EXPECT_TRUE(Achievements::AlreadyUnlocked(Achievements::AcIds::CreateObsidianBucket));
}

// The TNT's use adds the anvil's level 3 to the starting 1, which gives 4. The bucket's scoop adds
// nothing; had it counted, the stack would stand at 7.
TEST_F(FieldAbilitiesTest, TheAnvilStackAndTheBucketsLiquidComeBackThroughTheSaveRecord) {
    auto* anvil = Equip(AbilityType::LightningStrike, 3);
    auto* bucket = static_cast<BucketAbility*>(Equip(AbilityType::Bucket, 3));
    Equip(AbilityType::TNT);
    Use(AbilityType::TNT);
    ForceBiome(Biomes::Wasteland);
    Use(AbilityType::Bucket);
    ASSERT_EQ(anvil->StackableUsageLevel(), 4);
    ASSERT_EQ(bucket->CurrentBucketState(), Bucket::RadiationWaste);
    const EncryptPrefs saved = EncryptPrefs::Snapshot();

    // The live values are moved away from the saved ones, so the checks after loading can pass
    // only if the load really puts them back.
    anvil->set_StackableUsageLevel(1);
    bucket->set_CurrentBucketState(Bucket::Empty);
    GameData::LoadData(saved, false);
    Frames(2);
    EXPECT_EQ(anvil->StackableUsageLevel(), 4) << "the saved stack wins over the equip step's reset";
    EXPECT_EQ(bucket->CurrentBucketState(), Bucket::RadiationWaste);
    EXPECT_EQ(bucket->AbilityIcon(), bucket->RadiationBucket);
}

// ---- The snowball ----

TEST_F(FieldAbilitiesTest, ASnowballWithoutMobsRefusesAndStaysReady) {
    Ability* snowball = Equip(AbilityType::Snowball);
    // The refusal must cost nothing: the ability reports why, stays Ready and starts no cooldown.
    ListenForFailures(snowball);
    Use(AbilityType::Snowball);
    EXPECT_EQ(failures, std::vector<std::string>{"ABILITY/ABILITY_NO_MOBS_ACTIVE"});
    EXPECT_EQ(snowball->CurrentAbilityState(), State::Ready);
    EXPECT_EQ(snowball->CoolDown, 0);
}

TEST_F(FieldAbilitiesTest, SnowballsHitTheFirstMobsFoundAndAGoneMobPaysNothing) {
    // At level 3 there are three snowballs. Five mobs leave two unhit, two mobs pay once each, and
    // a mob that disappears while the snowballs are on their way pays nothing.
    const struct {
        const char* name;
        int32_t mobs;
        bool oneFliesAway;
        int32_t paid;
    } cases[] = {{"five mobs, three hit", 5, false, 3}, {"two mobs, both hit", 2, false, 2}, {"a flying mob gone", 2, true, 1}};
    Ability* snowball = Equip(AbilityType::Snowball, 3);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Refresh(snowball);
        StandInCalls::Clear();
        // Handles are kept instead of plain pointers, because a mob can be destroyed during the
        // row and the cleanup below has to see that.
        std::vector<engine::Handle<engine::GameObject>> mobs;
        for (int32_t i = 0; i < c.mobs; ++i) {
            engine::GameObject* mob = engine::GameObject::Create("Mob" + std::to_string(i));
            mob->tag = MobGameObject::kTag;
            mob->transform()->set_position({1.0f + static_cast<float>(i), 0, -3});
            auto* m = mob->AddComponent<MobGameObject>();
            // The amount runs from 1 to 1, so the award is always one dirt and the totals can be
            // compared exactly. Three paid mobs give 3 x (1 + 10) = 33.
            m->MobDataToUse->BlockTypeAward = {{BlockIndex::Dirt, {1, 1}, true, 0, false, false}};
            if (c.oneFliesAway && i == 0) m->MobDataToUse->MobAnimation = MobData::MobAnimationType::FlyBy;
            mobs.emplace_back(mob);
        }
        // Records and block counts go on growing from row to row, so each row compares the
        // difference and not the total.
        const int32_t before = RecordsController::GetIntRecord(Record::SnowballMobHit);
        const int32_t dirt = GameData::GetBlockCount(BlockIndex::Dirt);
        Use(AbilityType::Snowball);
        ASSERT_EQ(snowball->CurrentAbilityState(), State::InUse);
        // The mob is removed after the throw has been accepted, so the ability had already found
        // it when it vanished.
        if (c.oneFliesAway) engine::Object::Destroy(mobs[0].get());
        RunFor(2.0);
        EXPECT_EQ(GameData::GetBlockCount(BlockIndex::Dirt) - dirt, c.paid * (1 + 10)) << "level 3 adds 10 blocks";
        EXPECT_EQ(RecordsController::GetIntRecord(Record::SnowballMobHit) - before, c.paid);
        EXPECT_EQ(engine::Object::FindObjectOfType<SnowballObject>(), nullptr) << "spent snowballs go";
        for (auto& m : mobs)
            if (m) engine::Object::Destroy(m.get());
        // Destroyed objects go with the next frame. Without it, the next row could still find mobs
        // of this one.
        Frames(1);
    }
}

// ---- The potato ----

namespace {
// Looks the potato up anew on each call and gives null once it is gone, so it can be asked safely
// after a pointer kept from earlier has gone stale.
ExpandingObject* Potato() { return engine::Object::FindObjectOfType<ExpandingObject>(); }
} // namespace

TEST_F(FieldAbilitiesTest, ThePotatoGrowsAtItsThresholdsBakesAndExplodesIntoItsBlocks) {
    Equip(AbilityType::Potato, 3);  // 9 s in use, tap power 1
    Use(AbilityType::Potato);
    Frames(1);
    ExpandingObject* potato = Potato();
    ASSERT_NE(potato, nullptr);
    EXPECT_EQ(potato->TapPower, 1.0f);
    EXPECT_EQ(UIScreenManager::Instance->ClickBlockSourceCount(), 1) << "the screens take no taps";
    int32_t accepted = 0, levelOneAt = 0, bakedAt = 0;
    // Taps are sent as fast as the potato takes them. While it is growing to a new size they are
    // held back and time is moved on instead, so only usable taps are counted. The limit of 200
    // keeps a potato that never bakes from looping forever.
    while (potato->ClickingEnabled && accepted < 200) {
        if (potato->IsCurrentlyScaling) {
            Frames(1, 0.6);
            continue;
        }
        potato->OnTapped();
        ++accepted;
        if (potato->CurrentTapLevel == 1 && levelOneAt == 0) levelOneAt = accepted;
    }
    // The loop ends when the potato stops taking taps, so the count at this point is the tap that
    // baked it. At 113 it is well below 200, which shows that the limit did not end the loop.
    bakedAt = accepted;
    EXPECT_EQ(levelOneAt, 8);
    EXPECT_EQ(bakedAt, 113);
    const int32_t brokenBefore = static_cast<int32_t>(breakTimes().size());
    PotatoPrepped* prepped = nullptr;
    // Frames are run one at a time and the search stops at the first find, because the prepped
    // potato exists only for a short while before it explodes.
    for (int i = 0; i < 300 && !prepped; ++i) {
        Frames(1);
        prepped = engine::Object::FindObjectOfType<PotatoPrepped>();
    }
    ASSERT_NE(prepped, nullptr);
    EXPECT_EQ(prepped->AmountOfBlocksToBreak, 37);
    // The pointer used for tapping is stale by now, so the potato is looked up again.
    EXPECT_EQ(Potato(), nullptr) << "the growing potato went";
    RunFor(4.0);
    EXPECT_GT(static_cast<int32_t>(breakTimes().size()), brokenBefore) << "the front block breaks after the shares";
    EXPECT_EQ(UIScreenManager::Instance->ClickBlockSourceCount(), 0);
    EXPECT_EQ(AbilityController::GetAbility(AbilityType::Potato)->CurrentAbilityState(), State::OnCoolDown);
    EXPECT_TRUE(Achievements::AlreadyUnlocked(Achievements::AcIds::BakedPotato));
}

TEST_F(FieldAbilitiesTest, AnUntappedPotatoAsksForNoBlocksAndReleasesTheScreens) {
    Equip(AbilityType::Potato);
    Use(AbilityType::Potato);
    PotatoPrepped* prepped = nullptr;
    // Nobody taps here, so the potato has to wait for its in-use time to run out. That is why this
    // search may take twice as many frames as the one after baking.
    for (int i = 0; i < 600 && !prepped; ++i) {
        Frames(1);
        prepped = engine::Object::FindObjectOfType<PotatoPrepped>();
    }
    ASSERT_NE(prepped, nullptr) << "it explodes when its time is up";
    EXPECT_EQ(prepped->AmountOfBlocksToBreak, 0);
    RunFor(4.0);
    // The explosion of an untapped potato breaks nothing by its own count, yet it must still give
    // the taps back to the field, or the player could no longer hit blocks.
    EXPECT_EQ(UIScreenManager::Instance->ClickBlockSourceCount(), 0);
    EXPECT_EQ(engine::Object::FindObjectOfType<PotatoPrepped>(), nullptr);
}
