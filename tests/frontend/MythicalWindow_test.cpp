// The mythical machines in the window, over the booted game: a level-1 Machine of Frost stands
// beside the block, frost shards come on its top edge while the power runs and a click breaks
// one; the machine popup in store and inventory mode. Screenshots.
#include <string>

#include "engine/ui/Text.h"
#include "frontend/WindowTest.h"
#include "items/GearStoreItem.h"
#include "mining/BootedGame.h"
#include "mining/MachineOfFrostSpawner.h"
#include "mining/MythicalBlockController.h"
#include "mining/MythicalMachineTemplates.h"
#include "mining/TapClickArea.h"
#include "mining/UIMythicalBlockPopup.h"
#include "pickaxes/PickaxePowerController.h"
#include "progression/PrestigeController.h"
#include "ui/UIScreenManager.h"

using namespace engine;

namespace {

using MT = MythicalPPSItemType;

class MythicalWindowTest : public tw::test::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Step(n); }));
    }
};

TEST_F(MythicalWindowTest, AMachineStandsBesideTheBlockAndItsShardsBreakOnAClick) {
    PrestigeController::SetPrestigeLevel(1);
    MythicalBlockController::UpgradeMythicItem(MT::MythicalMachineOfFrost);
    MythicalBlockController::UpgradeMythicItem(MT::FabledGuantletOfFire);
    Step(3);
    auto it = MythicalBlockController::MythicalItemDefinitions().find(MT::MythicalMachineOfFrost);
    ASSERT_NE(it, MythicalBlockController::MythicalItemDefinitions().end());
    GameObject* machine = it->second.GameObjectInstance.get();
    ASSERT_NE(machine, nullptr);
    auto* frost = machine->GetComponent<MachineOfFrostSpawner>();
    PickaxePowerController::SetState(PickaxePowerController::PowerState::Active);
    for (int i = 0; i < 3; ++i) frost->SpawnChildShard();
    Step(3);
    EXPECT_EQ(frost->shardCount, 3);
    Shot("mythical-frost-shards.png");

    // A click on a shard breaks it and lengthens the power.
    const float before = PickaxePowerController::CurrentDuration;
    auto* shard = Object::FindObjectOfType<MythicalShardView>();
    ASSERT_NE(shard, nullptr);
    const Vector3 at = shard->transform()->position();
    ClickAt(static_cast<int>(at.x), static_cast<int>(at.y), 3);
    EXPECT_GT(PickaxePowerController::CurrentDuration, before);
}

TEST_F(MythicalWindowTest, ThePopupInStoreAndInventoryMode) {
    PrestigeController::SetPrestigeLevel(3);
    MythicalBlockController::UpgradeMythicItem(MT::MythicalMachineOfFrost);
    UIScreenManager* manager = UIScreenManager::Instance.get();
    for (bool inventory : {false, true}) {
        manager->Show(UIMythicalBlockPopup::PrefabScreenName);
        Step(2);
        auto* popup = manager->GetScreenComponent<UIMythicalBlockPopup>();
        ASSERT_NE(popup, nullptr);
        popup->IsInventoryPopup = inventory;
        popup->AssignItem(GearStoreItem(Struts::ItemType::MythicalItem, 0));
        Step(20);
        Shot(inventory ? "mythical-popup-inventory.png" : "mythical-popup-store.png");
        manager->BackToRoot();
        Step(10);
    }
}

} // namespace
