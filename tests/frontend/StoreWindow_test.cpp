// The pickaxe store in the window, over the booted game: the HUD's store button opens it on the
// pickaxe rows; a player short of Clay reads held/price in red; buying an affordable one unlocks
// it and returns to the main screen; a row's info button shows the legacy card. Screenshots.
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frontend/WindowTest.h"
#include "mining/BootedGame.h"
#include "pickaxes/PickaxeController.h"
#include "pickaxes/PickaxeInfoPopup.h"
#include "pickaxes/PickaxeStoreRow.h"
#include "pickaxes/UIPickaxeStoreRow.h"
#include "pickaxes/UIPickaxeStoreTab.h"
#include "state/GameDataInventory.h"
#include "state/GameDataPickaxes.h"
#include "store/UIStoreScreen.h"
#include "ui/PopupLook.h"
#include "ui/PopupViewController.h"
#include "ui/ScreenNames.h"
#include "ui/UIHUDController.h"
#include "ui/UIScreenManager.h"
#include "ui/widgets/UITabArrowIndicator.h"
#include "ui/widgets/UITabbedWindow.h"

using namespace engine;

namespace {

class StoreWindowTest : public tw::test::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Step(n); }));
        manager = UIScreenManager::Instance.get();
        ASSERT_NE(manager, nullptr);
    }
    UIPickaxeStoreTab* OpenStore() {
        ClickOn(UIHUDController::Instance->storeLoc->gameObject(), 20);
        auto* store = manager->GetScreenComponent<UIStoreScreen>();
        if (!store) return nullptr;
        // The store opens on its first tab; the pickaxes are a tab button away.
        ClickOn(store->tabWindowController->arrowController->tabTargetData[UIStoreScreen::kPickaxeTab].moveTarget->gameObject(), 10);
        return store->tabWindowController->tabChildren[UIStoreScreen::kPickaxeTab]->GetComponent<UIPickaxeStoreTab>();
    }
    static UIPickaxeStoreRow* RowOf(UIPickaxeStoreTab* tab, Pickaxe p) {
        for (auto& [row, widget] : tab->m_pickToWidgetDict)
            if (row->pick == p) return widget.get();
        return nullptr;
    }
    UIScreenManager* manager = nullptr;
};

TEST_F(StoreWindowTest, TheStoreButtonOpensThePickaxeStoreAndBuyingReturnsToTheMainScreen) {
    GameData::activeBlockInventory[static_cast<size_t>(BlockIndex::Clay)] = 40;
    UIPickaxeStoreTab* tab = OpenStore();
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(manager->GetActiveScreenName(), ScreenNames::StoreScreen);
    UIPickaxeStoreRow* clay = RowOf(tab, Pickaxe::Clay);
    ASSERT_NE(clay, nullptr);
    ASSERT_TRUE(clay->gameObject()->activeInHierarchy());
    EXPECT_EQ(clay->costText->text, "40/" + clay->targetItem->costLabelSuffix);
    EXPECT_EQ(clay->costText->color, PopupLook::kPriceShort);
    Shot("store-pickaxes.png");

    ClickOn(clay->transform()->Find("InfoButton")->gameObject(), 20);
    PopupViewController* q = PopupViewController::Find();
    ASSERT_NE(q, nullptr);
    EXPECT_NE(dynamic_cast<PickaxeInfoPopup*>(q->currentView.get()), nullptr);
    Shot("store-pickaxe-info.png");
    ClickAt(270, 100, 10);  // a tap anywhere closes it
    EXPECT_EQ(q->currentView, nullptr);

    GameData::activeBlockInventory[static_cast<size_t>(BlockIndex::Clay)] = clay->targetItem->iCost->cost;
    tab->UpdateView();
    ClickOn(clay->buyButton->gameObject(), 10);
    EXPECT_TRUE(PickaxeController::IsUnlocked(Pickaxe::Clay));
    EXPECT_EQ(manager->GetActiveScreenName(), ScreenNames::Main);
}

TEST_F(StoreWindowTest, WithNothingOfferedTheHintShows) {
    for (Pickaxe p : EnumValues<Pickaxe>()) {
        GameData::pickaxesUnlocked[static_cast<size_t>(p)] = true;
        GameData::pickaxeLevels[static_cast<size_t>(p)] = 1;
    }
    UIPickaxeStoreTab* tab = OpenStore();
    ASSERT_NE(tab, nullptr);
    EXPECT_TRUE(tab->emptyTextLoc->gameObject()->activeInHierarchy());
    Shot("store-empty.png");
}

} // namespace
