// The field abilities in the window, used from the HUD's ability strip: a click on the TNT throws
// blocks whose explosions break the block in front; the drill rises and hits it while in use; the
// potato appears, grows with each click on it and explodes into broken blocks; the bucket's icon
// shows the water it scooped in the Ocean; the enchantment's aura and the teleport's sparkle light
// the block. Screenshots go to $TW_SCREENSHOT_DIR.
#include "WindowTest.h"
#include "abilities/Ability.h"
#include "abilities/AbilityController.h"
#include "abilities/BucketAbility.h"
#include "abilities/Drill.h"
#include "abilities/EnchantSpell.h"
#include "abilities/DrillObject.h"
#include "abilities/ExpandingObject.h"
#include "abilities/PotatoPrepped.h"
#include "abilities/TeleportEffect.h"
#include "abilities/ui/UIAbilityButton.h"
#include "abilities/ui/UIAbilityScreen.h"
#include "debug/AbilityCommands.h"
#include "engine/Camera.h"
#include "engine/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "fx/BlockGlow.h"
#include "fx/EffectArt.h"
#include "mining/BootedGame.h"
#include "mining/TapClickArea.h"
#include "state/GameDataInventory.h"
#include "state/StatController.h"

using State = Ability::AbilityState;

namespace {

class FieldAbilityWindowTest : public tw::test::WindowTest {
protected:
    void ClickSlot(int slot) {
        UIAbilityButton* b = UIAbilityScreen::Instance()->abilitybuttons[static_cast<size_t>(slot)].get();
        Click(engine::RectOf(b->gameObject())->WorldRect().center());
    }
    static int32_t BrokenSoFar() {
        int32_t n = 0;
        for (int32_t k : GameData::totalBlocksBroken) n += k;
        return n;
    }
};

TEST_F(FieldAbilityWindowTest, TNTDrillPotatoAndBucketWorkOnTheField) {
    ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Step(n); }));
    for (AbilityType t : {AbilityType::TNT, AbilityType::Drill, AbilityType::Potato}) {
        ASSERT_TRUE(AbilityCommands::Give(t, t == AbilityType::TNT ? 5 : 3));
        ASSERT_TRUE(AbilityCommands::Equip(t));
    }
    Step(2);

    // TNT: nine blocks fly in from the sides; each explosion breaks the block in front.
    int32_t broken = BrokenSoFar();
    ClickSlot(0);
    ASSERT_EQ(AbilityController::GetAbility(AbilityType::TNT)->CurrentAbilityState(), State::InUse);
    Seconds(0.45);
    Shot("field-tnt-thrown.png");
    Seconds(3.0);
    EXPECT_GE(BrokenSoFar() - broken, 9) << "nine explosions, nine breaks";

    // The drill rises under the block and hits it while in use.
    broken = BrokenSoFar();
    ClickSlot(1);
    auto* drill = AbilityController::GetAbility<Drill>(AbilityType::Drill);
    ASSERT_EQ(drill->CurrentAbilityState(), State::InUse);
    Seconds(2.0);
    ASSERT_TRUE(drill->drillInstance);
    EXPECT_EQ(drill->drillInstance->CurrentDrillState, DrillObject::DrillState::Running);
    EXPECT_GT(drill->drillInstance->hits, 10);
    Shot("field-drill.png");
    Wait(27.0);  // 25 s in use at level 3, then it sinks
    EXPECT_FALSE(drill->drillInstance) << "gone after its run";
    EXPECT_GT(BrokenSoFar(), broken);

    // The potato: each click on it counts; it grows past its thresholds and explodes at the end.
    ClickSlot(2);
    Step(5);
    ExpandingObject* potato = engine::Object::FindObjectOfType<ExpandingObject>();
    ASSERT_NE(potato, nullptr);
    const engine::Vector3 at = engine::CameraView::MainOrDefault().WorldToScreenPoint(potato->potatoNode->transform()->position());
    const engine::Vector3 small = potato->potatoNode->transform()->localScale;
    for (int i = 0; i < 30 && potato->CurrentTapLevel < 2; ++i) {
        Click({at.x, at.y});
        if (potato->IsCurrentlyScaling) Seconds(0.55);
    }
    EXPECT_GE(potato->CurrentTapLevel, 2) << "clicks on the potato reach it through the screens' blocker";
    EXPECT_GT(potato->potatoNode->transform()->localScale.x, small.x);
    Shot("field-potato-grown.png");
    broken = BrokenSoFar();
    PotatoPrepped* prepped = nullptr;
    for (int i = 0; i < 900 && !prepped; ++i) {
        Step(1);
        prepped = engine::Object::FindObjectOfType<PotatoPrepped>();
    }
    ASSERT_NE(prepped, nullptr);
    EXPECT_EQ(prepped->AmountOfBlocksToBreak, 4) << "tap level 2";
    Seconds(0.7);
    EXPECT_GT(BrokenSoFar(), broken);
    Shot("field-potato-exploded.png");
    Seconds(3.0);
    EXPECT_EQ(UIScreenManager::Instance->ClickBlockSourceCount(), 0) << "the screens take taps again";

    // The bucket in the TNT's slot, in the Ocean: its icon fills with water.
    ASSERT_TRUE(AbilityCommands::Give(AbilityType::Bucket, 1));
    AbilityController::EquipAbility(AbilityType::Bucket, AbilityType::TNT);
    BiomeController::SetBiome(Biomes::Ocean, false, true, false);
    Step(5);
    ClickSlot(0);
    Step(5);
    auto* bucket = AbilityController::GetAbility<BucketAbility>(AbilityType::Bucket);
    EXPECT_EQ(bucket->CurrentBucketState(), BucketAbility::BucketState::Water);
    EXPECT_EQ(UIAbilityScreen::Instance()->abilitybuttons[0]->abilityIcon->sprite, bucket->WaterBucket);
    Shot("field-bucket-water.png");
}

} // namespace

namespace {

// The spells' light over the block: the enchantment's aura glows until the block breaks, and the
// teleport arrives in sparkles.
TEST_F(FieldAbilityWindowTest, TheEnchantGlowsRoundTheBlockUntilItBreaksAndTheTeleportSparkles) {
    ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Step(n); }));
    for (AbilityType t : {AbilityType::EnchantSpell, AbilityType::Teleport}) {
        ASSERT_TRUE(AbilityCommands::Give(t, 3));
        ASSERT_TRUE(AbilityCommands::Equip(t));
    }
    Step(2);
    ClickSlot(0);
    Seconds(2.0);
    ASSERT_NE(engine::Object::FindObjectOfType<BlockGlow>(), nullptr);
    EXPECT_TRUE(EnchantSpell::IsCurrentlyEnchanted);
    Shot("field-enchant-aura.png");
    StatController::UpdatePlayerStat(Stat::ActiveDamage, Stat::ActiveDamage, 1e6f);
    const engine::Vector2 c = TapClickArea::BlockRect().center();
    ClickAt(static_cast<int>(c.x), static_cast<int>(c.y));
    StatController::RemoveStatModifier(Stat::ActiveDamage, Stat::ActiveDamage);
    EXPECT_FALSE(EnchantSpell::IsCurrentlyEnchanted);
    EXPECT_EQ(engine::Object::FindObjectOfType<BlockGlow>(), nullptr) << "gone with the block";

    ClickSlot(1);
    Seconds(0.15);
    auto* flash = engine::Object::FindObjectOfType<TeleportEffect>();
    ASSERT_NE(flash, nullptr);
    ASSERT_TRUE(flash->TeleportSparkleEffect && flash->TeleportSparkleEffect->activeInHierarchy());
    EXPECT_EQ(flash->TeleportSparkleEffect->GetComponent<engine::ParticleRenderer>()->sprite, EffectArt::kTwinkle);
    Shot("field-teleport-sparkle.png");
}

} // namespace
