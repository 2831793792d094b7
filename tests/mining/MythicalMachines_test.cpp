// The mythical machines in the main scene: levels capped by the prestige level, picks per second
// from the prestige reference, their scene objects following restored levels, saved entries of
// unknown kinds, the frost shards of one power activation, the boss fight's pause, the iron
// chain, the contraption's pearls at prestige and the machine popup's two modes.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "bosses/BossControllerNew.h"
#include "bosses/MobControllerNew.h"
#include "bosses/MobData.h"
#include "core/SceneController.h"
#include "engine/ui/Text.h"
#include "items/EnderPearls.h"
#include "items/GearStoreItem.h"
#include "mining/DominatingDeviceOfIronScript.h"
#include "mining/MachineOfFrostSpawner.h"
#include "mining/MainSceneMiningTest.h"
#include "mining/MythicalBlockController.h"
#include "mining/UIMythicalBlockPopup.h"
#include "pickaxes/PickaxePowerController.h"
#include "progression/PrestigeController.h"
#include "state/GameDataPicks.h"
#include "store/PickSyncController.h"
#include "ui/GUIUtil.h"
#include "ui/UIScreenManager.h"

namespace {

using MBC = MythicalBlockController;
using MT = MythicalPPSItemType;

// The machine rules are static, while the placed machines live in the scene. The tests therefore
// change levels through the controller and usually run a frame or two before looking at the scene
// objects.
class MythicalMachinesTest : public tw::test::MainSceneMiningTest {
protected:
    // Gives null both for a kind without a definition and for a defined machine that isn't placed,
    // so the tests read null as "not standing". The pointer is borrowed: fetch it again after
    // levels are restored or reset, since that can remove the object.
    static engine::GameObject* ObjectOf(MT t) {
        auto it = MBC::MythicalItemDefinitions().find(t);
        return it == MBC::MythicalItemDefinitions().end() ? nullptr : it->second.GameObjectInstance.get();
    }
    // Repeats the purchase without looking at the level, so it can ask for more than the cap
    // allows.
    static void Raise(MT t, int times) {
        for (int i = 0; i < times; ++i) MBC::UpgradeMythicItem(t);
    }
};

TEST_F(MythicalMachinesTest, BeforeThePrestigeNoMachineRisesAndAtThePrestigeLevelOnlyTheIncomeIsRecomputed) {
    ASSERT_NE(MBC::Instance(), nullptr);
    for (MT t : engine::EnumValues<MT>()) EXPECT_FALSE(MBC::CanUpgradeItem(t));
    EXPECT_EQ(MBC::GiftOfConqCurrentProgress(), 5);
    // A purchase at prestige 0 places the machine but leaves it at level 0.
    MBC::UpgradeMythicItem(MT::MythicalMachineOfFrost);
    EXPECT_EQ(MBC::GetLevel(MT::MythicalMachineOfFrost), 0);
    EXPECT_NE(ObjectOf(MT::MythicalMachineOfFrost), nullptr);

    PrestigeController::SetPrestigeLevel(2);
    // Three purchases against a cap of 2: the level goes 0, 1, 2 and the third purchase leaves it
    // at 2.
    Raise(MT::MythicalMachineOfFrost, 3);
    EXPECT_EQ(MBC::GetLevel(MT::MythicalMachineOfFrost), 2);
    // Only the frost machine has a level here, so the total of all machines is its income alone.
    const double expected = PickSyncController::TotalPPSForPrestige(2) * 0.05;
    EXPECT_DOUBLE_EQ(MBC::GetTotalMythicalPPSItemValues(), expected);
    // The gain asked for at level 2 equals the whole income of level 1, so that step is worth as
    // much as the first. The tolerance has a relative part for rounding and a small absolute part
    // that still holds if the income is close to zero.
    EXPECT_NEAR(MBC::GetAdditionalPPSForMythicalItemNextLevel(MT::MythicalMachineOfFrost, 2),
                MBC::GetPPSForMythicalItem(MT::MythicalMachineOfFrost, 1), 1e-9 * expected + 1e-12);
    GameData::rawPPS = -1;  // stale
    // At the cap the purchase can't raise the level, but it must still recompute the income. The
    // -1 can only give way to a value of at least the machine's income if that happened. The check
    // is a lower bound because rawPPS isn't the machines' figure alone.
    MBC::UpgradeMythicItem(MT::MythicalMachineOfFrost);
    EXPECT_EQ(MBC::GetLevel(MT::MythicalMachineOfFrost), 2);
    EXPECT_GE(GameData::rawPPS, expected);
}

TEST_F(MythicalMachinesTest, RestoredLevelsPlaceAndRemoveTheMachinesAndUnknownKindsAreSkipped) {
    // Each entry is the level first, then the kind. The unknown kind stands between two known
    // ones, so the iron device also proves that reading goes on after a skipped entry.
    MBC::DeserializeMythicItems({{2, MT::FabledGuantletOfFire}, {3, static_cast<MT>(9)}, {1, MT::DominatingDeviceOfIron}});
    Frames(1);
    EXPECT_EQ(MBC::GetLevel(MT::FabledGuantletOfFire), 2);
    EXPECT_EQ(MBC::GetLevel(MT::DominatingDeviceOfIron), 1);
    ASSERT_NE(ObjectOf(MT::FabledGuantletOfFire), nullptr);
    // Just two kinds have a level, yet five entries are saved: kinds at level 0 are written too,
    // and the unknown kind adds none.
    EXPECT_EQ(MBC::SerializeMythicItems().size(), 5u);

    // A listed level of 0 takes the machine out of the scene. The list changes only the kinds it
    // names; it doesn't replace the whole state.
    MBC::DeserializeMythicItems({{0, MT::FabledGuantletOfFire}});
    Frames(1);
    EXPECT_EQ(ObjectOf(MT::FabledGuantletOfFire), nullptr);
    EXPECT_EQ(MBC::GetLevel(MT::DominatingDeviceOfIron), 1);  // not listed: kept
    EXPECT_TRUE(MBC::CheckForAnyMachineUnlocked());
    // A full reset takes every placed machine back to 0.
    MBC::Reset();
    Frames(1);
    EXPECT_FALSE(MBC::CheckForAnyMachineUnlocked());
    EXPECT_EQ(ObjectOf(MT::DominatingDeviceOfIron), nullptr);
}

TEST_F(MythicalMachinesTest, FrostAtLevelTwoSpawnsAtMostEightShardsPerActivationAndNoneInABossFight) {
    MBC::DeserializeMythicItems({{2, MT::MythicalMachineOfFrost}});
    Frames(2);
    engine::GameObject* machine = ObjectOf(MT::MythicalMachineOfFrost);
    ASSERT_NE(machine, nullptr);
    auto* frost = machine->GetComponent<MachineOfFrostSpawner>();
    ASSERT_NE(frost, nullptr);
    PickaxePowerController::SetState(PickaxePowerController::PowerState::Active);
    // Asks by hand far beyond the cap: of 20 requests 8 count, and the rest change nothing.
    for (int i = 0; i < 20; ++i) frost->SpawnChildShard();
    EXPECT_EQ(frost->shardCount, 8);
    // The end of the power sets the count back to 0, so the next activation starts with the full
    // allowance.
    PickaxePowerController::SetState(PickaxePowerController::PowerState::End);
    EXPECT_EQ(frost->shardCount, 0);

    PickaxePowerController::SetState(PickaxePowerController::PowerState::Active);
    // The flag is shared state set by hand. The check before it is cleared is an EXPECT, because a
    // failing ASSERT would leave the test with the boss fight still on.
    BossControllerNew::BossActive = true;
    frost->SpawnChildShard();
    EXPECT_EQ(frost->shardCount, 0);
    BossControllerNew::BossActive = false;
    frost->SpawnChildShard();
    EXPECT_EQ(frost->shardCount, 1);
}

TEST_F(MythicalMachinesTest, TheIronChainRunsFromAnyCreepToDiamondAndEndsThere) {
    using D = DominatingDeviceOfIronScript;
    // The second column holds the mobs that the defeated one replaces. CreepBunny with Creep in
    // its list goes on to IronCreep just as Creep does, while CreepChest with an empty list leads
    // nowhere.
    struct Case {
        MobType defeated;
        std::vector<MobType> replaces;
        std::optional<MobType> next;
    } cases[] = {
        {MobType::Creep, {}, MobType::IronCreep},
        {MobType::CreepBunny, {MobType::Creep}, MobType::IronCreep},  // a variant of the creep
        {MobType::IronCreep, {}, MobType::GoldCreep},
        {MobType::GoldCreep, {}, MobType::DiamondCreep},
        {MobType::DiamondCreep, {}, std::nullopt},
        {MobType::CreepChest, {}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(engine::EnumName(c.defeated)));
        EXPECT_EQ(D::NextInChain(c.defeated, c.replaces), c.next);
    }
}

TEST_F(MythicalMachinesTest, TheStandingDeviceSummonsTheNextCreepOfEachDefeat) {
    // Counts only the handles that still point to an object, as the list can hold empty ones. A
    // kind without data counts as 0.
    auto live = [](MobType t) {
        size_t n = 0;
        if (auto d = MobControllerNew::GetMobData(t))
            for (const auto& h : d->GameObjectMobs) n += h ? 1 : 0;
        return n;
    };
    // A variant that stands in for the creep, as the mobs' records say.
    std::optional<MobType> variant;
    for (const auto& [type, data] : MobControllerNew::GetAllMobData())
        if (type != MobType::Creep && std::find(data->MobsReplaced.begin(), data->MobsReplaced.end(), MobType::Creep) !=
                                          data->MobsReplaced.end())
            variant = type;
    // Must stop the test here: the table below dereferences the variant, which is undefined for an
    // empty optional.
    ASSERT_TRUE(variant.has_value());

    struct Case {
        MobType defeated;
        std::optional<MobType> summoned;
    } cases[] = {{*variant, MobType::IronCreep}, {MobType::IronCreep, MobType::GoldCreep},
                 {MobType::GoldCreep, MobType::DiamondCreep}, {MobType::DiamondCreep, std::nullopt}};
    MBC::DeserializeMythicItems({{1, MT::DominatingDeviceOfIron}});
    Frames(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(engine::EnumName(c.defeated)));
        // Each round starts without mobs, otherwise the IronCreep summoned in the first round
        // would still be counted in the second.
        MobControllerNew::ClearAllMobs();
        Frames(2);
        // Raises only the defeat event, so no mob has to be fought. All three kinds are counted
        // afterwards, which shows that one defeat moves the chain by one link and not further.
        MobControllerNew::OnMobDefeated.Invoke(c.defeated);
        RunFor(0.7);
        for (MobType t : {MobType::IronCreep, MobType::GoldCreep, MobType::DiamondCreep})
            EXPECT_EQ(live(t), c.summoned == t ? 1u : 0u) << engine::EnumName(t);
    }

    // Gone with its level: a creep's defeat summons nothing more.
    MBC::DeserializeMythicItems({{0, MT::DominatingDeviceOfIron}});
    MobControllerNew::ClearAllMobs();
    Frames(2);
    MobControllerNew::OnMobDefeated.Invoke(MobType::Creep);
    RunFor(0.7);
    EXPECT_EQ(live(MobType::IronCreep), 0u);
}

TEST_F(MythicalMachinesTest, TheContraptionPaysItsLevelInPearlsAtEachPrestige) {
    MBC::DeserializeMythicItems({{4, MT::LegendaryContraptionOfTheEnd}});
    Frames(2);
    const int32_t before = EnderPearls::GetCount();
    PrestigeController::PrestigeEvent.Invoke();
    // The pearls come late: none after 1.5 seconds, all four of level 4 by 2.5 seconds.
    RunFor(1.5);
    EXPECT_EQ(EnderPearls::GetCount(), before);  // still showing
    RunFor(1.0);
    EXPECT_EQ(EnderPearls::GetCount(), before + 4);
}

TEST_F(MythicalMachinesTest, ThePopupNamesTheNextLevelInTheStoreAndTheCurrentOneInTheInventory) {
    // Has to come before the table, whose income texts are computed while it is built and depend
    // on the prestige level.
    PrestigeController::SetPrestigeLevel(3);
    // The store shows the level plus one, the inventory the level itself, and a 1 is left out of
    // the name. So level 2 reads "3" in the store and "2" in the inventory, while level 0 in the
    // store has no number. An empty pps means the income text isn't checked.
    struct Case {
        int32_t level;
        bool inventory;
        std::string name;
        std::string pps;
    } cases[] = {
        {0, false, "Mythical Machine Of Frost", "+" + GUIUtil::SuffixifyDouble(MBC::GetPPSForMythicalItem(MT::MythicalMachineOfFrost, 1)) + " PPS"},
        {1, true, "Mythical Machine Of Frost", GUIUtil::SuffixifyDouble(MBC::GetPPSForMythicalItem(MT::MythicalMachineOfFrost, 1)) + " PPS"},
        {2, false, "Mythical Machine Of Frost 3", ""},
        {2, true, "Mythical Machine Of Frost 2", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MBC::DeserializeMythicItems({{c.level, MT::MythicalMachineOfFrost}});
        UIScreenManager::Instance->Show(UIMythicalBlockPopup::PrefabScreenName);
        Frames(1);
        auto* popup = UIScreenManager::Instance->GetScreenComponent<UIMythicalBlockPopup>();
        ASSERT_NE(popup, nullptr);
        // The mode is set before the item is assigned, because the texts are read right after
        // AssignItem with no frame in between.
        popup->IsInventoryPopup = c.inventory;
        popup->AssignItem(GearStoreItem(Struts::ItemType::MythicalItem, 0));
        EXPECT_EQ(popup->nameText->text, c.name);
        if (!c.pps.empty()) {
            EXPECT_NE(popup->subDescriptionText->text.find(c.pps), std::string::npos) << popup->subDescriptionText->text;
        }
        UIScreenManager::Instance->BackToRoot();
        Frames(1);
    }
}

} // namespace
