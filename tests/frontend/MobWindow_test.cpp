// Mobs in the window, over the booted game: the instant mob bought in the store brings a creep over
// the field with its first-creep hint; clicks tint and shake it and knock it back in waves; the
// kill flies its block icons into the inventory and the counts rise; a chest creep's kill fills a
// chest slot; a boss summon clears every mob. Screenshots: the wave, a hit, the kill, the chest creep's slot.
#include <algorithm>
#include <string>

#include "WindowTest.h"
#include "bosses/BossControllerNew.h"
#include "bosses/MobControllerNew.h"
#include "bosses/MobGameObject.h"
#include "chests/ChestController.h"
#include "engine/Camera.h"
#include "engine/Tween.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "engine/ui/RecyclingScrollView.h"
#include "items/GearStoreItem.h"
#include "items/GearStoreScrollController.h"
#include "items/RunicDust.h"
#include "items/UIGearStoreItem.h"
#include "items/UIGearStoreTab.h"
#include "mining/BootedGame.h"
#include "progression/RecordsController.h"
#include "state/GameBalance.h"
#include "state/GameDataInventory.h"
#include "state/Struts.h"
#include "store/UIStoreScreen.h"
#include "ui/UIHUDController.h"
#include "ui/UIScreenManager.h"
#include "ui/widgets/UITabbedWindow.h"

using namespace engine;

namespace {

class MobWindowTest : public tw::test::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Step(n); }));
        // The interval roll may have brought one while the game booted.
        MobControllerNew::ClearAllMobs();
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
    // Bought in the store's gear tab, at the bottom of its list, for runic that the popup asks for.
    RunicDust::Setup(500);
    UIScreenManager* manager = UIScreenManager::Instance.get();
    ClickOn(UIHUDController::Instance->storeLoc->gameObject(), 20);
    auto* store = manager->GetScreenComponent<UIStoreScreen>();
    ASSERT_NE(store, nullptr);
    auto* tab = store->tabWindowController->tabChildren[UIStoreScreen::kGearTab]->GetComponent<UIGearStoreTab>();
    tab->scrollController->scroller->SetNormalizedScrollPosition(1.0f);
    Step(2);
    UIGearStoreItem* row = nullptr;
    for (RecyclingCell* c : tab->scrollController->scroller->ActiveCells())
        if (auto* r = ComponentCast<UIGearStoreItem>(c); r && r->targetItem->iType == Struts::ItemType::StorePowerup &&
                                                          r->targetItem->itemIndex == static_cast<int32_t>(Struts::StorePowerups::InstantMob))
            row = r;
    ASSERT_NE(row, nullptr);
    ClickOn(row->buyButton->gameObject(), 20);
    Transform* yes = manager->LoadedScreen(manager->GetActiveScreenName())->transform()->Find("Box/YesButton");
    ASSERT_NE(yes, nullptr) << "the runic popup asks first";
    ClickOn(yes->gameObject(), 20);
    EXPECT_EQ(RunicDust::GetCount(), 500 - GameBalance::gameBalance->mobSummonCost);
    Step(30);  // the purchase has closed the store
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
