// The player's pickaxes: unlocking at the best level, upgrading, equipping, favourites, numbers
// that name no pickaxe, and the hit of a tap with the equipped pickaxe.
#include <gtest/gtest.h>

#include "PickaxeTest.h"
#include "core/StandInCalls.h"
#include "engine/Log.h"
#include "mining/MiningTest.h"
#include "pickaxes/PickaxePowerController.h"
#include "pickaxes/PickaxeScript.h"
#include "state/Damage.h"
#include "state/GameDataPickaxes.h"
#include "state/GameDataPicks.h"
#include "state/GameDataReset.h"

namespace {

using tw::test::PickaxeTest;
using P = Pickaxe;

class PickaxeProgressTest : public PickaxeTest {};

TEST_F(PickaxeProgressTest, ANewGameOwnsOnlyWoodAtLevelOne) {
    for (P p : engine::EnumValues<P>()) {
        EXPECT_EQ(PC::IsUnlocked(p), p == P::Wood) << engine::EnumName(p);
        EXPECT_EQ(PC::GetLevel(p), p == P::Wood ? 1 : 0);
    }
    EXPECT_EQ(PC::ActivePickaxe, P::Wood);
    // 112 is one past the highest pickaxe number. The lookup has to answer 0 for it instead of
    // reading beyond the levels.
    EXPECT_EQ(PC::GetLevel(static_cast<P>(112)), 0);
    GameData::pickaxeLevels.resize(10);  // a short array holds no level for the rest
    EXPECT_EQ(PC::GetLevel(P::Bone), 0);
}

TEST_F(PickaxeProgressTest, UnlockingBringsAPickaxeToTheBestLevelAndNeverLowersOne) {
    struct Case {
        const char* what;
        std::initializer_list<std::pair<P, int32_t>> owned;
        P unlocked;
        // The level expected after unlocking: the highest of the pickaxe's own level, the best
        // level owned, and 1. Clay at 1 beside Amethyst at 3 becomes 3, while Clay at 7 stays 7.
        int32_t level;
    };
    const Case cases[] = {
        {"buying Clay with the best at 3", {{P::Amethyst, 3}}, P::Clay, 3},
        {"Clay again at 1 with Amethyst at 3", {{P::Clay, 1}, {P::Amethyst, 3}}, P::Clay, 3},
        {"Clay above the others keeps its own", {{P::Clay, 7}, {P::Amethyst, 3}}, P::Clay, 7},
        {"a vanity pickaxe again keeps its level", {{P::Retro, 5}, {P::Amethyst, 2}}, P::Retro, 5},
        {"the first pickaxe of all", {{P::Wood, 0}}, P::Retro, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OwnNothing();
        // Wood comes first so that a case can override it. The last case sets it back to 0, which
        // leaves no level to copy, and Retro arrives at 1.
        Own(P::Wood, 1);
        Own(c.owned);
        PC::UnlockPickaxe(c.unlocked, true);
        EXPECT_TRUE(GameData::pickaxesUnlocked[static_cast<size_t>(c.unlocked)]);
        EXPECT_EQ(PC::GetLevel(c.unlocked), c.level);
    }
    // Without the bump it only arrives at level 1, and the power's cooldown is cleared either way.
    PickaxePowerController::CurrentCooldown = 30.0f;
    PC::UnlockPickaxe(P::Cactus, false);
    EXPECT_EQ(PC::GetLevel(P::Cactus), 1);
    EXPECT_EQ(PickaxePowerController::CurrentCooldown, 0.0f);
}

TEST_F(PickaxeProgressTest, UnlockingOrUpgradingTheEquippedPickaxeRecomputesItsHit) {
    StandInCalls::Clear();
    PrestigeController::Level = 2;
    Own(P::Amethyst, 2);
    // The refused attempt leaves Clay to be unlocked first. Unlocking then brings it to level 2,
    // the level of Amethyst.
    ASSERT_FALSE(PC::setActivePickaxe(P::Clay)) << "Clay is not owned";
    PC::UnlockPickaxe(P::Clay, true);
    ASSERT_TRUE(PC::setActivePickaxe(P::Clay));
    EXPECT_EQ(Damage::currentBlockDamage, PC::GetDamage(P::Clay) * Damage::TRUE_SWING_DAM_MULTIPLIER);
    // Kept to show that upgrading a pickaxe which is not in the hand leaves the current hit alone.
    const double atTwo = Damage::currentBlockDamage;
    auto* model = engine::GameObject::Create("Pickaxe")->AddComponent<PickaxeScript>();
    int textures = 0;
    model->TextureUpdateEvent.Add(engine::Action::Keyed(this, 1, [&] { ++textures; }));

    PC::UpgradePickaxe(P::Amethyst, 1, true);  // not the equipped one
    EXPECT_EQ(PC::GetLevel(P::Amethyst), 3);
    EXPECT_EQ(Damage::currentBlockDamage, atTwo);
    EXPECT_EQ(textures, 0);

    PC::UpgradePickaxe(P::Clay, 1, true);
    EXPECT_EQ(PC::GetLevel(P::Clay), 3);
    // At prestige 2 a pickaxe reaches full strength at level 3, one above the prestige. Before
    // this upgrade Clay was one level short and hit for a small part of its 15.
    EXPECT_EQ(Damage::currentBlockDamage, 15.0 * Damage::TRUE_SWING_DAM_MULTIPLIER) << "Clay at full strength";
    EXPECT_EQ(textures, 1) << "the model shows the new level";

    // Past the prestige cap nothing changes, and nothing is taken below level 1.
    PC::UpgradePickaxe(P::Clay, 1, false);
    // A negative amount is refused outright: 3 - 2 would still be level 1, yet the level stays 3.
    PC::UpgradePickaxe(P::Amethyst, -2, false);
    EXPECT_EQ(PC::GetLevel(P::Clay), 3);
    EXPECT_EQ(PC::GetLevel(P::Amethyst), 3);
}

TEST_F(PickaxeProgressTest, OnlyOwnedPickaxesThatAreNotComingSoonCanBeEquipped) {
    struct Case {
        P pickaxe;
        int32_t level;
        bool equipped;
    };
    // The first four are owned and still refused, since they are coming soon. Bone appears twice
    // to show that for the others a level of 0 or 1 decides.
    const Case cases[] = {
        {P::Meatloaf, 1, false}, {P::FishWand, 4, false}, {P::Plasma, 1, false}, {P::Anchor, 1, false},
        {P::Bone, 0, false},     {P::Bone, 1, true},      {P::Wood, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(engine::EnumName(c.pickaxe)) + " " + std::to_string(c.level));
        // Written directly, past the ownership check, so that a refusal shows as Clay staying
        // equipped. It also keeps a success in one case from hiding a failure in the next.
        PC::ActivePickaxe = P::Clay;
        Own(c.pickaxe, c.level);
        EXPECT_EQ(PC::setActivePickaxe(c.pickaxe), c.equipped);
        EXPECT_EQ(PC::ActivePickaxe, c.equipped ? c.pickaxe : P::Clay);
    }
}

TEST_F(PickaxeProgressTest, NumbersThatNameNoPickaxeAreRefusedWithAReason) {
    // A copy of all the levels, so a stray number that changed some other pickaxe's entry would be
    // noticed too.
    const auto before = GameData::pickaxeLevels;
    // One past the last number, a negative one that would wrap to a huge index as size_t, and one
    // far outside the range.
    for (int32_t n : {112, -1, 4000}) {
        SCOPED_TRACE(n);
        engine::Debug::ClearCaptured();
        const auto stray = static_cast<P>(n);
        PC::UnlockPickaxe(stray, true);
        PC::UpgradePickaxe(stray, 1, false);
        EXPECT_FALSE(PC::setActivePickaxe(stray));
        PC::FavoritePickaxe(stray);
        EXPECT_TRUE(engine::Debug::Contains("no pickaxe " + std::to_string(n)));
    }
    EXPECT_EQ(GameData::pickaxeLevels, before);
    EXPECT_TRUE(PC::PickaxesFavorited.empty());
    EXPECT_EQ(PC::ActivePickaxe, P::Wood);
}

TEST_F(PickaxeProgressTest, FavouritesKeepOneEntryEachInTheOrderGiven) {
    PC::FavoritePickaxe(P::Clay);
    // Adding twice keeps one entry, and removing Bone, which was never added, does nothing.
    PC::FavoritePickaxe(P::Clay);
    PC::UnFavoritePickaxe(P::Bone);
    EXPECT_EQ(PC::PickaxesFavorited.size(), 1u);
    EXPECT_TRUE(PC::IsFavorited(P::Clay));
    EXPECT_FALSE(PC::IsFavorited(P::Bone));
    // A saved list is added over what is there, duplicates harmless.
    PC::DeserializeFavoritePickaxeList({P::Retro, P::Clay, P::Retro, P::Wood});
    std::vector<P> keys;
    for (const auto& [p, on] : PC::PickaxesFavorited) keys.push_back(p);
    // Clay keeps its first place although the loaded list names Retro before it. Retro and Wood
    // follow in the order they were first seen, and the second Retro adds nothing.
    EXPECT_EQ(keys, (std::vector<P>{P::Clay, P::Retro, P::Wood}));
    PC::UnFavoritePickaxe(P::Clay);
    EXPECT_FALSE(PC::IsFavorited(P::Clay));
    EXPECT_EQ(PC::PickaxesFavorited.size(), 2u);
}

TEST_F(PickaxeProgressTest, ANewGameEmptiesTheFavouritesAndEquipsWood) {
    Own(P::Clay, 5);
    ASSERT_TRUE(PC::setActivePickaxe(P::Clay));
    PC::FavoritePickaxe(P::Clay);
    PickaxePowerController::CurrentCooldown = 12.0f;
    // Everything checked below was moved off its starting value first, so the reset has to restore
    // it. The hit is recomputed as well: 10 is the damage of Wood at level 1 and prestige 0.
    GameData::resetData();
    EXPECT_TRUE(PC::PickaxesFavorited.empty());
    EXPECT_EQ(PC::ActivePickaxe, P::Wood);
    EXPECT_EQ(PC::GetLevel(P::Clay), 0);
    EXPECT_EQ(PickaxePowerController::CurrentCooldown, 0.0f);
    EXPECT_EQ(Damage::currentBlockDamage, 10.0 * Damage::TRUE_SWING_DAM_MULTIPLIER);
}

// Built on the mining fixture because a tap needs a real block in front of the player to take the
// damage.
class PickaxeTapTest : public tw::test::MiningTest {};

TEST_F(PickaxeTapTest, ATapDealsTheEquippedPickaxesDamageAtItsLevelAndThePrestige) {
    struct Case {
        int32_t prestige;
        Pickaxe pickaxe;
        int32_t level;
    };
    // The cases build on each other: Clay is still owned at level 2 when Retro, a vanity pickaxe
    // at the same level, borrows its stats.
    const Case cases[] = {{0, Pickaxe::Wood, 1}, {1, Pickaxe::Wood, 1}, {1, Pickaxe::Clay, 2}, {2, Pickaxe::Retro, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(engine::EnumName(c.pickaxe)) + " at " + std::to_string(c.level) + ", prestige " +
                     std::to_string(c.prestige));
        // Prestige and level are written before equipping, because equipping computes the hit from
        // them.
        PrestigeController::Level = c.prestige;
        GameData::pickaxesUnlocked[static_cast<size_t>(c.pickaxe)] = true;
        GameData::pickaxeLevels[static_cast<size_t>(c.pickaxe)] = c.level;
        ASSERT_TRUE(PickaxeController::setActivePickaxe(c.pickaxe));
        // Refilled before each tap, so the health missing afterwards is the damage of that one
        // tap. Subtracting from 100 rounds the tiny hits a little, hence a tolerance instead of
        // equality.
        Front()->BlockCurrentHealth = 100.0;
        Frames(6);  // past the tap speed limit
        GameData::touchPick();
        EXPECT_NEAR(100.0 - Front()->BlockCurrentHealth,
                    PickaxeController::GetDamage(c.pickaxe) * Damage::TRUE_SWING_DAM_MULTIPLIER, 1e-12);
    }
    // Prestige is still 2 here and Wood still level 1, two short of full strength at level 3: 10 /
    // 7500 * 0.9 * 0.1^2 * 10 = 0.9 / 7500.
    EXPECT_NEAR(PickaxeController::GetDamage(Pickaxe::Wood), 0.9 / 7500.0, 1e-9) << "Wood lags a prestige behind";
}

} // namespace
