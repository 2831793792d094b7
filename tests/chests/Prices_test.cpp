// Prices in any currency with the store discount, the level price curve, item tiers and the
// price button.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "abilities/SkillType.h"
#include "chests/ItemCost.h"
#include "chests/rewards/ItemCostHelper.h"
#include "chests/rewards/ItemCostTiers.h"
#include "chests/rewards/ItemTiers.h"
#include "engine/ui/Text.h"
#include "items/RunicDust.h"
#include "state/EconomyTest.h"
#include "state/GameDataInventory.h"
#include "ui/PopupLook.h"

namespace {

// Checks prices from the single ItemCost up to the button that shows and charges them. The fixture
// adds nothing to the economy set-up it derives from. Discounts, the balance, the prestige level
// and the block inventory are global state, so writing one of them changes later prices, colours
// or labels.
class PricesTest : public tw::test::EconomyTest {};

TEST_F(PricesTest, ADiscountedPriceFollowsTheDiscountForItsWholeLife) {
    const SkillType source = static_cast<SkillType>(0);
    // Uses one source throughout, so a new percentage replaces the last instead of adding to it:
    // after 15, a discount of 0 brings the price back to 100.
    auto discount = [source](float percent) { StatController::UpdatePlayerStat(Stat::StoreDiscount, source, percent); };
    // The percentage is held between 0 and 100: -20 must not raise the price, nor 150 take it
    // below 0.
    const std::pair<float, int32_t> cases[] = {{15, 85}, {0, 100}, {-20, 100}, {150, 0}};
    ItemCost price(BlockIndex::Clay, 100, true);
    for (const auto& [percent, cost] : cases) {
        SCOPED_TRACE(percent);
        discount(percent);
        EXPECT_EQ(price.cost, cost) << "followed without being rebuilt";
        EXPECT_EQ(price.baseCost, 100);
    }
    discount(10);
    EXPECT_EQ(ItemCost(BlockIndex::Clay, 7, true).cost, 7) << "floor(0.7) takes nothing off";
    EXPECT_EQ(ItemCost(BlockIndex::Clay, 100).cost, 100) << "a price without the discount";

    const size_t listeners = StatController::StoreDiscountUpdated.Count();
    {
        // A copy listens on its own account, which adds one listener, and drops out when the scope
        // ends; a listener left behind would be called for a dead object.
        ItemCost copy = price;
        EXPECT_EQ(StatController::StoreDiscountUpdated.Count(), listeners + 1);
        discount(50);
        EXPECT_EQ(copy.cost, 50);
    }
    EXPECT_EQ(StatController::StoreDiscountUpdated.Count(), listeners) << "a price that is gone stops listening";
    // The discount is still 50 here, yet the price reads 40 and not 20. 40 also becomes the new
    // base, so at 25 percent it is 40 - 10 = 30.
    price.SetCostNoDiscount(40);
    EXPECT_EQ(price.cost, 40);
    discount(25);
    EXPECT_EQ(price.cost, 30) << "it still follows";
}

TEST_F(PricesTest, TheLevelCurveRaisesAPriceAtLeastOnePerLevel) {
    struct Case {
        int32_t normal, level;
        bool bumping;
        int32_t cost;
    };
    // A level of 1 or a false bumping leaves the price alone. The rise of at least one shows on
    // small prices: 10 becomes 11 at level 2 and 12 at level 3. A result past 32 bits stops at the
    // largest int32_t.
    const Case cases[] = {{100, 1, true, 100},  {100, 9, false, 100}, {100, 2, true, 103},  {100, 3, true, 104},
                          {100, 10, true, 111}, {100, 20, true, 127}, {100, 30, true, 188}, {100, 50, true, 749},
                          {100, 100, true, 1892}, {10, 2, true, 11},  {10, 3, true, 12},
                          {2000000000, 60, true, std::numeric_limits<int32_t>::max()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.normal) + " at " + std::to_string(c.level));
        EXPECT_EQ(ItemCostTiers::ScaledCostForItem(c.normal, c.level, c.bumping), c.cost);
    }
    // A new balance's curve is used from the next price on.
    auto steeper = std::make_shared<GameBalance>(*GameBalance::gameBalance);
    // Edits a copy, which takes effect only through InitGameBalance; 111 below is the level 10
    // price from the table under the old numerator.
    steeper->ItemCostCurveNumerator = 180;
    steeper->SetHashAndVersion();
    ASSERT_TRUE(GameBalance::InitGameBalance(steeper));
    EXPECT_GT(ItemCostTiers::ScaledCostForItem(100, 10, true), 111);
}

TEST_F(PricesTest, ALevelSplitsIntoTierAndTail) {
    // Tails run from 1 to 20, so 20 still ends tier 0 and 21 starts tier 1 with tail 1. Level 0 is
    // the one case with tail 0.
    const int32_t cases[][3] = {{0, 0, 0}, {1, 0, 1}, {20, 0, 20}, {21, 1, 1}, {40, 1, 20}, {41, 2, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c[0]);
        // Starts at values no case expects, so an output left unwritten is caught.
        int32_t tier = -1, tail = -1;
        ItemTiers::GetTierTailForLevel(20, c[0], tier, tail);
        EXPECT_EQ(tier, c[1]);
        EXPECT_EQ(tail, c[2]);
    }
    EXPECT_EQ(ItemTiers::GetTierName(7), "Tier 7");
    EXPECT_EQ(ItemTiers::GetTierName(150), "Tier 150");
    EXPECT_EQ(ItemTiers::GetTierName(151), "Tier 151") << "beyond the titled tiers";
    EXPECT_EQ(ItemTiers::GetTierName(0), "Tier 0");
}

TEST_F(PricesTest, TierColoursShiftFromCyanUpToThePrestigeLevel) {
    auto near = [](engine::Color a, engine::Color b) {
        return std::abs(a.r - b.r) < 1e-4f && std::abs(a.g - b.g) < 1e-4f && std::abs(a.b - b.b) < 1e-4f && a.a == b.a;
    };
    // Tier 3 lies above the prestige level and is white for now, as is a negative tier; tier 0 is
    // white with no alpha.
    PrestigeController::Level = 2;
    EXPECT_EQ(ItemTiers::GetTierColor(3), engine::Color::White());
    EXPECT_EQ(ItemTiers::GetTierColor(-1), engine::Color::White());
    EXPECT_EQ(ItemTiers::GetTierColor(0), (engine::Color{1, 1, 1, 0}));
    // Tier 2: hue 0.77 at full saturation and value.
    EXPECT_TRUE(near(ItemTiers::GetTierColor(2), {0.62f, 0, 1, 1}));
    // Raising the level gives tier 3 its colour. The lowest channel is 0.55 * (1 - 0.45) = 0.3025.
    PrestigeController::Level = 3;
    // Tier 3 wraps to hue 0.04, saturation 0.45, value 0.55.
    EXPECT_TRUE(near(ItemTiers::GetTierColor(3), {0.55f, 0.3619f, 0.3025f, 1}));
}

TEST_F(PricesTest, ThePriceButtonShowsWhatIsHeldAndPays) {
    engine::GameObject* go = engine::GameObject::Create("BuyButton");
    auto* label = go->AddComponent<engine::Text>();
    auto* button = go->AddComponent<ItemCostHelper>();
    button->blockCostText = label;
    button->blockIndexCost = BlockIndex::Clay;
    struct Case {
        int32_t cost, held;
        const char* text;
        engine::Color color;
    };
    const Case cases[] = {{0, 0, "FREE", PopupLook::kPriceFree}, {10, 3, "3/10", PopupLook::kPriceShort},
                          {10, 12, "10", engine::Color::White()}, {12000, 12000, "12 ", engine::Color::White()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        GameData::activeBlockInventory[static_cast<size_t>(BlockIndex::Clay)] = c.held;
        button->blockCost = c.cost;
        button->UpdateBlockCost();
        if (c.cost > 9999) EXPECT_EQ(label->text.rfind(c.text, 0), 0u) << label->text << ": suffixed";
        else EXPECT_EQ(label->text, c.text);
        EXPECT_EQ(label->color, c.color);
    }
    // Paying grants the award; the label follows the inventory.
    int paid = 0, failed = 0;
    button->OnSuccessPurchase.Add(engine::Delegate<void(int32_t)>::Anonymous([&paid](int32_t cost) { paid += cost; }));
    button->OnFailAttemptPurchase.Add(engine::Action::Anonymous([&failed] { ++failed; }));
    GameData::activeBlockInventory[static_cast<size_t>(BlockIndex::Clay)] = 12;
    button->blockCost = 10;
    button->ShouldAwardBlock = true;
    button->blockIndexAward = BlockIndex::Gold;
    button->blockAwardAmount = 2;
    button->OnButtonAttemptPurchase();
    // 12 held less 10 paid leaves 2, which is again short of the price, so the label goes back to
    // showing held and price.
    EXPECT_EQ(paid, 10);
    EXPECT_EQ(GameData::GetBlockCount(BlockIndex::Gold), 2);
    EXPECT_EQ(label->text, "2/10");
    // A runic price beyond the player's runic fails at once, without the confirmation.
    RunicDust::Setup(5);
    button->blockIndexCost = BlockIndex::Runic;
    // blockCost is still 10, against 5 runic held.
    button->OnButtonAttemptPurchase();
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(RunicDust::GetCount(), 5);
}

} // namespace
