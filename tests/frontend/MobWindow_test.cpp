// Mobs in the window, over the booted game: the store's instant mob brings a creep over the field
// with its first-creep hint; clicks tint and shake it and knock it back in waves; the kill flies
// its block icons into the inventory and the counts rise; a chest creep's kill fills a chest slot;
// a boss summon clears every mob. Screenshots: the wave, a hit, the kill, the chest creep's slot.
#include <algorithm>
#include <string>

#include "WindowTest.h"
#include "bosses/BossControllerNew.h"
#include "bosses/MobControllerNew.h"
#include "bosses/MobGameObject.h"
#include "chests/ChestController.h"
#include "chests/ItemCost.h"
#include "engine/Camera.h"
#include "engine/Tween.h"
#include "engine/physics/Collider.h"
#include "mining/BootedGame.h"
#include "progression/RecordsController.h"
#include "state/GameData.h"
#include "state/Struts.h"

using namespace engine;

namespace {

class MobWindowTest : public tw::test::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Step(n); }));
        // The interval roll may have brought one while the game booted.
        MobControllerNew::ClearAllMobs();
        // The power meter's button stands where a mob from the right waits, over it: a click there
        // is the button's. The clicks here aim at the mob wherever it stands.
        GameObject* power = GameObject::Find("PickaxePowerGUI");
        ASSERT_NE(power, nullptr);
        power->SetActive(false);
        Step(1);
    }
    static MobGameObject* FirstMob() {
        const auto mobs = MobGameObject::MobsOnScreen();
        return mobs.empty() ? nullptr : mobs.front()->GetComponent<MobGameObject>();
    }
    // Clicks the mob where the player sees it.
    void ClickMob(MobGameObject* mob, int framesAfter = 2) {
        const Vector3 s = CameraView::MainOrDefault().WorldToScreenPoint(mob->transform()->position());
        ClickAt(static_cast<int>(s.x), Screen::height - static_cast<int>(s.y), framesAfter);
    }
    // Clicks until the mob is gone (waits out each wave's knock-back); the screenshot of the kill
    // is taken the frame after it.
    void KillByClicks(MobGameObject* mob, const std::string& killShot) {
        Handle<MobGameObject> h(mob);
        for (int guard = 0; h && guard < 60; ++guard) {
            // Between waves the mob is knocked back and walks in again; it takes taps once it stands.
            for (int wait = 0; h && wait < 120 && (Tween::IsTweening(h->gameObject()) || !h->thisCollider->enabled()); ++wait) Step(1);
            if (!h) break;
            ClickMob(h.get(), 8);
        }
        ASSERT_FALSE(h);
        Step(20);  // the icons are on their way
        if (!killShot.empty()) Shot(killShot);
    }
};

TEST_F(MobWindowTest, AStoreMobIsClickedDownInWavesAndPaysItsBlocks) {
    // Every slot taken: the store's mob is the biome's creep, not a chest creep.
    for (auto& slot : ChestController::instance()->chests) slot.chestState = ChestData::ChestState::Active;
    GameData::AddBlockToInventory(BlockIndex::Dirt, 1, false, 1);
    ASSERT_TRUE(GameData::attemptStorePowerupPurchase(Struts::StorePowerups::InstantMob, ItemCost(BlockIndex::Dirt, 1)));
    Step(50);
    MobGameObject* mob = FirstMob();
    ASSERT_NE(mob, nullptr);
    Shot("mob-wave.png");
    const int32_t taps = mob->CurrentTapHealth;
    ClickMob(mob, 1);
    Shot("mob-hit.png");
    EXPECT_EQ(mob->CurrentTapHealth, taps - 1);
    const int32_t powder = GameData::GetBlockCount(BlockIndex::Gunpowder);
    const int32_t kills = RecordsController::GetIntRecord(Record::MobCreepWins);
    Step(10);
    KillByClicks(mob, "mob-kill.png");
    EXPECT_GT(GameData::GetBlockCount(BlockIndex::Gunpowder), powder);
    EXPECT_EQ(RecordsController::GetIntRecord(Record::MobCreepWins), kills + 1);
}

TEST_F(MobWindowTest, AChestCreepFillsASlotAndABossSummonClearsTheMobs) {
    auto& slots = ChestController::instance()->chests;
    for (auto& slot : slots) slot.chestState = ChestData::ChestState::Empty;
    MobControllerNew::SummonMob(MobType::CreepChest, 1, true, 0);
    Step(50);
    MobGameObject* creep = FirstMob();
    ASSERT_NE(creep, nullptr);
    KillByClicks(creep, "");
    const auto filled = std::count_if(slots.begin(), slots.end(), [](const ChestData& c) { return c.chestState != ChestData::ChestState::Empty; });
    EXPECT_EQ(filled, 1);
    Shot("mob-chest-creep.png");

    MobControllerNew::SummonMob(MobType::Creep, 2, true, 0);
    Step(50);
    ASSERT_TRUE(MobControllerNew::IsMobActive());
    BossControllerNew::SummonBoss(BossType::Meatloaf, true);
    Step(6);
    EXPECT_FALSE(MobControllerNew::IsMobActive());
}

} // namespace
