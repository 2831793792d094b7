// The catalogue: every pickaxe built from the balance's numbers and the table, the values that
// follow the special event, balances that change or lack pickaxes, and the boss test.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "PickaxeTest.h"
#include "bosses/BossControllerNew.h"
#include "engine/Log.h"
#include "state/GameBalance.h"

namespace {

using tw::test::PickaxeTest;
using P = Pickaxe;

// Adds nothing to PickaxeTest; it only gives these tests a suite name of their own.
class PickaxeCatalogTest : public PickaxeTest {};

TEST_F(PickaxeCatalogTest, EveryPickaxeHasOneEntryInTableOrder) {
    const auto& all = PC::pLevels();
    ASSERT_EQ(all.size(), 112u);
    std::set<int32_t> positions;
    int vanity = 0, ownPowers = 0, specialTextures = 0, credits = 0;
    for (const auto& e : all) {
        SCOPED_TRACE(std::string(engine::EnumName(e->pickaxe)));
        // Compares addresses: the lookup has to hand out the very entry that the list holds, not
        // an equal copy.
        EXPECT_EQ(PC::pLevels().find(e->pickaxe), e.get());
        EXPECT_EQ(e->maxLevel, 1501);
        EXPECT_TRUE(PC::IsAnUpgradablePickaxe(e->pickaxe));
        // The lambda upper-cases the enum name, so Wood must have the term "PICKAXES/WOOD_DESC".
        EXPECT_EQ(*e->description, "PICKAXES/" + [&] {
            std::string name(engine::EnumName(e->pickaxe));
            std::transform(name.begin(), name.end(), name.begin(), ::toupper);
            return name;
        }() + "_DESC");
        // Pickaxes with stats of their own rank 1 to 36; the others borrow.
        EXPECT_EQ(e->isVanity, e->strRank == 0);
        positions.insert(e->sortOrderIndex);
        vanity += e->isVanity;
        // Counts entries that don't borrow the "fire" icon. Obsidian is one that does, as its icon
        // path further down shows.
        ownPowers += e->powIconPath != "fire";
        specialTextures += e->specialTexture;
        credits += !e->designerName.empty();
    }
    // With 112 entries, 76 vanity ones leave 36, which agrees with the ranks 1 to 36.
    EXPECT_EQ(vanity, 76);
    EXPECT_EQ(ownPowers, 76);
    EXPECT_EQ(specialTextures, 9);
    EXPECT_EQ(credits, 64);
    EXPECT_EQ(positions.size(), 112u) << "every display position once";
    // Table order is not display order: the table ends with Anchor, while the last display
    // position, 111, belongs to Plasma.
    EXPECT_EQ((*all.begin())->pickaxe, P::Wood);
    EXPECT_EQ((*std::next(all.begin(), 29))->pickaxe, P::Molten);
    EXPECT_EQ((*std::prev(all.end()))->pickaxe, P::Anchor);

    EXPECT_EQ(PC::GetRenderOder(P::Wood), 0);
    EXPECT_EQ(PC::GetRenderOder(P::Pumpkin), 2);
    EXPECT_EQ(PC::GetRenderOder(P::Plasma), 111);
    EXPECT_EQ(PC::GetDropTier(P::Yogg), 2);
    EXPECT_EQ(PC::GetDropTier(P::Scarecrow), 1);
    // Numbers that name no pickaxe give -1, a value that can't be mistaken for a real tier such as
    // 1 or 2.
    EXPECT_EQ(PC::GetDropTier(static_cast<P>(112)), -1);
    EXPECT_EQ(PC::GetDropTier(static_cast<P>(-1)), -1);
    EXPECT_EQ(PC::baseDamage(), 10.0);
    EXPECT_EQ(PC::GetRarity(P::Trident), Rarity::Common);
    EXPECT_EQ(Entry(P::Alien).critChanceScalar, 0.02f);
    EXPECT_EQ(PC::GetCritPicksBonus(P::Rainbow), 2.0);
    EXPECT_EQ(PC::GetPickMult(P::CookieStaff), 2);
    EXPECT_EQ(PC::PowIconPath(P::Stonebrace, false), "Textures/Pickaxes/PowerIcons/stonebrace");
    // The second argument adds "_outline" to the icon's name.
    EXPECT_EQ(PC::PowIconPath(P::Obsidian, true), "Textures/Pickaxes/PowerIcons/fire_outline");
    // A number that names no pickaxe reads as a blank entry rather than failing.
    EXPECT_FALSE(PC::isVanity(static_cast<P>(500)));
}

TEST_F(PickaxeCatalogTest, EventValuesLiveOnlyInTheBuildMadeDuringTheEvent) {
    struct Case {
        const char* what;
        SpecialEvent during;
        P pickaxe;
        BlockIndex currency;
        int32_t price;
        const char* lockedInfo;
    };
    // The order of the rows matters. Candy goes from 15 runic to 250 winter candy and back to 15,
    // so a build that kept an event's price would fail in the fourth row. Other rows hold the
    // price still and move only the text: Firework costs 20 runic in both events but names another
    // way to get it. CloverWand shows that an event doesn't reprice every pickaxe tied to its
    // season.
    const Case cases[] = {
        {"no event", SpecialEvent::None, P::Candy, BlockIndex::Runic, 15, "PICKAXES/UNLOCKED_WINTER_NEW_YEARS_EVENT"},
        {"winter", SpecialEvent::Winter, P::Candy, BlockIndex::WinterCandy, 250, "PICKAXES/UNLOCKED_IN_STORE"},
        {"new year", SpecialEvent::NewYear, P::Candy, BlockIndex::WinterCandy, 250, "PICKAXES/UNLOCKED_IN_STORE"},
        {"after the event", SpecialEvent::None, P::Candy, BlockIndex::Runic, 15, "PICKAXES/UNLOCKED_WINTER_NEW_YEARS_EVENT"},
        {"new year", SpecialEvent::NewYear, P::Gingerbread, BlockIndex::Runic, 10, "PICKAXES/FOUND_IN_WINTER_CHESTS"},
        {"new year", SpecialEvent::NewYear, P::XmasTree, BlockIndex::Runic, 15, "PICKAXES/FOUND_IN_WINTER_CHESTS"},
        {"new year", SpecialEvent::NewYear, P::Firework, BlockIndex::Runic, 20, "PICKAXES/UNLOCKED_WINTER_NEW_YEARS_EVENT"},
        {"winter", SpecialEvent::Winter, P::Firework, BlockIndex::Runic, 20, "PICKAXES/FOUND_IN_WINTER_CHESTS"},
        {"lucky", SpecialEvent::Lucky, P::CloverWand, BlockIndex::Runic, 20, "PICKAXES/UNKNOWN"},
        {"lucky", SpecialEvent::Lucky, P::Potofgold, BlockIndex::LuckyCharm, 150, "PICKAXES/UNLOCKED_IN_STORE_AND_CHESTS"},
        {"no event", SpecialEvent::None, P::Potofgold, BlockIndex::Runic, 15, "PICKAXES/POTOFGOLD_LOCKEDINFO_SEASON"},
        {"heart", SpecialEvent::Heart, P::Zeal, BlockIndex::GoldenEnchantArrow, 50, "PICKAXES/BOSSES_LOCKED"},
        {"no event", SpecialEvent::None, P::Zeal, BlockIndex::Runic, 25, "PICKAXES/BOSSES_LOCKED"},
        {"heart again", SpecialEvent::Heart, P::Disdain, BlockIndex::GoldenEnchantArrow, 50, "PICKAXES/BOSSES_LOCKED"},
        {"harvest", SpecialEvent::Harvest, P::Leaf, BlockIndex::Leaf, 80, "PICKAXES/UNLOCKED_IN_STORE"},
        {"no event", SpecialEvent::None, P::Leaf, BlockIndex::Runic, 15, "PICKAXES/UNLOCKED_HARVEST_EVENT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " " + std::string(engine::EnumName(c.pickaxe)));
        // Entries take their event values when they are built, so the catalogue is rebuilt for the
        // row's event before anything is read.
        BuildDuring(c.during);
        EXPECT_EQ(PC::GetPurchaseBlock(c.pickaxe), c.currency);
        EXPECT_EQ(PC::GetBlockCost(c.pickaxe), c.price);
        EXPECT_EQ(Entry(c.pickaxe).lockedInfo, c.lockedInfo);
    }
    // The balance's own record never takes an event's price.
    EXPECT_EQ(GameBalance::gameBalance->PickaxeDef[P::Candy].blockCost, 15);
    // Zeal's record holds 50 although its entry costs 25 runic without an event, so the record
    // can't be read as the price in force.
    EXPECT_EQ(GameBalance::gameBalance->PickaxeDef[P::Zeal].blockCost, 50);

    // Goes through every event, so a value that leaks into the wrong one fails too, not just one
    // missing from its own.
    for (SpecialEvent e : engine::EnumValues<SpecialEvent>()) {
        BuildDuring(e);
        EXPECT_EQ(PC::IsPurchasable(P::SonoChron), e == SpecialEvent::BossRush) << engine::EnumName(e);
        EXPECT_EQ(Entry(P::Pumpkin).powerDescription,
                  e == SpecialEvent::Halloween ? "PICKAXES/PUMPKIN_POWERDESC_SEASON" : "PICKAXES/PUMPKIN_POWERDESC");
    }
}

TEST_F(PickaxeCatalogTest, AServerBalanceGivesPricesButNeverStatsToTheFreshEntries) {
    auto server = std::make_shared<GameBalance>();
    server->PickaxeDef[P::Leaf].blockCost = 33;
    server->PickaxeDef[P::Leaf].baseDamage = 999.0;
    server->PickaxeDef[P::Leaf].critChance = 0.5f;
    // Clay has stats of its own and takes the 16 from the server. Leaf gets the same kind of
    // change and must ignore it, while still taking the new price.
    server->PickaxeDef[P::Clay].baseDamage = 16.0;
    server->SetHashAndVersion();
    // Kept only to compare addresses; the entry behind it must not be read once the new balance
    // has replaced the list.
    const PC::PickaxeBlueprint* before = PC::pLevels().find(P::Clay);
    ASSERT_TRUE(GameBalance::InitGameBalance(server));

    EXPECT_NE(PC::pLevels().find(P::Clay), before) << "a new balance means new entries";
    EXPECT_EQ(Entry(P::Clay).baseDamage, 16.0);
    // Ends on None again, to show that the server's 33 comes back after the event's 80 rather than
    // a price left over from the build before.
    for (SpecialEvent e : {SpecialEvent::None, SpecialEvent::Harvest, SpecialEvent::None}) {
        SCOPED_TRACE(std::string(engine::EnumName(e)));
        BuildDuring(e);
        EXPECT_EQ(PC::GetBlockCost(P::Leaf), e == SpecialEvent::Harvest ? 80 : 33);
        EXPECT_EQ(Entry(P::Leaf).baseDamage, 0.0);
        EXPECT_EQ(Entry(P::Leaf).critChance, 0.0f);
    }
}

TEST_F(PickaxeCatalogTest, ABalanceLackingAPickaxeLeavesTheCatalogueInForce) {
    const PC::PickaxeBlueprint* before = PC::pLevels().find(P::Clover);
    // One pickaxe is removed and another changed, so the test can tell a refused update from one
    // applied in part.
    GameBalance::gameBalance->PickaxeDef.erase(P::Clover);
    GameBalance::gameBalance->PickaxeDef[P::Wood].baseDamage = 12.0;
    PC::UpdatePickaxeStats();
    EXPECT_EQ(PC::pLevels().find(P::Clover), before);
    // Still 10 and not 12: Wood's new damage was valid in itself, but one missing pickaxe holds
    // back the whole update.
    EXPECT_EQ(PC::baseDamage(), 10.0);
    EXPECT_TRUE(engine::Debug::Contains("the balance has no pickaxe Clover"));
}

TEST_F(PickaxeCatalogTest, TextsAreTermsTranslatedWhenAsked) {
    EXPECT_EQ(PC::GetName(P::Wood), "Wood");
    // Not every text is a term: Wood's is a plain string, kept as it stands in the entry.
    EXPECT_EQ(Entry(P::Wood).lockedInfo, "impossibru!");
    EXPECT_EQ(Entry(P::Bone).passivePowerText, "PICKAXES/BONE_PASSIVE");
    EXPECT_EQ(Entry(P::Wood).passivePowerText, "");
    // Obsidian has a shared description, as it has a shared icon, while Glowstone has a term of
    // its own.
    EXPECT_EQ(Entry(P::Obsidian).powerDescription, "PICKAXES/ONFIRE_POWERDESC");
    EXPECT_EQ(Entry(P::Glowstone).powerDescription, "PICKAXES/GLOWSTONE_POWERDESC");
    EXPECT_FALSE(PC::GetLockedInfo(P::Clay).empty());
}

TEST_F(PickaxeCatalogTest, ABossPickaxeIsDisabledWhileNoBossInTheRotationRewardsItsSoul) {
    EXPECT_FALSE(PC::GetIsDisabledBoss(P::Clay)) << "not a boss pickaxe";
    EXPECT_TRUE(PC::GetIsDisabledBoss(P::Radiv)) << "empty rotation";
    // Both parts are needed: the rotation says which bosses can appear, and the collection filled
    // below says what each of them rewards.
    BossControllerNew::BossRotationList = {BossType::Witch, BossType::Radiv};
    auto rewards = [](std::vector<BlockIndex> blocks) {
        auto data = std::make_shared<BossData>();
        data->RewardBlockTypes = std::move(blocks);
        return data;
    };
    BossControllerNew::bossDataCollection[BossType::Witch] = rewards({BlockIndex::WitchSoul});
    // The soul comes second here, so a test of the first reward alone would wrongly leave Radiv
    // disabled.
    BossControllerNew::bossDataCollection[BossType::Radiv] = rewards({BlockIndex::Runic, BlockIndex::RadivSoul});
    EXPECT_FALSE(PC::GetIsDisabledBoss(P::Radiv));
    EXPECT_FALSE(PC::GetIsDisabledBoss(P::Broom));
    // Neither boss in the rotation rewards QPIDSoul, the block this pickaxe is bought with.
    EXPECT_TRUE(PC::GetIsDisabledBoss(P::QpidBow));
    EXPECT_EQ(PC::GetPurchaseBlock(P::QpidBow), BlockIndex::QPIDSoul);
}

TEST_F(PickaxeCatalogTest, EventsReachTheirSubscribers) {
    int upgrades = 0, switches = 0;
    PC::PickaxeUpgraded.Add(engine::Action::Keyed(this, 1, [&] { ++upgrades; }));
    PC::PickaxeSwitched.Add(engine::Action::Keyed(this, 2, [&] { ++switches; }));
    // One upgrade against two switches: with unequal counts, a signal that reached the wrong event
    // would show.
    PC::SignalPickaxeUpgradeEvent();
    PC::SignalPickaxeSwitchEvent();
    PC::SignalPickaxeSwitchEvent();
    EXPECT_EQ(upgrades, 1);
    EXPECT_EQ(switches, 2);
}

} // namespace
