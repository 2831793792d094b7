// The stat and block abilities in the window, used from the HUD's ability strip: the strength
// potion turns the floating numbers red; the frost aura covers the screen with frost and breaks a
// strong block with one click; the randomizer spins the roulette and then shows the drawn block;
// the discovery offers three blocks and a click on one puts it in front. Screenshots go to
// $TW_SCREENSHOT_DIR.
#include "WindowTest.h"
#include "abilities/PotionEmpty.h"
#include "abilities/Ability.h"
#include "abilities/AbilityController.h"
#include "abilities/BlockDiscoveryAbility.h"
#include "abilities/BlockRandomizerAbility.h"
#include "abilities/FrostEffect.h"
#include "abilities/ui/UIAbilityButton.h"
#include "abilities/ui/UIAbilityScreen.h"
#include "abilities/ui/UIBlockDiscoveryPopup.h"
#include "debug/AbilityCommands.h"
#include "engine/ScreenOverlay.h"
#include "engine/ui/RectTransform.h"
#include "mining/BootedGame.h"
#include "mining/TapClickArea.h"
#include "mining/UIBlockRoullettePopup.h"
#include "progression/UIBlockDiscoveryWidget.h"
#include "state/GameDataInventory.h"
#include "ui/GUI_pointsHUD.h"
#include "ui/UIScreenManager.h"

using State = Ability::AbilityState;
using A = AbilityType;

namespace {

class StatAbilityWindowTest : public tw::test::WindowTest {
protected:
    void ClickSlot(int slot) {
        UIAbilityButton* b = UIAbilityScreen::Instance()->abilitybuttons[static_cast<size_t>(slot)].get();
        Click(engine::RectOf(b->gameObject())->WorldRect().center());
    }
    void ClickBlock() {
        const engine::Rect r = TapClickArea::BlockRect();
        ClickAt(static_cast<int>(r.center().x), static_cast<int>(r.center().y), 6);  // past the tap speed limit
    }
    static int32_t Broken() {
        int32_t n = 0;
        for (int32_t k : GameData::totalBlocksBroken) n += k;
        return n;
    }
};

TEST_F(StatAbilityWindowTest, PotionFrostRandomizerAndDiscoveryFromTheStrip) {
    ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Step(n); }));
    for (A t : {A::PotionOfStrength, A::FrostAura, A::BlockRandomizer}) {
        ASSERT_TRUE(AbilityCommands::Give(t, 1));
        ASSERT_TRUE(AbilityCommands::Equip(t));
    }
    Step(2);

    // The strength potion: the numbers of the clicks float red.
    ClickSlot(0);
    ASSERT_EQ(AbilityController::GetAbility(A::PotionOfStrength)->CurrentAbilityState(), State::InUse);
    for (int i = 0; i < 4; ++i) ClickBlock();
    EXPECT_EQ(GUI_pointsHUD::Instance->DefaultColor, engine::Color(1, 0.15f, 0.15f, 1));
    Shot("stat-strength-red.png");
    // Drunk, the empty bottle is thrown off the field.
    for (int i = 0; i < 120 && !engine::Object::FindObjectOfType<PotionEmpty>(); ++i) Step(1);
    Step(12);
    Shot("stat-bottle-thrown.png");
    Wait(31.0);
    EXPECT_EQ(GUI_pointsHUD::Instance->DefaultColor, engine::Color::White());

    // The frost aura: frost over the screen, and one click breaks a strong block.
    ClickSlot(1);
    Seconds(2.0);
    auto* frost = engine::Object::FindObjectOfType<FrostEffect>();
    ASSERT_NE(frost, nullptr);
    EXPECT_GT(frost->material->strength(), 0.9f);
    BiomeController::CurrentBiome().currentBlock->BlockCurrentHealth = 1e12;
    const int32_t before = Broken();
    ClickBlock();
    EXPECT_GT(Broken(), before) << "one click";
    Shot("stat-frost.png");
    Wait(12.0);

    // The randomizer: the roulette, then the drawn block in front.
    ClickSlot(2);
    Seconds(1.5);
    ASSERT_NE(UIScreenManager::Instance->GetActiveScreenComponent<UIBlockRoullettePopup>(), nullptr);
    Shot("stat-roulette.png");
    for (int i = 0; i < 600 && UIScreenManager::Instance->GetActiveScreenComponent<UIBlockRoullettePopup>(); ++i) Step(1);
    Seconds(0.5);
    auto* randomizer = AbilityController::GetAbility<BlockRandomizerAbility>(A::BlockRandomizer);
    EXPECT_EQ(BiomeController::CurrentBiome().currentBlock->BlockType, randomizer->m_randomizedIndex);
    Shot("stat-randomized-block.png");

    // The discovery in the potion's slot: three blocks offered, a click on the last puts it in front.
    ASSERT_TRUE(AbilityCommands::Give(A::BlockDiscovery, 1));
    AbilityController::EquipAbility(A::BlockDiscovery, A::PotionOfStrength);
    Step(3);
    ClickSlot(0);
    Seconds(1.2);
    auto* popup = UIScreenManager::Instance->GetActiveScreenComponent<UIBlockDiscoveryPopup>();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->m_widgets.size(), 3u);
    Shot("stat-discovery.png");
    auto* discovery = AbilityController::GetAbility<BlockDiscoveryAbility>(A::BlockDiscovery);
    const BlockIndex chosen = discovery->RandomChosenBlocks[2];
    Click(engine::RectOf(popup->m_widgets[2]->gameObject())->WorldRect().center());
    Seconds(1.0);
    EXPECT_EQ(UIScreenManager::Instance->GetActiveScreenComponent<UIBlockDiscoveryPopup>(), nullptr);
    EXPECT_EQ(BiomeController::CurrentBiome().currentBlock->BlockType, chosen);
    Shot("stat-discovered-block.png");
}

} // namespace
