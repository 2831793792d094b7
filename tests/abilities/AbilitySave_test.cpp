// The abilities in the save record and across time away: the digest's text, what a load puts
// into the table and the slots (and when), the cooldowns' catch-up after a pause and after a
// load, damaged lists, and the whole round trip through the save files of the booted game.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "AbilityTest.h"
#include "abilities/AbilitySaveData.h"
#include "abilities/BucketAbility.h"
#include "abilities/SkillController.h"
#include "abilities/StatusEffectController.h"
#include "core/GameLogic.h"
#include "core/GameStateReset.h"
#include "core/SceneController.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/MainThreadQueue.h"
#include "mining/BootedGame.h"
#include "save/EncryptPrefs.h"

namespace {

using State = Ability::AbilityState;
using Bucket = BucketAbility::BucketState;
using Origin = AbilityController::OriginSlot;
using tw::test::AbilityTest;
using A = AbilityType;

// Adds the two halves of a load to the ability fixture: the values are handed over first, and they
// reach the table and the slots only when the main scene starts. Tests that look at the time in
// between call the halves themselves.
class AbilitySaveTest : public AbilityTest {
protected:
    // The main scene's start as its subscribers hear it.
    static void MainSceneStarts() { SceneController::OnMainSceneStart.Invoke(); }
    // A load whose values the main scene applies at once.
    static void Load(const std::vector<AbilityContainerStruct>& containers, const std::vector<A>& equipped,
                     const std::vector<int32_t>& cooldowns, const std::vector<AbilitySlotStruct>& slots = {},
                     A lastUsed = A::Drill, Bucket bucket = Bucket::Empty, int32_t anvil = 1) {
        // Only stores the values. It has to come before the start of the main scene, which is what
        // applies them.
        AbilityController::PrepDeserialize(containers, equipped, cooldowns, lastUsed, slots, bucket, anvil);
        MainSceneStarts();
    }
    // Gives one number per slot, with 0 for an empty one, so the result has the same length and
    // order as the saved cooldown list.
    static std::vector<int32_t> Cooldowns() {
        std::vector<int32_t> out;
        for (const Ability* a : AbilityController::AbilitiesEquipped) out.push_back(a ? a->CoolDown : 0);
        return out;
    }
    // The order is level, quantity, usages, type and new mark. A bare Owns(type) is therefore
    // level 1 with no cards and no uses.
    static AbilityContainerStruct Owns(A type, int32_t level = 1) { return {level, 0, 0, type, false}; }
};

TEST_F(AbilitySaveTest, TheDigestTextRunsTheValuesTogether) {
    struct Case {
        const char* name;
        std::vector<AbilityContainerStruct> containers;
        std::vector<AbilitySlotStruct> slots, artifactSlots;
        Bucket bucket;
        const char* text;
    };
    // Nothing separates the values. In the first row level 3, quantity 12, the type and 0 uses
    // give "312Drill0", the slot adds "TrueEnderShop" and the bucket "Empty". Booleans are written
    // with a capital letter and enums by name, so renaming an enum value changes the text.
    const Case cases[] = {
        {"one container, one slot, an empty bucket", {{3, 12, 0, A::Drill, true}}, {{true, Origin::EnderShop}}, {},
         Bucket::Empty, "312Drill0TrueEnderShopEmpty"},
        {"uses after the type, the new mark left out", {{3, 12, 40, A::Drill, false}}, {}, {}, Bucket::Lava, "312Drill40Lava"},
        {"every list in its order",
         {{1, 0, 2, A::TNT, false}, {-1, 5, 0, A::FrostAura, false}},
         {{true, Origin::SkillTree}},
         {{false, Origin::EnderShop}},
         Bucket::RadiationWaste,
         "10TNT2-15FrostAura0TrueSkillTreeFalseEnderShopRadiationWaste"},
        {"nothing but the bucket", {}, {}, {}, Bucket::Water, "Water"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The order of the arguments is not the order of the text: the artifact slots are passed
        // last but written before the bucket, as the third row shows with "FalseEnderShop" ahead
        // of "RadiationWaste".
        EXPECT_EQ(AbilityController::GenerateSerializedString(c.containers, c.slots, c.bucket, c.artifactSlots), c.text);
    }
}

TEST_F(AbilitySaveTest, ASaveWritesTheTableTheSlotsAndTheirCooldowns) {
    // Equipped before the Drill, so the slot order, TNT then Drill, differs from the table order,
    // where the Drill is at 0 and the TNT at 4. A mix-up of the two lists would show.
    Ability* tnt = Equipped(A::TNT, 2);
    Equipped(A::Drill);
    tnt->set_Quantity(7);
    tnt->Usages = 12;
    tnt->SetCoolDown(120);
    AbilityController::AddAbilitySlot(Origin::EnderShop, false);
    AbilityController::LastAbilityUsed = tnt;
    // The stack level of this one ability travels in a field of its own, AnvilStackCount, and not
    // in its container. The bucket's state is stored separately in the same way.
    Get(A::LightningStrike)->set_StackableUsageLevel(33);
    AbilityController::GetAbility<BucketAbility>(A::Bucket)->set_CurrentBucketState(Bucket::Lava);

    const EncryptPrefs r = EncryptPrefs::Snapshot();
    EXPECT_EQ(r.AbilitiesEquipped, (std::vector<A>{A::TNT, A::Drill, A::None, A::None, A::None}));
    EXPECT_EQ(r.AbilityCooldowns, (std::vector<int32_t>{120, 0, 0, 0, 0}));
    // An ASSERT, since entries 4 and 17 are read below. Entry 17 is the last of the table and
    // stands for an ability that is not owned, written with level 0.
    ASSERT_EQ(r.AbilityContainers->size(), 18u) << "every ability, owned or not, in table order";
    EXPECT_EQ((*r.AbilityContainers)[0].abilityType, A::Drill);
    const AbilityContainerStruct& saved = (*r.AbilityContainers)[4];
    EXPECT_EQ(saved.abilityType, A::TNT);
    EXPECT_EQ(saved.level, 2);
    EXPECT_EQ(saved.quantity, 7);
    EXPECT_EQ(saved.usages, 12);
    EXPECT_TRUE(saved.isNew);
    EXPECT_EQ((*r.AbilityContainers)[17].level, 0);
    ASSERT_EQ(r.AbilityAdditionalSlots->size(), 1u);
    EXPECT_TRUE((*r.AbilityAdditionalSlots)[0].IsUnlocked);
    EXPECT_EQ((*r.AbilityAdditionalSlots)[0].originSlot, Origin::EnderShop);
    EXPECT_EQ(r.LastAbilityUsed, A::TNT);
    EXPECT_EQ(r.AnvilStackCount, 33);
    EXPECT_EQ(r.BucketState, Bucket::Lava);

    // The field in the record is a type and cannot say "none", so a null pointer is written as
    // Drill. A load cannot tell that from a Drill that really was the last one used.
    AbilityController::LastAbilityUsed = nullptr;
    EXPECT_EQ(EncryptPrefs::Snapshot().LastAbilityUsed, A::Drill) << "the record's default while none was used";
}

TEST_F(AbilitySaveTest, ALoadPutsTheSavedAbilitiesIntoTheirSlots) {
    const std::vector<AbilityContainerStruct> owned = {
        Owns(A::Drill), Owns(A::TNT), Owns(A::Reload), Owns(A::Bucket), Owns(A::CritChancePotion), Owns(A::EnchantSpell)};
    struct Case {
        const char* name;
        std::vector<AbilityContainerStruct> containers;
        std::vector<A> equipped;
        std::vector<int32_t> cooldowns;
        // The sources of extra slots in the record. With an empty list only the first three places
        // are usable, whatever the equipped list names.
        std::vector<AbilitySlotStruct> sources;
        std::vector<A> slots;
        std::vector<int32_t> slotCooldowns;
    };
    // A saved cooldown belongs to an ability in its saved slot. An ability that moves loses it:
    // the TNT saved at index 1 with 50 goes to index 0 and gets neither its own 50 nor anything
    // left over there. The defaults for five Drills have fixed places instead, so when only the
    // TNT is owned it stays at index 2 with two empty slots before it.
    const Case cases[] = {
        {"as written", owned, {A::TNT, A::Drill, A::None, A::None, A::None}, {120, 0, 0, 0, 0}, {},
         {A::TNT, A::Drill, A::None, A::None, A::None}, {120, 0, 0, 0, 0}},
        {"five Drills of an old save: the old three where owned", owned, {A::Drill, A::Drill, A::Drill, A::Drill, A::Drill},
         {30, 0, 0, 0, 0}, {}, {A::CritChancePotion, A::EnchantSpell, A::TNT, A::None, A::None}, {0, 0, 0, 0, 0}},
        {"five Drills, only TNT of the three owned", {Owns(A::Drill), Owns(A::TNT)}, std::vector<A>(5, A::Drill),
         std::vector<int32_t>(5, 0), {}, {A::None, A::None, A::TNT, A::None, A::None}, {0, 0, 0, 0, 0}},
        {"an empty slot first: TNT moves up without its cooldown", owned, {A::None, A::TNT, A::None, A::None, A::None},
         {0, 50, 0, 0, 0}, {}, {A::TNT, A::None, A::None, A::None, A::None}, {0, 0, 0, 0, 0}},
        {"a fourth slot whose source was lost", owned, {A::Drill, A::TNT, A::Reload, A::Bucket, A::None},
         {0, 0, 0, 10, 0}, {}, {A::Drill, A::TNT, A::Reload, A::None, A::None}, {0, 0, 0, 0, 0}},
        {"the fourth slot with its source", owned, {A::Drill, A::TNT, A::Reload, A::Bucket, A::None}, {0, 0, 0, 10, 0},
         {{true, Origin::EnderShop}}, {A::Drill, A::TNT, A::Reload, A::Bucket, A::None}, {0, 0, 0, 10, 0}},
        {"one ability twice: no slots, and no defaults after a None", owned, {A::TNT, A::None, A::TNT, A::None, A::None},
         {5, 0, 5, 0, 0}, {}, std::vector<A>(5, A::None), {0, 0, 0, 0, 0}},
        {"a type without an ability", owned, {A::PickaxeSharpener, A::TNT, A::None, A::None, A::None}, {9, 0, 0, 0, 0}, {},
         {A::TNT, A::None, A::None, A::None, A::None}, {0, 0, 0, 0, 0}},
        {"a short record counts as empty slots", owned, {A::Drill}, {40}, {}, {A::Drill, A::None, A::None, A::None, A::None},
         {40, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every row starts from locked abilities and empty slots. The cooldowns are cleared in a
        // separate pass over the whole table, so that the 120 the first row leaves on the TNT
        // cannot show up in a later row.
        AbilityController::ResetAll();
        for (const auto& a : AbilityController::AbilityCollection()) a->SetCoolDown(0);
        Load(c.containers, c.equipped, c.cooldowns, c.sources);
        EXPECT_EQ(Slots(), c.slots);
        EXPECT_EQ(Cooldowns(), c.slotCooldowns);
        for (const Ability* a : AbilityController::AbilitiesEquipped) {
            if (!a) continue;
            // The state is not part of the record. It has to follow from the restored number,
            // without a tick in between.
            EXPECT_EQ(a->CurrentAbilityState(), a->CoolDown > 0 ? State::OnCoolDown : State::Ready);
        }
    }
}

TEST_F(AbilitySaveTest, ALoadRestoresLevelsCardsUsesAndMarks) {
    // Set up before the load and left out of the containers, to show that a load changes the
    // abilities it names and does not clear the table first.
    Owned(A::Teleport, 3);
    const std::vector<AbilityContainerStruct> containers = {
        {4, 9, 31, A::Drill, true},
        {20, 3, 0, A::Buffer, false},   // above MaxLevel: the level stays, the cards unlock it
        {-2, 0, -5, A::Snowball, false},  // damaged: ignored, uses 0
        {2, 1, 1, A::MobDiscovery, false},  // no such ability: skipped
    };
    Load(containers, {A::Drill}, {0}, {}, A::Teleport, Bucket::Water, 12);
    const Ability* drill = Get(A::Drill);
    EXPECT_EQ(drill->RawLevel, 4);
    EXPECT_EQ(drill->Quantity(), 9);
    EXPECT_EQ(drill->Usages, 31);
    EXPECT_TRUE(drill->IsNew);
    // Not in the container but worked out from the restored level, so a load that wrote RawLevel
    // alone would leave the cost of the old level here.
    EXPECT_EQ(drill->NextLevelQuantityCost, 20);
    // The saved 20 is refused, so the level is still 0 when the 3 cards arrive. Having cards
    // unlocks the ability, and an unlocked one starts at level 1.
    EXPECT_EQ(Get(A::Buffer)->RawLevel, 1);
    EXPECT_TRUE(Get(A::Buffer)->IsUnlocked());
    EXPECT_EQ(Get(A::Snowball)->RawLevel, 0);
    EXPECT_EQ(Get(A::Snowball)->Usages, 0);
    EXPECT_TRUE(engine::Debug::Contains("Saved level -2 of Snowball ignored"));
    EXPECT_EQ(Get(A::Teleport)->RawLevel, 3) << "an ability the record does not name keeps its level";
    EXPECT_EQ(AbilityController::LastAbilityUsed, Get(A::Teleport));
    const auto* bucket = AbilityController::GetAbility<BucketAbility>(A::Bucket);
    EXPECT_EQ(bucket->CurrentBucketState(), Bucket::Water);
    // The icon follows from the restored bucket state, while the default icon keeps the plain
    // picture. A load that set the state without refreshing the icon would fail here.
    EXPECT_EQ(bucket->AbilityIcon(), "Textures/Abilities/icons/Bucket-water");
    EXPECT_EQ(bucket->DefaultAbilityIcon, "Textures/Abilities/icons/Bucket");
    // The last argument of the load, the anvil count, ends up as the stack level of the
    // LightningStrike.
    EXPECT_EQ(Get(A::LightningStrike)->StackableUsageLevel(), 12);
}

TEST_F(AbilitySaveTest, ALoadWaitsForTheMainSceneAndIsAppliedOnce) {
    // The loading scene keeps the values; a save meanwhile writes them, not the fresh table.
    AbilityController::PrepDeserialize({Owns(A::TNT, 5)}, {A::TNT}, {77}, A::TNT, {{true, Origin::SkillTree}},
                                       Bucket::Lava, 4);
    EXPECT_EQ(Get(A::TNT)->RawLevel, 0);
    // A snapshot between the two halves of the load has to come from the waiting values. Taken
    // from the live table it would write level 0 and empty slots over the player's progress.
    const EncryptPrefs early = EncryptPrefs::Snapshot();
    // One ability was handed over and five places come out: the short lists are filled up with
    // None and 0 to the number of slots.
    EXPECT_EQ(early.AbilitiesEquipped, (std::vector<A>{A::TNT, A::None, A::None, A::None, A::None}));
    EXPECT_EQ(early.AbilityCooldowns, (std::vector<int32_t>{77, 0, 0, 0, 0}));
    // The single waiting container, not the 18 of the live table, which shows where the snapshot
    // took its values from.
    ASSERT_EQ(early.AbilityContainers->size(), 1u);
    EXPECT_EQ((*early.AbilityContainers)[0].level, 5);
    EXPECT_EQ(early.BucketState, Bucket::Lava);
    EXPECT_EQ(early.AnvilStackCount, 4);
    EXPECT_EQ(early.AbilityAdditionalSlots->size(), 1u);
    EXPECT_FALSE(AbilityController::HasInit());

    MainSceneStarts();
    EXPECT_TRUE(AbilityController::HasInit());
    EXPECT_EQ(Get(A::TNT)->RawLevel, 5);
    EXPECT_EQ(Slots()[0], A::TNT);
    // Three slots of a fresh game and the one from the restored SkillTree source.
    EXPECT_EQ(AbilityController::CurrentAbilitySlotsUnlocked, 4);

    // What the player earns afterwards is not undone by a later start of the main scene.
    Get(A::TNT)->SetLevel(6);
    Equipped(A::Drill);
    // The waiting values were used up by the first start. Applied again they would put the TNT
    // back to level 5 and take the Drill out of slot 1.
    MainSceneStarts();
    EXPECT_EQ(Get(A::TNT)->RawLevel, 6);
    EXPECT_EQ(Slots()[1], A::Drill);
    EXPECT_EQ(EncryptPrefs::Snapshot().AbilityContainers->size(), 18u) << "the live table again";
}

TEST_F(AbilitySaveTest, TheTimeSinceTheSaveComesOffEveryFilledSlot) {
    const engine::DateTime saved = engine::Clock::UtcNow();
    // The three cooldowns cover the outcomes of 300 seconds away: 600 has time left, 150 runs out,
    // and 0 was ready before.
    AbilityController::PrepDeserialize({Owns(A::TNT), Owns(A::Drill), Owns(A::Reload)}, {A::TNT, A::Drill, A::Reload},
                                       {600, 150, 0}, A::Drill, {}, Bucket::Empty, 1);
    engine::Clock::Advance(300.0);
    // The start of play asks before the restore: the catch-up waits for it.
    AbilityController::UpdateCoolDownTimers(saved);
    // The slots are still empty, so there is nothing to shorten yet. The call is remembered and
    // carried out with the restore; dropping it would bring the TNT back with its full 600.
    EXPECT_EQ(Cooldowns(), (std::vector<int32_t>(5, 0)));
    MainSceneStarts();
    // 600 - 300 leaves 300, and 150 - 300 stops at 0 instead of going negative. The abilities that
    // reach 0 are Ready at once.
    EXPECT_EQ(Cooldowns(), (std::vector<int32_t>{300, 0, 0, 0, 0}));
    EXPECT_EQ(Get(A::TNT)->CurrentAbilityState(), State::OnCoolDown);
    EXPECT_EQ(Get(A::Drill)->CurrentAbilityState(), State::Ready);
    EXPECT_EQ(Get(A::Reload)->CurrentAbilityState(), State::Ready);

    // Once restored the catch-up is at once; a clock behind the save changes nothing.
    AbilityController::UpdateCoolDownTimers(engine::Clock::UtcNow() - engine::TimeSpan::FromSeconds(100));
    // 300 - 100. The time is given as the moment of the save, and the seconds since then are
    // subtracted.
    EXPECT_EQ(Get(A::TNT)->CoolDown, 200);
    // A moment one hour ahead gives a negative time away. It is ignored, since subtracting it
    // would lengthen the cooldown to 3800.
    AbilityController::UpdateCoolDownTimers(engine::Clock::UtcNow() + engine::TimeSpan::FromSeconds(3600));
    EXPECT_EQ(Get(A::TNT)->CoolDown, 200);
}

TEST_F(AbilitySaveTest, ACooldownRunsOnWhileTheGameIsInTheBackground) {
    Ability* reload = Equipped(A::Reload);
    Ability* drill = Equipped(A::Drill);
    Ability* tnt = Equipped(A::TNT);
    const engine::DateTime paused = engine::Clock::UtcNow();
    // Without an earlier SetupResumeCooldowns there are no stored values to count down from, so a
    // resume has to do nothing.
    AbilityController::UpdateCooldownsFromResume(paused);  // no pause in this run yet: nothing
    reload->SetCoolDown(100);
    tnt->SetCoolDown(500);
    ASSERT_TRUE(drill->ActivateAbility());
    // The three ticks bring the Reload from 100 to 97 and use up part of the Drill's running time,
    // so the values stored at the pause differ from the ones set above.
    Ticks(3);
    const float inUse = drill->Duration;
    const int32_t tntCooldown = tnt->CoolDown;

    AbilityController::SetupResumeCooldowns();
    // One entry per slot, with 0 for the empty ones. The Drill is in use and still has an entry,
    // 300, so an entry above 0 does not mean that the ability is cooling down.
    EXPECT_EQ(AbilityController::AbilityResumeCooldowns, (std::vector<int32_t>{97, 300, tntCooldown, 0, 0}));
    engine::Clock::SetUtcNow(engine::Clock::UtcNow() + engine::TimeSpan::FromSeconds(120));
    // The clock has moved on by 120 seconds, so the argument is the moment of the pause. The
    // resume subtracts that time from the values stored then.
    AbilityController::UpdateCooldownsFromResume(engine::Clock::UtcNow() - engine::TimeSpan::FromSeconds(120));
    // 97 - 120 ends at 0, and the ability becomes Ready within the call, with no tick needed.
    EXPECT_EQ(reload->CurrentAbilityState(), State::Ready) << "100 s, 120 s away";
    EXPECT_EQ(tnt->CoolDown, tntCooldown - 120);
    EXPECT_EQ(drill->CurrentAbilityState(), State::InUse) << "an in-use time stands still";
    EXPECT_FLOAT_EQ(drill->Duration, inUse);

    // A clock set back before the pause changes nothing.
    AbilityController::UpdateCooldownsFromResume(engine::Clock::UtcNow() + engine::TimeSpan::FromSeconds(60));
    // The pause now lies 60 seconds ahead of the clock. The TNT keeps the value from the resume
    // before and does not fall back to the one stored at the pause.
    EXPECT_EQ(tnt->CoolDown, tntCooldown - 120);
}

TEST_F(AbilitySaveTest, DamagedSlotListsKeepTheirPlaces) {
    std::string error;
    // The XML form names the abilities; a name that is no ability reads as an empty slot.
    const std::string xml =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Prefs xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
        "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"><AbilitiesEquipped><AbilityType>TNT</AbilityType>"
        "<AbilityType>Catapult</AbilityType><AbilityType>Drill</AbilityType></AbilitiesEquipped>"
        "<BucketState>Honey</BucketState><SaveVersion>5.4</SaveVersion></Prefs>";
    // An unknown name becomes None in its own place and is not dropped. Dropped, it would move the
    // Drill from index 2 to 1 and pair it with another slot's cooldown. An unknown bucket state
    // reads as Empty, and neither makes the whole record fail.
    auto fromXml = EncryptPrefs::FromXml(xml, &error);
    ASSERT_TRUE(fromXml) << error;
    EXPECT_EQ(fromXml->AbilitiesEquipped, (std::vector<A>{A::TNT, A::None, A::Drill}));
    EXPECT_EQ(fromXml->BucketState, Bucket::Empty);
    // The JSON form numbers them.
    std::vector<std::string> notes;
    // Here 1 is the TNT and 0 the Drill, so these numbers are part of the save format and
    // reordering the enum would change what a save means. Both 99 and 7 lie outside their enums.
    auto fromJson = EncryptPrefs::FromJson(R"({"AbilitiesEquipped":[1,99,0],"BucketState":7})", &error, &notes);
    ASSERT_TRUE(fromJson) << error;
    EXPECT_EQ(fromJson->AbilitiesEquipped, (std::vector<A>{A::TNT, A::None, A::Drill}));
    EXPECT_EQ(fromJson->BucketState, Bucket::Empty);
    ASSERT_EQ(notes.size(), 2u);
    // rfind with position 0 tests only the beginning, so the note may go on after the quoted part.
    // It names the field and the index, which is how a damaged entry is found.
    EXPECT_EQ(notes[0].rfind("EncryptPrefs.AbilitiesEquipped[1]: unknown AbilityType 99 read as None", 0), 0u) << notes[0];
    EXPECT_EQ(notes[1].rfind("EncryptPrefs.BucketState: unknown BucketState 7", 0), 0u) << notes[1];

    // Loaded, the TNT keeps slot 0 and the Drill fills the first empty one.
    Load({Owns(A::TNT), Owns(A::Drill)}, *fromJson->AbilitiesEquipped, {10, 20, 30});
    // The 10 stays with the TNT, which keeps its slot. The Drill moves from index 2 to 1 and loses
    // its 30, and the 20 saved beside the unknown ability is not handed to it.
    EXPECT_EQ(Slots(), (std::vector<A>{A::TNT, A::Drill, A::None, A::None, A::None}));
    EXPECT_EQ(Cooldowns(), (std::vector<int32_t>{10, 0, 0, 0, 0}));
}

// The whole road through the save files of the booted game: play, quit, start again.
class AbilityRoundTripTest : public tw::test::EngineTest {
protected:
    bool Boot() {
        // The helper needs frames to pass while the scenes load, and stepping frames belongs to
        // the fixture, so it is passed in as a callback.
        return tw::test::BootToMainScene([this](int n) { Frames(n); });
    }
    void Restart() {
        // Keeps the data folder, so the second boot reads the files the first session wrote.
        // Pointers to abilities taken before the restart must not be used after it.
        tw::test::RestartOnSameFolder(dataDir);
    }
};

TEST_F(AbilityRoundTripTest, EverythingAboutTheAbilitiesSurvivesARestart) {
    ASSERT_TRUE(Boot());
    // The skill tree's slot is the bought skill's: every full skill refresh (the artifacts' after
    // a load among them) sets it from the skill.
    SkillController::ForceSkillUpgrade(SkillType::AddAbilitySlot, 1);
    SkillController::HandleSingleUnlock(SkillType::AddAbilitySlot);
    ASSERT_TRUE(AbilityController::IsSpecialSlotUnlocked(Origin::SkillTree));
    // The second extra source. Together with the skill's it opens all five slots, which the five
    // abilities below need.
    AbilityController::AddAbilitySlot(Origin::EnderShop, true);
    const A types[] = {A::TNT, A::Drill, A::LightningStrike, A::Bucket, A::Potato};
    const int32_t cooldowns[] = {140, 0, 500, 60, 0};
    for (size_t i = 0; i < 5; ++i) {
        // The levels run from 2 to 6, one different for each slot, so abilities or containers that
        // were swapped by the save would show. Each step is asserted, since a failed one would
        // shift the slots of the rest.
        ASSERT_TRUE(AbilityCommands::Give(types[i], static_cast<int32_t>(i) + 2));
        ASSERT_TRUE(AbilityCommands::Equip(types[i]));
        AbilityController::GetAbility(types[i])->SetCoolDown(cooldowns[i]);
    }
    Ability* frost = AbilityController::GetAbility(A::FrostAura);
    // Covers an ability that is owned but in no slot. Its new mark is cleared while the TNT's is
    // left set, so the restart is checked for both values.
    frost->set_Quantity(3);  // unlocked by its cards, not equipped
    frost->IsNew = false;
    frost->Usages = 9;
    AbilityController::GetAbility(A::TNT)->Usages = 4;
    AbilityController::LastAbilityUsed = AbilityController::GetAbility(A::Bucket);
    AbilityController::GetAbility(A::LightningStrike)->set_StackableUsageLevel(250);
    AbilityController::GetAbility<BucketAbility>(A::Bucket)->set_CurrentBucketState(Bucket::RadiationWaste);

    Restart();
    ASSERT_TRUE(Boot());
    std::vector<A> slots;
    for (const Ability* a : AbilityController::AbilitiesEquipped) slots.push_back(a ? a->CurrentAbility : A::None);
    // Compares the order as well as the contents: the abilities must come back in the slots they
    // were equipped in.
    EXPECT_EQ(slots, std::vector<A>(std::begin(types), std::end(types)));
    EXPECT_EQ(AbilityController::CurrentAbilitySlotsUnlocked, 5);
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(engine::EnumName(types[i]));
        const Ability* a = AbilityController::AbilitiesEquipped[i];
        EXPECT_EQ(a->RawLevel, static_cast<int32_t>(i) + 2);
        // The boot's own seconds tick on from the saved cooldown.
        EXPECT_LE(a->CoolDown, cooldowns[i]);
        // Up to five seconds may pass during the boot, so 140 may come back as 135 to 140. A
        // cooldown saved as 0 has to be exactly 0, since both bounds meet there.
        EXPECT_GE(a->CoolDown, cooldowns[i] > 0 ? cooldowns[i] - 5 : 0);
    }
    frost = AbilityController::GetAbility(A::FrostAura);  // the new process's table
    EXPECT_EQ(frost->Quantity(), 3);
    EXPECT_EQ(frost->RawLevel, 1);
    EXPECT_FALSE(frost->IsNew);
    EXPECT_EQ(frost->Usages, 9);
    EXPECT_TRUE(AbilityController::GetAbility(A::TNT)->IsNew);
    EXPECT_EQ(AbilityController::GetAbility(A::TNT)->Usages, 4);
    EXPECT_EQ(AbilityController::LastAbilityUsed, AbilityController::GetAbility(A::Bucket));
    EXPECT_EQ(AbilityController::GetAbility(A::LightningStrike)->StackableUsageLevel(), 250);
    EXPECT_EQ(AbilityController::GetAbility<BucketAbility>(A::Bucket)->CurrentBucketState(), Bucket::RadiationWaste);
}

// An unlimited buff (the subscriber's boost, a permanent one) is saved as such and runs unlimited
// after the restart; the save writes no default in its place.
TEST_F(AbilityRoundTripTest, AnUnlimitedBuffStaysUnlimitedAcrossARestart) {
    ASSERT_TRUE(Boot());
    // While the game runs, an unlimited buff is one whose remaining time is infinity. Counting
    // down leaves infinity unchanged, so it needs no separate flag.
    constexpr float unlimited = std::numeric_limits<float>::infinity();
    StatusEffectController::SetStatusEffect(StatusSource::ForkPickaxe, unlimited, false);
    // A timed buff goes along with the unlimited one, to show that the special handling does not
    // touch ordinary durations.
    StatusEffectController::SetStatusEffect(StatusSource::BossPPSBoost, 600, false);
    const EncryptPrefs saved = EncryptPrefs::Snapshot();
    // The snapshot must already hold a finite number in place of infinity. The message is logged
    // when a value that is not finite reaches the record, so its absence is checked here and again
    // after the restart.
    EXPECT_FALSE(engine::Debug::Contains("is not finite"));
    ASSERT_TRUE(saved.ToXml());

    Restart();
    ASSERT_TRUE(Boot());
    EXPECT_FALSE(engine::Debug::Contains("is not finite"));
    EXPECT_EQ(StatusEffectController::RemainingSeconds(StatusSource::ForkPickaxe), unlimited);
    EXPECT_TRUE(StatusEffectController::IsStatusEffectActive(StatusSource::ForkPickaxe));
    // RemainingSeconds returns an optional. A buff lost in the restart becomes 0 here and fails
    // the lower bound of 590, which otherwise allows ten seconds for the boot.
    const float timed = StatusEffectController::RemainingSeconds(StatusSource::BossPPSBoost).value_or(0);
    EXPECT_LE(timed, 600.0f);
    EXPECT_GE(timed, 590.0f);
}

// What a save of an unlimited buff stores reads as unlimited, in this build and as a very long
// buff in one that knows no sentinel; a finite duration passes both ways unchanged.
TEST(StatusEffectSavedForm, UnlimitedTravelsAsTheLargestFloat) {
    constexpr float unlimited = std::numeric_limits<float>::infinity();
    const std::vector<StatusEffectData> live = {{StatusSource::ForkPickaxe, unlimited, 100},
                                                {StatusSource::BossPPSBoost, 42, 100}};
    // Works on a copy: the live list keeps infinity, and only the stored one carries the largest
    // float. The finite 42 passes through as it is.
    const std::vector<StatusEffectData> stored = StatusEffectsForSaving(live);
    EXPECT_EQ(stored[0].durationRemaining, std::numeric_limits<float>::max());
    EXPECT_EQ(stored[1].durationRemaining, 42.0f);
    const std::vector<StatusEffectData> back = StatusEffectsFromSave(stored);
    // The largest float is turned back into infinity on reading. Left as it was, it would fail
    // this exact comparison, however long it would run.
    EXPECT_EQ(back[0].durationRemaining, unlimited);
    EXPECT_EQ(back[1].durationRemaining, 42.0f);
}

} // namespace
