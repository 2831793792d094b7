// The abilities on stats, cooldowns and coming blocks, in the booted game: the potions' modifiers
// live exactly for the in-use time, the Buffer raises the next ability's row, the Reload and the
// frost aura cut cooldowns, the enchantment lasts until the block changes, and the randomizer and
// the discovery swap in sturdy blocks drawn from the catalogue.
#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "abilities/BlockDiscoveryAbility.h"
#include "progression/UIBlockDiscoveryWidget.h"
#include "abilities/BlockRandomizerAbility.h"
#include "abilities/EnchantSpell.h"
#include "abilities/EnchantSpellInit.h"
#include "abilities/FieldAbilityTest.h"
#include "abilities/FrostEffect.h"
#include "abilities/Potion.h"
#include "abilities/PotionEmpty.h"
#include "abilities/ui/UIBlockDiscoveryPopup.h"
#include "engine/ScreenOverlay.h"
#include "mining/BlockBreakEffect.h"
#include "mining/BlockCatalog.h"
#include "mining/UIBlockRoullettePopup.h"
#include "pickaxes/PickaxeController.h"
#include "state/GameDataInventory.h"
#include "state/GameDataPicks.h"
#include "state/StatController.h"
#include "support/EffectWatch.h"
#include "ui/GUI_pointsHUD.h"
#include "ui/UIScreenManager.h"

using namespace tw::test;
using State = Ability::AbilityState;
using A = AbilityType;

namespace {

// Kept outside the fixture because the timer gets a plain function, which has no object to count
// in. A test that uses it sets it back to 0 itself.
int32_t ticks = 0;
void CountTick() { ++ticks; }

// Adds a view of the modifiers by stat and source, so a test can tell what one ability contributed
// apart from other sources on the same stat.
class StatAbilitiesTest : public FieldAbilityTest {
protected:
    // The value of the modifier the ability set on a stat; none when it has no modifier there.
    static std::optional<float> Modifier(Stat stat, A source) {
        // The value is copied out, so the result stays valid after the modifier is removed. An
        // empty result means that there is no modifier, which is different from one of 0.
        const float* v = StatController::StatModifiers[stat].Find(source);
        return v ? std::optional<float>(*v) : std::nullopt;
    }
    std::vector<std::string> failures;
    void Failed(const std::string& term) { failures.push_back(term); }
    void Listen(Ability* a) { a->OnAbilityActivateFail.Add(engine::Delegate<void(const std::string&)>(this, &StatAbilitiesTest::Failed)); }
};

} // namespace

// ---- Potions ----

TEST_F(StatAbilitiesTest, APotionsModifiersLastExactlyItsInUseTime) {
    // The last potion sets four modifiers at once, and all of them have to come and go together
    // like the single ones.
    const struct {
        A potion;
        std::vector<std::pair<Stat, float>> modifiers;  // at level 1
    } cases[] = {
        {A::CritChancePotion, {{Stat::CriticalChance, 5}}},
        {A::LuckPotion, {{Stat::Luck, 50}}},
        {A::PotionOfStrength, {{Stat::ActiveDamage, 5}}},
        {A::PPSBoostPotion, {{Stat::OverallPPSPercent, 5}}},
        {A::AllStatBoostPotion,
         {{Stat::Luck, 25}, {Stat::TempPPSBoostPercent, 3}, {Stat::ActiveDamage, 4}, {Stat::CriticalChance, 2}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(engine::EnumName(c.potion));
        Ability* potion = Equip(c.potion);
        Use(c.potion);
        ASSERT_EQ(potion->CurrentAbilityState(), State::InUse);
        for (auto [stat, value] : c.modifiers) EXPECT_EQ(Modifier(stat, c.potion), value) << engine::EnumName(stat);
        // The potions last 30 s. The checks at 29 s and at 31 s stand on either side of that end.
        RunFor(29.0, 1.0);
        EXPECT_EQ(potion->CurrentAbilityState(), State::InUse);
        for (auto [stat, value] : c.modifiers) EXPECT_TRUE(Modifier(stat, c.potion)) << "still in use";
        RunFor(2.0, 1.0);
        EXPECT_EQ(potion->CurrentAbilityState(), State::OnCoolDown);
        for (auto [stat, value] : c.modifiers) EXPECT_FALSE(Modifier(stat, c.potion)) << engine::EnumName(stat);
        EXPECT_EQ(engine::Object::FindObjectOfType<Potion>(), nullptr) << "the bottle was drunk and went";
        // The potion is taken out and the slots are emptied before the next row, or the five
        // potions would run out of slots.
        AbilityController::EquipAbility(A::None, c.potion);
        AbilityController::AbilitiesEquipped.fill(nullptr);
    }
}

TEST_F(StatAbilitiesTest, TheEmptyBottleIsThrownShrinksRingsOnceOnEachNewHitAndBreaksOnTheFloor) {
    Equip(A::LuckPotion);
    Use(A::LuckPotion);
    RunFor(1.5);  // the intro, the drink, then the empty bottle
    auto* bottle = engine::Object::FindObjectOfType<PotionEmpty>();
    ASSERT_NE(bottle, nullptr);
    EXPECT_TRUE(bottle->gameObject()->activeInHierarchy());
    const engine::Vector3 from = bottle->transform()->position();
    // The bottle has already been in flight for a moment, so it is compared with the corner by
    // distance and not by equality.
    EXPECT_LT((from - PotionEmpty::kThrowFrom).Magnitude(), 1.0f) << "thrown from the corner";
    const float startScale = bottle->transform()->localScale.x;
    // Gives the flight up to three seconds at 60 frames each, and stops at the frame in which the
    // bottle breaks.
    for (int i = 0; i < 60 * 3 && !bottle->hasBroken; ++i) Frames(1);
    EXPECT_TRUE(bottle->hasBroken) << "it came down on the floor";
    EXPECT_LT(bottle->transform()->localScale.x, startScale) << "it shrank in flight";

    // What it meets, as its trigger reports it.
    bottle->hasBroken = bottle->hasHit = false;
    // The broken bottle is made usable again by hand, so that the contacts below start from a
    // bottle that has met nothing.
    bottle->colliderName.clear();
    engine::GameObject* wall = engine::GameObject::Create("Wall");
    // The bottle knows the floor by the object's name, so this one carries the floor's own name;
    // any other name would count as an ordinary hit.
    engine::GameObject* floor = engine::GameObject::Create(QuadFloorScript::kObjectName);
    // The wall has to come before the floor: once the bottle is broken, further contacts are
    // ignored.
    bottle->OnTriggerEnter(wall);
    EXPECT_TRUE(bottle->hasHit);
    EXPECT_EQ(bottle->colliderName, "Wall");
    EXPECT_TRUE(bottle->AudioBreakThreshold) << "no second ring at once";
    const engine::Vector3 scale = bottle->transform()->localScale;
    Frames(2);
    EXPECT_FALSE(bottle->AudioBreakThreshold);
    EXPECT_EQ(bottle->transform()->localScale.x, scale.x) << "a hit stops the spin and the shrinking";
    bottle->OnTriggerEnter(floor);
    EXPECT_TRUE(bottle->hasBroken);
    bottle->OnTriggerEnter(wall);
    bottle->OnTriggerEnter(engine::GameObject::Create("Other"));
    // Neither the floor nor the two later contacts have replaced the name from the first hit.
    EXPECT_EQ(bottle->colliderName, "Wall") << "nothing once broken";
}

TEST_F(StatAbilitiesTest, APotionLeavingItsInUseTimeAnyOtherWayTakesItsModifierAlong) {
    Ability* potion = Equip(A::CritChancePotion);
    Use(A::CritChancePotion);
    ASSERT_TRUE(Modifier(Stat::CriticalChance, A::CritChancePotion));
    potion->set_CurrentAbilityState(State::Ready);  // as a new game's reset does
    // No frame has run since the state was set, so the modifier goes with the change of state
    // itself and does not wait for a timer.
    EXPECT_FALSE(Modifier(Stat::CriticalChance, A::CritChancePotion));
}

TEST_F(StatAbilitiesTest, TheStrengthPotionTurnsTheNumbersRedWhileInUse) {
    Equip(A::PotionOfStrength);
    Use(A::PotionOfStrength);
    EXPECT_EQ(GUI_pointsHUD::Instance->DefaultColor, engine::Color(1, 0.15f, 0.15f, 1));
    RunFor(32.0, 1.0);
    EXPECT_EQ(GUI_pointsHUD::Instance->DefaultColor, engine::Color::White());
}

// ---- Buffer and Reload ----

TEST_F(StatAbilitiesTest, ABufferRaisesTheNextAbilitysRowForItsInUseTime) {
    // The buff adds the Buffer's level to that of the next ability: 3 + 2 = 5, so the luck potion
    // reads its fifth row.
    Ability* buffer = Equip(A::Buffer, 3);
    Ability* luck = Equip(A::LuckPotion, 2);
    Listen(buffer);
    Use(A::Buffer);
    EXPECT_EQ(AbilityController::NextAbilityBuffedLevel, 3);
    // The Buffer's own cooldown is cleared, so the second tap is refused because a buff is still
    // waiting and not because the ability is cooling down.
    buffer->SetCoolDown(0);
    Frames(2, 1.0);
    Use(A::Buffer);
    EXPECT_EQ(failures, std::vector<std::string>{"ABILITY/ABILITY_BUFF_ALREADY_ACTIVATED"});
    Use(A::LuckPotion);
    EXPECT_EQ(AbilityController::NextAbilityBuffedLevel, 0) << "taken";
    EXPECT_EQ(luck->BuffedLevel, 3);
    EXPECT_EQ(Modifier(Stat::Luck, A::LuckPotion), 130.0f) << "row 5";
    RunFor(32.0, 1.0);
    EXPECT_EQ(luck->BuffedLevel, 0) << "cleared when its cooldown starts";
    EXPECT_FALSE(Modifier(Stat::Luck, A::LuckPotion));
}

TEST_F(StatAbilitiesTest, AReloadCutsTheLastAbilitysCooldownOrRefusesWithoutOne) {
    Ability* reload = Equip(A::Reload);
    Ability* tnt = Equip(A::TNT);
    Listen(reload);
    // No ability has been used yet, so there is no cooldown to cut. The refusal leaves the Reload
    // Ready for a later use.
    Use(A::Reload);
    EXPECT_EQ(failures, std::vector<std::string>{"ABILITY/ABILITY_RELOAD_NO_TARGET"});
    EXPECT_EQ(reload->CurrentAbilityState(), State::Ready);
    // The Reload takes off 40 s and stops at 0: 100 leaves 60, and 30 leaves 0 instead of a
    // negative time.
    const struct {
        int32_t left;
        State after;
        int32_t cooldown;
    } cases[] = {{30, State::Ready, 0}, {100, State::OnCoolDown, 60}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.left);
        // Both abilities were used in the row before, so both are made ready again. The TNT must
        // then be used before the Reload, which works on the last ability used.
        reload->SetCoolDown(0);
        tnt->SetCoolDown(0);
        Frames(2, 1.0);
        Use(A::TNT);
        Frames(1, 1.0);
        ASSERT_EQ(tnt->CurrentAbilityState(), State::OnCoolDown);
        tnt->CoolDown = c.left;
        Use(A::Reload);
        Frames(1);
        EXPECT_EQ(tnt->CoolDown, c.cooldown);
        if (c.after == State::Ready) {
            // The cooldown is already 0, but the change to Ready comes with a later tick, so a
            // one-second frame has to pass.
            Frames(1, 1.0);
            EXPECT_EQ(tnt->CurrentAbilityState(), State::Ready);
        }
        // Lets the explosion finish in this row, so that it does not fall into the next one.
        RunFor(10.0);  // the TNT's explosion
    }
}

// ---- Enchant ----

TEST_F(StatAbilitiesTest, AnEnchantedBlockYieldsMoreUntilTheNextBlockChange) {
    Equip(A::EnchantSpell, 2);
    // The kind is copied before the cast, because by the time the blocks are counted another block
    // stands in front.
    const BlockIndex front = BiomeController::CurrentBiome().currentBlock->BlockType;
    Use(A::EnchantSpell);
    Frames(2);
    EXPECT_TRUE(EnchantSpell::IsCurrentlyEnchanted);
    EXPECT_EQ(Modifier(Stat::BlockAdder, A::EnchantSpell), 5.0f);
    // A second cast before the break: both effects end at the next block change.
    Frames(2, 1.0);
    // The second cast has to come while the first still waits for its block, so the cooldown is
    // skipped instead of waited out.
    AbilityController::GetAbility(A::EnchantSpell)->SetCoolDown(0);
    Frames(1);
    Use(A::EnchantSpell);
    Frames(2);
    EXPECT_EQ(AbilityController::GetAbility(A::EnchantSpell)->Usages, 2);
    EXPECT_EQ(engine::Object::FindObjectsOfType<EnchantSpellInit>().size(), 2u);
    const int32_t before = GameData::GetBlockCount(front);
    field->BlockLevelHit(-1.0, false, "");
    // Two casts on the same block do not add up: the bonus stays at 5, so the break gives 6 blocks
    // and not 11.
    EXPECT_EQ(GameData::GetBlockCount(front) - before, 1 + 5) << "one break, five more";
    Frames(2);
    EXPECT_FALSE(EnchantSpell::IsCurrentlyEnchanted);
    EXPECT_FALSE(Modifier(Stat::BlockAdder, A::EnchantSpell));
    // Both effect objects go at the same block change, so no second enchantment is left over for
    // the next block.
    EXPECT_TRUE(engine::Object::FindObjectsOfType<EnchantSpellInit>().empty());
}

// ---- Frost aura ----

TEST_F(StatAbilitiesTest, TheFrostAuraBreaksAnyBlockWithOneTapAndCutsTheOtherCooldowns) {
    // The aura and the three abilities it is measured against need four slots.
    AbilityController::AddAbilitySlot(AbilityController::OriginSlot::SkillTree, true);
    Ability* frost = Equip(A::FrostAura);
    Ability* tnt = Equip(A::TNT);
    Ability* crit = Equip(A::CritChancePotion);
    Ability* drill = Equip(A::Drill);
    Use(A::TNT);
    Use(A::CritChancePotion);
    // The crit potion is in use for 30 s, so 35 s bring both it and the TNT into their cooldown.
    RunFor(35.0, 1.0);
    ASSERT_EQ(tnt->CurrentAbilityState(), State::OnCoolDown);
    ASSERT_EQ(crit->CurrentAbilityState(), State::OnCoolDown);
    // One cooldown is shorter than the 30 s cut and one is longer, so both the stop at 0 and the
    // plain subtraction are seen.
    tnt->CoolDown = 20;
    crit->CoolDown = 100;
    // Cooldowns go on falling by one with each tick of the ability timer while the aura starts up.
    // Counting the ticks separates that loss from the aura's own cut.
    ticks = 0;
    TimerController::SubscribeToTimer(AbilityController::timerName, engine::Action(&CountTick));
    auto* curtain = tw::test::EffectWatch::Begin();
    Use(A::FrostAura);
    Use(A::Drill);  // in use at the aura's start, cooling only later
    RunFor(0.5);
    EXPECT_EQ(curtain->rises, 1) << "the white flash";
    EXPECT_TRUE(tw::test::IsWhite(curtain->lastColour));
    EXPECT_FALSE(Modifier(Stat::ActiveDamage, A::FrostAura)) << "the boost starts a second in";
    // Together with the half second above this makes 1.2 s, just past the start of the boost.
    RunFor(0.7);
    EXPECT_EQ(Modifier(Stat::ActiveDamage, A::FrostAura), std::numeric_limits<float>::infinity());
    EXPECT_EQ(tnt->CoolDown, 0) << "20 s less 30";
    // With one tick since the cooldown was set to 100, for example, 100 - 30 - 1 = 69 must be
    // left.
    EXPECT_EQ(crit->CoolDown, 70 - ticks) << "30 s off, besides the ticks of the second before";
    EXPECT_EQ(drill->CoolDown, 300) << "in use at the aura's start: not shortened";
    EXPECT_EQ(GUI_pointsHUD::Instance->DefaultColor, engine::Color(0.35f, 0.65f, 1, 1));
    auto* layer = engine::Object::FindObjectOfType<FrostEffect>();
    ASSERT_NE(layer, nullptr);
    RunFor(1.5);
    ASSERT_TRUE(layer->material);
    EXPECT_GT(layer->material->strength(), 0.9f) << "the frost covers the screen";

    // One tap breaks a block of any strength.
    BiomeController::CurrentBiome().currentBlock->BlockCurrentHealth = 1e12;
    // The front block is given far more health than an ordinary tap could take, so the one extra
    // break has to come from the aura's infinite damage.
    const size_t breaks = breakTimes().size();
    GameData::touchPick();
    EXPECT_EQ(breakTimes().size(), breaks + 1);

    RunFor(10.0, 1.0);
    EXPECT_EQ(frost->CurrentAbilityState(), State::OnCoolDown);
    EXPECT_FALSE(Modifier(Stat::ActiveDamage, A::FrostAura));
    EXPECT_EQ(GUI_pointsHUD::Instance->DefaultColor, engine::Color::White());
}

// ---- Randomizer and discovery ----

TEST_F(StatAbilitiesTest, TheDrawPoolLeavesOutRunicAndSeasonalKindsAndTakesEachKindOnce) {
    // The weights are worked out first, because the pool is built from them.
    BlockLevelManager::CalculateAllBlockWeights();
    BlockRandomizerAbility::Pool pool;
    const int32_t total = BlockRandomizerAbility::BuildPool(pool);
    ASSERT_FALSE(pool.empty());
    int32_t sum = 0;
    for (const auto& [kind, block] : pool) {
        SCOPED_TRACE(engine::EnumName(kind));
        EXPECT_NE(kind, BlockIndex::Runic);
        const BlockData* data = BlockCatalog::GetBlockData(kind);
        // A kind without a catalogue record gives null here and is accepted; a known kind must not
        // be seasonal.
        EXPECT_FALSE(data && data->IsSeasonal);
        sum += block.BlockCurrentWeight;
    }
    // The draw is handed this total along with the pool. If the two did not agree, some kinds
    // would be drawn too often or too seldom.
    EXPECT_EQ(sum, total);
    // The draw is random, so many rounds are run to give a kind that should never come up a chance
    // to show itself.
    for (int i = 0; i < 200; ++i) {
        const BlockIndex drawn = BlockRandomizerAbility::Draw(pool, total);
        ASSERT_NE(pool.find(drawn), pool.end());
        ASSERT_GT(pool.find(drawn)->second.BlockCurrentWeight, 0) << "weight 0 is never drawn";
    }
}

TEST_F(StatAbilitiesTest, TheRandomizerShowsTheRouletteThenSwapsInASturdyBlock) {
    Equip(A::BlockRandomizer, 2);  // three of the kind
    Use(A::BlockRandomizer);
    auto* randomizer = AbilityController::GetAbility<BlockRandomizerAbility>(A::BlockRandomizer);
    auto* roulette = UIScreenManager::Instance->GetActiveScreenComponent<UIBlockRoullettePopup>();
    ASSERT_NE(roulette, nullptr) << "the roulette spins first";
    // The kind is already settled when the roulette opens. The spin only shows the result, and the
    // swap comes after it.
    EXPECT_EQ(roulette->finalBlock, randomizer->m_randomizedIndex);
    RunFor(8.0);
    EXPECT_EQ(UIScreenManager::Instance->GetActiveScreenComponent<UIBlockRoullettePopup>(), nullptr);
    const BlockRef& front = BiomeController::CurrentBiome().currentBlock;
    EXPECT_EQ(front->BlockType, randomizer->m_randomizedIndex);
    // The new block's health is tied to the best pickaxe: it stands six of that pickaxe's hits.
    EXPECT_EQ(front->BlockBaseHealth, 6 * PickaxeController::GetMaxDamage());
    // The first of the three blocks is in front, so at least two more must be waiting in the
    // stack.
    ASSERT_GE(field->BlockStack.size(), 2u);
    EXPECT_EQ(field->BlockStack.back()->BlockType, randomizer->m_randomizedIndex);
}

TEST_F(StatAbilitiesTest, TheDiscoveryOffersThreeDifferentKindsAndTheChoiceComesInFront) {
    Equip(A::BlockDiscovery);
    auto* discovery = AbilityController::GetAbility<BlockDiscoveryAbility>(A::BlockDiscovery);
    // The first round closes the popup without choosing and the second takes a block. Running both
    // on one ability also shows that an unused offer does not stand in the way of the next.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        discovery->SetCoolDown(0);
        Frames(2, 1.0);
        Use(A::BlockDiscovery);
        ASSERT_EQ(discovery->RandomChosenBlocks.size(), 3u);
        // A set keeps each kind once, so three entries mean that no kind was offered twice.
        EXPECT_EQ(std::set<BlockIndex>(discovery->RandomChosenBlocks.begin(), discovery->RandomChosenBlocks.end()).size(), 3u);
        auto* popup = UIScreenManager::Instance->GetActiveScreenComponent<UIBlockDiscoveryPopup>();
        ASSERT_NE(popup, nullptr);
        ASSERT_EQ(popup->m_widgets.size(), 3u);
        const BlockIndex front = BiomeController::CurrentBiome().currentBlock->BlockType;
        if (round == 0) {
            popup->CloseWithoutChoice();
            RunFor(1.0);
            EXPECT_EQ(BiomeController::CurrentBiome().currentBlock->BlockType, front) << "no choice, no change";
            EXPECT_EQ(discovery->CurrentAbilityState(), State::OnCoolDown) << "the use is spent";
            continue;
        }
        // The middle offer is taken, so that a popup which always hands over the first block would
        // be noticed. The widgets stand in the same order as the chosen kinds.
        const BlockIndex chosen = discovery->RandomChosenBlocks[1];
        popup->m_widgets[1]->OnSelectBlockDiscovery();
        RunFor(1.0);
        EXPECT_EQ(BiomeController::CurrentBiome().currentBlock->BlockType, chosen);
        EXPECT_EQ(BiomeController::CurrentBiome().currentBlock->BlockBaseHealth, 6 * PickaxeController::GetMaxDamage());
        EXPECT_EQ(UIScreenManager::Instance->GetActiveScreenComponent<UIBlockDiscoveryPopup>(), nullptr);
    }
}
