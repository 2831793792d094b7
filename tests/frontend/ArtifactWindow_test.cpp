// The artifacts and the ender store in the window: the HUD's player button opens "PlayerEquipMenu",
// whose tab 2 lists the artifacts equipped first under the counter "equipped / slots"; a tap
// opens "ArtifactInfoPopup", which equips, locks, upgrades (the grown boosts in green), rerolls and
// trashes; slots are bought for runic; the store's tab 1 sells the ability slot for pearls and dims
// the row. Screenshots: the tab, the details after an upgrade, the store after the purchase.
#include <string>

#include "abilities/AbilityController.h"
#include "abilities/SkillController.h"
#include "abilities/UIPlayerEquipMenuScreen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"
#include "frontend/WindowTest.h"
#include "items/ArtifactController.h"
#include "items/ArtifactDust.h"
#include "items/EnderPearls.h"
#include "items/RunicDust.h"
#include "items/UIArtifactInfoPopup.h"
#include "items/UIArtifactTab.h"
#include "items/UIArtifactWidget.h"
#include "items/UIEnderStore.h"
#include "items/UISpendRunicPopup.h"
#include "mining/BootedGame.h"
#include "pickaxes/PickaxeController.h"
#include "state/GameDataSkills.h"
#include "store/UIStoreScreen.h"
#include "support/FakeAnalytics.h"
#include "ui/UIHUDController.h"
#include "ui/UIScreenManager.h"
#include "ui/UISimplePopup.h"
#include "ui/widgets/UITabArrowIndicator.h"
#include "ui/widgets/UITabbedWindow.h"

using namespace engine;

namespace {

using Slot = AbilityController::OriginSlot;

// Each test gets a freshly booted main scene, with the screen manager and the fake analytics kept
// for its checks. The tests mix two ways of driving the windows: taps through ClickOn, and direct
// calls to button handlers. They then compare what the widgets show with what the static
// controllers hold, so a window that fails to refresh is caught as well as wrong game state.
class ArtifactWindowTest : public tw::test::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // The fake goes in before the boot, so it is already in place for whatever the boot
        // reports.
        analytics = &tw::test::FakeAnalytics::Install();
        // A fatal assertion in SetUp makes the test framework skip the test body, so the tests can
        // use manager without checking it again.
        ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Step(n); }));
        manager = UIScreenManager::Instance.get();
        ASSERT_NE(manager, nullptr);
    }
    // Artifacts as chests hand them over.
    static void Arrive(int n, int32_t level) {
        // This goes straight to the controller and not through the window, so a tab that is
        // already open needs PopulateArtifacts afterwards.
        for (int i = 0; i < n; ++i) ArtifactController::AddNewArtifact(ArtifactController::GenerateNewArtifact(level));
    }
    // Uses EXPECT and an explicit return, because ASSERT macros return without a value and cannot
    // stand in a function that returns a pointer. The result can be null, so callers assert on it
    // before use.
    UIArtifactTab* OpenArtifactTab() {
        ClickOn(UIHUDController::Instance->playerLoc->gameObject(), 30);
        auto* menu = manager->GetScreenComponent<UIPlayerEquipMenuScreen>();
        EXPECT_NE(menu, nullptr);
        if (!menu) return nullptr;
        // The arrow targets and the tab children share one index, so kTabIndex picks both the
        // button to tap and the tab it should open.
        ClickOn(menu->tabArrowController->tabTargetData[UIArtifactTab::kTabIndex].moveTarget->gameObject(), 30);
        auto* tab = menu->tabWindowController->tabChildren[UIArtifactTab::kTabIndex]->GetComponent<UIArtifactTab>();
        EXPECT_TRUE(tab && tab->isActivated());
        return tab;
    }
    // The details popup is found by the same widget type that the list entries use, which is why
    // both offer targetArtifact.
    UIArtifactWidget* Details() const { return manager->GetScreenComponent<UIArtifactWidget>(); }
    // The OK of the confirmation on top.
    void Confirm() {
        // Only the screen on top is considered. When it is not a simple popup, the assertion
        // leaves Confirm alone and the calling test carries on, so later checks may fail as a
        // consequence.
        auto* popup = manager->GetActiveScreenComponent<UISimplePopup>();
        ASSERT_NE(popup, nullptr);
        popup->OnOkayButton();
        Step(20);
    }
    // A missing NUM gives an empty string, so the comparison fails with a readable message and the
    // end iterator is never dereferenced.
    static std::string Param(Handle<LocalizationParamsManager> p) {
        auto it = p->Parameters().find("NUM");
        return it == p->Parameters().end() ? "" : it->second;
    }
    UIScreenManager* manager = nullptr;
    tw::test::FakeAnalytics* analytics = nullptr;
};

TEST_F(ArtifactWindowTest, TheTabListsEquippedFirstAndTheDetailsEquipUpgradeLockRerollAndTrash) {
    Arrive(4, 6);
    // The last of the four is equipped on purpose: finding an equipped one at the front of the
    // list then shows sorting and not mere arrival order.
    ArtifactController::EquipArtifact(ArtifactController::GetAllArtifacts()[3].get());
    UIArtifactTab* tab = OpenArtifactTab();
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(Param(tab->numEquipTextParam), "1 / 3");
    EXPECT_FALSE(tab->numArtifactTextRow->activeSelf());
    EXPECT_EQ(tab->widgets()[0]->targetArtifact()->currState, 1) << "equipped first";
    Step(10);
    Shot("artifact-tab.png");

    // A tap opens the details and clears the new badge.
    UIArtifactWidget* entry = tab->widgets()[1].get();
    ArtifactData* artifact = entry->targetArtifact();
    ASSERT_TRUE(artifact->isNew);
    ClickOn(entry->gameObject(), 30);
    EXPECT_EQ(manager->GetActiveScreenName(), UIArtifactInfoPopup::kScreenName);
    UIArtifactWidget* details = Details();
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(details->targetArtifact(), artifact);
    EXPECT_FALSE(artifact->isNew);

    // The label sits inside its button, so the tap goes to the label's parent. The lock, upgrade,
    // reroll and trash taps below do the same.
    ClickOn(details->equipTextLoc->gameObject()->transform()->parent()->gameObject(), 10);
    EXPECT_EQ(artifact->currState, 1);
    // The tab behind the popup has to follow the change while the details are still open.
    EXPECT_EQ(Param(tab->numEquipTextParam), "2 / 3");
    ClickOn(details->lockTextLoc->gameObject()->transform()->parent()->gameObject(), 10);
    EXPECT_TRUE(artifact->isLocked);
    // The label names what the next tap would do, so a locked artifact offers the unlock.
    EXPECT_EQ(details->lockTextLoc->Term(), "ARTIFACT/ACTION_UNLOCK");

    // Upgrade for dust: the boost that grew shows in green.
    ArtifactDust::Setup(1000);
    // Read before the upgrade, so the check uses the price that was quoted even if the cost
    // changes with the level.
    const int32_t price = artifact->UpgradeDustCost();
    ClickOn(details->upgradeCostText->gameObject()->transform()->parent()->gameObject(), 20);
    Confirm();
    EXPECT_EQ(artifact->basePowerLevel, 7);
    EXPECT_EQ(ArtifactDust::GetCount(), 1000 - price);
    // The artifact is generated, so the test does not fix which boost grows or whether it is
    // active. Joining the four texts lets the green tag appear in any of them.
    const std::string shown = details->abilityEffectText->text + details->skillEffectText->text +
                              details->inactiveAbilityText->text + details->inactiveSkillText->text;
    EXPECT_NE(shown.find("<color=#00FF00>"), std::string::npos) << shown;
    Step(10);
    Shot("artifact-details-upgraded.png");

    const int32_t seed = artifact->randomSeedValue;
    ClickOn(details->rerollCostText->gameObject()->transform()->parent()->gameObject(), 20);
    Confirm();
    EXPECT_NE(artifact->randomSeedValue, seed);

    ClickOn(details->trashText->gameObject()->transform()->parent()->gameObject(), 20);
    Confirm();
    EXPECT_EQ(ArtifactController::GetAllArtifacts().size(), 3u);
    EXPECT_NE(manager->GetActiveScreenName(), UIArtifactInfoPopup::kScreenName) << "a trash closes the details";
}

TEST_F(ArtifactWindowTest, TheCountersAndTheSlotsBoughtForRunic) {
    // 24 is the last count with the row hidden; the one added below makes 25 and brings it up.
    Arrive(24, 1);
    UIArtifactTab* tab = OpenArtifactTab();
    ASSERT_NE(tab, nullptr);
    EXPECT_FALSE(tab->numArtifactTextRow->activeSelf());
    Arrive(1, 1);
    tab->PopulateArtifacts();
    EXPECT_TRUE(tab->numArtifactTextRow->activeSelf());
    EXPECT_EQ(Param(tab->numArtifactTextParam), "25 / 100");

    // The buy-a-slot button: the first bought slot costs 300.
    RunicDust::Setup(5000);
    ClickOn(tab->addSlotButtonTransform.get(), 20);
    auto* spend = manager->GetScreenComponent<UISpendRunicPopup>();
    ASSERT_NE(spend, nullptr);
    EXPECT_EQ(spend->cost, 300);
    spend->OnYesButton();
    Step(20);
    EXPECT_EQ(ArtifactController::artifactSlotsUnlocked, 1);
    EXPECT_EQ(RunicDust::GetCount(), 4700);

    // Every slot in use with six bought: equipping offers the seventh for 900 and equips at once.
    ArtifactController::RestoreArtifactSlots(6);
    // Equips indexes 1 to 9 of the 25 artifacts, which fills all nine slots and leaves the others
    // unequipped.
    for (int i = 0; i < ArtifactController::numArtifactSlots(); ++i)
        ASSERT_TRUE(ArtifactController::EquipArtifact(ArtifactController::GetAllArtifacts()[static_cast<size_t>(i) + 1].get()));
    tab->PopulateArtifacts();
    // Equipped artifacts come first, so the last widget holds an unequipped one.
    UIArtifactWidget* held = tab->widgets().back().get();
    ASSERT_EQ(held->targetArtifact()->currState, 0);
    held->OnEquipButton();
    Step(20);
    // Fetched again, because the pointer from the first purchase belongs to a popup that was
    // already answered.
    spend = manager->GetScreenComponent<UISpendRunicPopup>();
    ASSERT_NE(spend, nullptr);
    EXPECT_EQ(spend->cost, 900);
    // Taken before the purchase, since equipping changes the sort order and a refresh could bind
    // this widget to another artifact.
    ArtifactData* waiting = held->targetArtifact();
    spend->OnYesButton();
    Step(20);
    EXPECT_EQ(ArtifactController::artifactSlotsUnlocked, 7);
    EXPECT_EQ(waiting->currState, 1);
    EXPECT_FALSE(tab->addSlotButtonTransform->activeSelf()) << "ten slots: nothing more to buy";
}

TEST_F(ArtifactWindowTest, TheEnderStoreSellsTheAbilitySlotAndDimsTheRow) {
    // One pearl short of the price of 10, to reach the refusal first.
    EnderPearls::Setup(9);
    ClickOn(UIHUDController::Instance->storeLoc->gameObject(), 30);
    auto* store = manager->GetScreenComponent<UIStoreScreen>();
    ASSERT_NE(store, nullptr);
    store->tabWindowController->ShowTabIndex(UIEnderStore::kTabIndex);
    Step(5);
    auto* ender = store->tabWindowController->tabChildren[UIEnderStore::kTabIndex]->GetComponent<UIEnderStore>();
    ASSERT_TRUE(ender && ender->isActivated());
    EXPECT_EQ(ender->abilityCostText->text, "10");
    EXPECT_EQ(ender->playerTreeCostText->text, "1") << "never below one pearl";

    // Nine pearls: the purchase is refused and nothing is paid.
    ClickOn(ender->abilityCostText->transform()->parent()->parent()->gameObject(), 20);
    Confirm();
    EXPECT_EQ(EnderPearls::GetCount(), 9);
    // The refusal is a second simple popup that follows the confirmed question. It is dismissed
    // below so that the store is on top again for the next try.
    auto* refused = manager->GetActiveScreenComponent<UISimplePopup>();
    ASSERT_NE(refused, nullptr);
    EXPECT_EQ(refused->titleLoc->Term(), "UI_POPUP/NOT_ENOUGH_ENDER_PEARLS_TITLE");
    refused->OnOkayButton();
    Step(20);

    // Exactly the price, so a balance equal to the cost must be enough and must end at zero.
    EnderPearls::Setup(10);
    ClickOn(ender->abilityCostText->transform()->parent()->parent()->gameObject(), 20);
    Confirm();
    EXPECT_EQ(EnderPearls::GetCount(), 0);
    EXPECT_TRUE(AbilityController::IsSpecialSlotUnlocked(Slot::EnderShop));
    EXPECT_EQ(manager->GetActiveScreenName(), ScreenNames::PlayerEquipMenu) << "the new slot is shown";

    // The purchase led to the equip menu, so the store is opened again. The ender pointer from
    // before is reused, which relies on the tab object outliving the switch.
    ClickOn(UIHUDController::Instance->storeLoc->gameObject(), 30);
    EXPECT_FLOAT_EQ(ender->AbilitySlotCG->alpha, 0.5f);
    EXPECT_FALSE(ender->AbilitySlotCG->interactable);
    EXPECT_EQ(ender->AbilitySlotTxt->Term(), "UI_MENUS/ENDER_STORE_ASLOT_GOT");
    Transform* row = ender->AbilitySlotCG->transform();
    EXPECT_EQ(row->parent()->GetChild(row->parent()->childCount() - 1), row) << "owned rows go to the end";
    Step(10);
    Shot("ender-store.png");
}

TEST_F(ArtifactWindowTest, TranscendAndGlitchFromTheEnderStore) {
    // The tab is built directly under the manager without opening the store, so the test calls
    // UpdateView itself whenever the texts and rows should follow the state.
    auto* ender = UIEnderStore::BuildTab(manager->transform())->GetComponent<UIEnderStore>();
    GameData::skillTreePrestigeLevels.assign(3, 0);
    // Only the first tree has levels, so its price rises to 15 while the chest tree stays at the
    // minimum of 1.
    GameData::skillTreePrestigeLevels[0] = 20;
    ender->UpdateView();
    EXPECT_EQ(ender->playerTreeCostText->text, "15");
    EXPECT_EQ(ender->chestTreeCostText->text, "1");

    EnderPearls::Setup(30);
    // Called directly, with no confirmation to answer. The pickaxe costs 25 pearls: 30 before, 5
    // after.
    ender->EyeOfEnderUnlock();
    EXPECT_TRUE(PickaxeController::IsUnlocked(Pickaxe::Glitch));
    EXPECT_EQ(EnderPearls::GetCount(), 5);
    // Points into the event list and ends on the last match. It is read straight away, before
    // anything could add events and move the list's storage.
    const tw::test::FakeAnalytics::Event* unlocked = nullptr;
    for (const auto& e : analytics->events)
        if (e.name == "PickaxeEvent") unlocked = &e;
    ASSERT_NE(unlocked, nullptr);
    // A missing key or a value of another type throws here, which the test framework reports as a
    // failure.
    EXPECT_EQ(std::get<std::string>(unlocked->parameters.at("currency_name")), "ender_pearl");
    EXPECT_EQ(std::get<std::string>(unlocked->parameters.at("type")), "Glitch");
    ender->UpdateView();
    EXPECT_FALSE(ender->EnderPickRowRoot->activeSelf()) << "an owned pickaxe leaves the store";
}

} // namespace
