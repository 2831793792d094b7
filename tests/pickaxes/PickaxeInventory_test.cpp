// The pickaxe tab of the inventory and its popups: the multi-level upgrade offer and its
// background tap, the hidden pickaxes, a runic-priced pickaxe's bar and confirmation, equipping
// refused while the power runs, failed upgrade taps and the not-enough flyby, favourites, the
// grid's order; the info popup's passive text and cross-promotion button, the locked popup's
// coming-soon text.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/Localizer.h"
#include "core/StandInCalls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"
#include "items/RunicDust.h"
#include "items/UISpendRunicPopup.h"
#include "mining/MainSceneMiningTest.h"
#include "mining/UIInventoryMenuScreen.h"
#include "pickaxes/PickaxeController.h"
#include "pickaxes/PickaxePowerController.h"
#include "pickaxes/UIPickaxeInfoPopup.h"
#include "pickaxes/UIPickaxeInventoryItem.h"
#include "pickaxes/UIPickaxeInventoryTab.h"
#include "pickaxes/UIPickaxeLockedPopup.h"
#include "progression/PrestigeController.h"
#include "state/GameDataInventory.h"
#include "state/GameDataPickaxes.h"
#include "state/GameDataPicks.h"
#include "ui/FlybyPopup.h"
#include "ui/PopupViewController.h"
#include "ui/UIScreenManager.h"
#include "ui/UISimplePopup.h"
#include "ui/widgets/UIBarFill.h"
#include "ui/widgets/UITabbedWindow.h"

namespace {

using PC = PickaxeController;

// Tests change the game's shared state directly, open the tab, call the click handlers that the
// buttons would call, then let a frame or two pass so that popups and screens can open or close
// before the checks.
class PickaxeInventoryTest : public tw::test::MainSceneMiningTest {
protected:
    // Shows the inventory screen, gives it a frame, selects the pickaxe tab and gives that a frame
    // too. Returns null if the screen's component is not found, so callers assert on the result. A
    // test that has closed the screen calls this again instead of keeping its old tab pointer.
    UIPickaxeInventoryTab* Open() {
        UIScreenManager::Instance->Show(ScreenNames::InventoryMenu);
        Frames(1);
        auto* menu = UIScreenManager::Instance->GetScreenComponent<UIInventoryMenuScreen>();
        if (!menu) return nullptr;
        menu->tabWindowController->ShowTabIndex(UIInventoryMenuScreen::kPickaxeTab);
        Frames(1);
        return menu->tabWindowController->tabChildren[UIInventoryMenuScreen::kPickaxeTab]->GetComponent<UIPickaxeInventoryTab>();
    }
    // Writes both arrays directly, with no payment and no event, so an open tab is not told. Level
    // 0 locks the pickaxe again. Tests that need an item in the grid call this before Open.
    static void Own(Pickaxe p, int32_t level) {
        GameData::pickaxesUnlocked[static_cast<size_t>(p)] = level > 0;
        GameData::pickaxeLevels[static_cast<size_t>(p)] = level;
    }
    // Returns null when the grid has no item for the pickaxe, as with a hidden locked one. The
    // tab's list keeps ownership of the item.
    static UIPickaxeInventoryItem* ItemOf(UIPickaxeInventoryTab* tab, Pickaxe p) {
        for (auto& i : tab->m_items)
            if (i && i->pickaxe == p) return i.get();
        return nullptr;
    }
    // The first pickaxe of the catalogue that passes the test.
    template <class F>
    static std::optional<Pickaxe> Find(F&& f) {
        // The search stops at the first match in catalogue order, so a predicate that changes
        // state, as the runic test's does, touches no pickaxe after it.
        for (Pickaxe p : engine::EnumValues<Pickaxe>())
            if (f(p)) return p;
        return std::nullopt;
    }
    static std::string Front() { return UIScreenManager::Instance->GetActiveScreenName(); }
};

TEST_F(PickaxeInventoryTest, BlocksForThreeMoreLevelsOfferThemAllOrOneAndABackgroundTapBuysNothing) {
    PrestigeController::SetPrestigeLevel(3);  // room for three more levels of Wood
    UIPickaxeInventoryTab* tab = Open();
    ASSERT_NE(tab, nullptr);
    const Pickaxe p = PC::ActivePickaxe;
    ASSERT_TRUE(PC::IsUpgradableNow(p));
    ASSERT_NE(PC::GetPurchaseBlock(p), BlockIndex::Runic);
    const int32_t level = PC::GetLevel(p);
    const int32_t cost = PC::GetBlockCost(p);
    ASSERT_TRUE(PC::IsUpgradableToLevel(p, level + 3));
    // Enough for three levels but not for a fourth. At a cost of 10 this is 35 blocks; three
    // levels take 30 and leave 5, which is the cost / 2 checked at the end.
    GameData::activeBlockInventory[static_cast<size_t>(PC::GetPurchaseBlock(p))] = 3 * cost + cost / 2;
    // The alphas below are compared with exactly 1, so this wait has to outlast the bar's
    // appearance.
    RunFor(0.7);
    EXPECT_FLOAT_EQ(tab->statDisplayRect->anchorMin.y, UIPickaxeInventoryTab::DisplayAreaAnchorMin);
    EXPECT_EQ(tab->upgradeRootFade->alpha, 1.0f);
    EXPECT_EQ(tab->blocksUpgradeBarCG->alpha, 1.0f);
    EXPECT_EQ(tab->blocksResCountTxt->text, std::to_string(cost));

    // With more than one level affordable, the click opens a choice and buys nothing yet.
    tab->OnBlockUpgradeClick();
    Frames(2);
    auto* popup = UIScreenManager::Instance->GetScreenComponent<UISimplePopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->messageLoc->Term(), "UI_POPUP/UPGRADE_MULTI_BODY");
    // The number in the message is the level reached, not the count of levels bought: from level 1
    // it reads 4.
    EXPECT_EQ(popup->messageLocParams->Parameters().at(Localizer::NUM_KEY), std::to_string(level + 3));
    EXPECT_EQ(popup->okButtonLoc->Term(), "UI_POPUP/RESPONSE_YES");
    EXPECT_EQ(popup->cancelButtonLoc->Term(), "UI_POPUP/UPGRADE_MULTI_1LVL");
    // The background has a handler of its own. It must not be confused with the cancel button,
    // which is labelled as the purchase of a single level.
    popup->OnClickBlockCancel();
    Frames(2);
    EXPECT_EQ(PC::GetLevel(p), level) << "the background closes it without a purchase";

    tab->OnBlockUpgradeClick();
    Frames(2);
    // The first popup was closed, so the component is looked up anew before it is used.
    popup = UIScreenManager::Instance->GetScreenComponent<UISimplePopup>();
    ASSERT_NE(popup, nullptr);
    popup->OnOkayButton();
    Frames(2);
    EXPECT_EQ(PC::GetLevel(p), level + 3);
    EXPECT_EQ(GameData::GetBlockCount(PC::GetPurchaseBlock(p)), cost / 2);
}

TEST_F(PickaxeInventoryTest, FourFailedUpgradeTapsSoundAndTheFifthShowsTheNotEnoughFlyby) {
    PrestigeController::SetPrestigeLevel(1);
    UIPickaxeInventoryTab* tab = Open();
    ASSERT_NE(tab, nullptr);
    // With no blocks of the paying kind, each tap in the loop fails.
    GameData::activeBlockInventory[static_cast<size_t>(PC::GetPurchaseBlock(PC::ActivePickaxe))] = 0;
    PopupViewController* queue = PopupViewController::Find();
    ASSERT_NE(queue, nullptr);
    // The expected count runs 1, 2, 3, 4, 0, 1: the fifth failure resets it and brings the flyby.
    // No frame passes inside the loop, so at the sixth tap that flyby is still showing or queued.
    for (int tap = 1; tap <= 6; ++tap) {
        SCOPED_TRACE(tap);
        tab->OnBlockUpgradeClick();
        EXPECT_EQ(tab->errorCount, tap % 5);
        // A flyby may already be the current view or still be waiting in the queue, and either
        // counts as shown.
        const bool flyby = queue->currentView || !queue->popupQueue.empty();
        EXPECT_EQ(flyby, tap >= 5);
    }
    // The sixth tap left the count at 1, so a reset to 0 can be told from no change.
    tab->OnPickaxeChange();
    EXPECT_EQ(tab->errorCount, 0) << "a refresh starts the count again";
}

TEST_F(PickaxeInventoryTest, AHiddenLockedPickaxeHasNoItemAndTheGridListsUnlockedFirst) {
    const auto hidden = Find([](Pickaxe p) { return PC::GetIsHidden(p); });
    ASSERT_TRUE(hidden.has_value());
    // A second hidden pickaxe is optional. If the catalogue has just one, the checks on an
    // unlocked hidden pickaxe are left out.
    const auto hiddenToo = Find([&](Pickaxe p) { return PC::GetIsHidden(p) && p != *hidden; });
    if (hiddenToo) Own(*hiddenToo, 1);  // unlocked before the tab is first shown: listed
    Own(Pickaxe::Glass, 3);
    UIPickaxeInventoryTab* tab = Open();
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(ItemOf(tab, *hidden), nullptr);
    if (hiddenToo) {
        EXPECT_NE(ItemOf(tab, *hiddenToo), nullptr);
    }
    ASSERT_GT(tab->m_items.size(), 10u);
    // The grid is two runs, unlocked then locked, each sorted by its own render order. Orders 0, 5
    // for the unlocked and 1, 3 for the locked are therefore correct, although 1 follows 5.
    bool seenLocked = false;
    int32_t lastOrder = -1;
    for (auto& item : tab->m_items) {
        const bool unlocked = PC::IsUnlocked(item->pickaxe);
        // At the first locked item the order starts over. This has to come before seenLocked is
        // updated, or the start of the second run would go unnoticed.
        if (!unlocked && !seenLocked) lastOrder = -1;
        EXPECT_FALSE(unlocked && seenLocked) << "unlocked pickaxes come first";
        seenLocked = seenLocked || !unlocked;
        EXPECT_GE(PC::GetRenderOder(item->pickaxe), lastOrder);
        lastOrder = PC::GetRenderOder(item->pickaxe);
        // A coming-soon pickaxe is locked too, but its item does not show the lock.
        EXPECT_EQ(item->lockRoot->activeSelf(), !unlocked && !PC::GetIsComingSoon(item->pickaxe));
        // Nothing is a favourite yet, so all items sit in the main grid.
        EXPECT_EQ(item->transform()->parent(), tab->layout->transform());
    }
    EXPECT_TRUE(ItemOf(tab, Pickaxe::Wood)->selectedCircle->gameObject()->activeSelf());
    EXPECT_FALSE(ItemOf(tab, Pickaxe::Glass)->selectedCircle->gameObject()->activeSelf());

    // A star moves the item into the favourites section, which shows from then on.
    EXPECT_FALSE(tab->favoriteGridAreaRect->gameObject()->activeSelf());
    ItemOf(tab, Pickaxe::Glass)->OnStarClick();
    EXPECT_TRUE(tab->favoriteGridAreaRect->gameObject()->activeSelf());
    EXPECT_TRUE(tab->favoriteTextAreaRect->gameObject()->activeSelf());
    EXPECT_EQ(ItemOf(tab, Pickaxe::Glass)->transform()->parent(), tab->favoriteGridAreaRect->transform());
    EXPECT_TRUE(ItemOf(tab, Pickaxe::Glass)->favoriteStar->activeSelf());
    EXPECT_TRUE(tab->DisabledFavoritePickaxeStarTop->activeSelf()) << "the equipped Wood is no favourite";
    // The same click takes the star back. Glass was the sole favourite, so the section empties and
    // hides.
    ItemOf(tab, Pickaxe::Glass)->OnStarClick();
    EXPECT_FALSE(tab->favoriteGridAreaRect->gameObject()->activeSelf());
    EXPECT_EQ(ItemOf(tab, Pickaxe::Glass)->transform()->parent(), tab->layout->transform());
}

TEST_F(PickaxeInventoryTest, EquippingGoesThroughTheModelAndIsRefusedWhileThePowerRuns) {
    Own(Pickaxe::Glass, 2);
    UIPickaxeInventoryTab* tab = Open();
    ASSERT_NE(tab, nullptr);
    // The flag alone stands for a running power; no power is started.
    PickaxePowerController::IsActive = true;
    ItemOf(tab, Pickaxe::Glass)->OnPickAxeClick();
    Frames(2);
    EXPECT_EQ(PC::ActivePickaxe, Pickaxe::Wood);
    auto* popup = UIScreenManager::Instance->GetScreenComponent<UISimplePopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->titleLoc->Term(), "UI_POPUP/PICKAXE_POWER_ACTIVE_TITLE");
    EXPECT_FALSE(UIScreenManager::Instance->ScreenExistsInStack(ScreenNames::InventoryMenu)) << "back to the root screen";

    // The flag has to be cleared before the second try. The refusal also took the inventory off
    // the stack, so the tab is opened and fetched again.
    PickaxePowerController::IsActive = false;
    popup->OnOkayButton();
    tab = Open();
    ItemOf(tab, Pickaxe::Glass)->OnPickAxeClick();
    Frames(2);
    EXPECT_EQ(PC::ActivePickaxe, Pickaxe::Glass);
    EXPECT_EQ(Front(), ScreenNames::InventoryMenu) << "the screen stays open";
    EXPECT_TRUE(ItemOf(tab, Pickaxe::Glass)->selectedCircle->gameObject()->activeSelf());
    EXPECT_EQ(tab->pickaxeName->Term(), "PICKAXES/GLASS");

    // The equipped pickaxe's item closes the screen; a locked one explains itself.
    const auto locked = Find([](Pickaxe p) { return PC::IsLocked(p) && !PC::GetIsHidden(p) && !PC::GetIsComingSoon(p); });
    ASSERT_TRUE(locked.has_value());
    ItemOf(tab, *locked)->OnPickAxeClick();
    Frames(2);
    EXPECT_EQ(Front(), ScreenNames::PickaxeLockedPopup);
    auto* lockedPopup = UIScreenManager::Instance->GetScreenComponent<UIPickaxeLockedPopup>();
    ASSERT_NE(lockedPopup, nullptr);
    EXPECT_EQ(lockedPopup->pickaxe, *locked);
    EXPECT_EQ(lockedPopup->reasonText->text, PC::GetLockedInfo(*locked));
    // Closes the locked popup so that the inventory is in front again for the click on the
    // equipped item.
    UIScreenManager::Instance->Back();
    Frames(2);
    ItemOf(tab, Pickaxe::Glass)->OnPickAxeClick();
    Frames(2);
    EXPECT_FALSE(UIScreenManager::Instance->ScreenExistsInStack(ScreenNames::InventoryMenu));
}

TEST_F(PickaxeInventoryTest, ARunicPickaxeShowsThePicksBarAndItsRunicButtonAsksFirst) {
    PrestigeController::SetPrestigeLevel(100);
    Own(Pickaxe::Amethyst, 50);  // a vanity pickaxe goes up only while it borrows stronger stats
    // Each candidate is owned at level 1 just for the check and locked again afterwards. Wood is
    // spared because it is the equipped pickaxe.
    const auto runic = Find([](Pickaxe p) {
        Own(p, 1);
        const bool fits = PC::GetPurchaseBlock(p) == BlockIndex::Runic && PC::IsUpgradableNow(p);
        if (p != Pickaxe::Wood) Own(p, 0);
        return fits;
    });
    ASSERT_TRUE(runic.has_value());
    // The search has locked its match again, so it must be owned before it can be equipped.
    Own(*runic, 1);
    ASSERT_TRUE(PC::setActivePickaxe(*runic));
    UIPickaxeInventoryTab* tab = Open();
    ASSERT_NE(tab, nullptr);
    RunFor(0.7);
    EXPECT_EQ(tab->picksUpgradeBarCG->alpha, 1.0f);
    EXPECT_EQ(tab->blocksUpgradeBarCG->alpha, 0.0f);
    EXPECT_EQ(tab->runicResCountTxt->text, std::to_string(PC::GetBlockCost(*runic)));
    // Half the price in picks should fill half the bar; the tolerance below takes up rounding. The
    // frame that follows lets the tab redraw the bar.
    GameData::currentPicks = PC::PickUpgradeCost(*runic) / 2;
    Frames(1);
    EXPECT_NEAR(tab->picksProgressBar->barImage->fillAmount, 0.5f, 0.01f);

    // Dust for four levels, so the multi-level choice may come up. Buying one level must then
    // leave the price of three.
    RunicDust::Setup(PC::GetBlockCost(*runic) * 4);
    tab->OnRunicUpgradeClick();
    Frames(2);
    auto* confirm = UIScreenManager::Instance->GetScreenComponent<UISpendRunicPopup>();
    if (!confirm) {  // more levels than one: the choice comes first
        auto* choice = UIScreenManager::Instance->GetScreenComponent<UISimplePopup>();
        ASSERT_NE(choice, nullptr);
        // Here the cancel button means one level, so it leads on to the confirmation. Both routes
        // therefore meet at the same popup.
        choice->OnCancelButton();
        Frames(2);
        confirm = UIScreenManager::Instance->GetScreenComponent<UISpendRunicPopup>();
    }
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->titleTextLoc->Term(), "UI_POPUP/SPENDRUNIC_PICK_UP_TITLE");
    // The title names the level to be reached, from 1 to 2.
    EXPECT_EQ(confirm->titleTextLocParams->Parameters().at(Localizer::NUM_KEY), "2");
    EXPECT_EQ(PC::GetLevel(*runic), 1) << "nothing paid before the answer";
    confirm->OnYesButton();
    Frames(2);
    EXPECT_EQ(PC::GetLevel(*runic), 2);
    // The price is read after the upgrade, so this equality needs level 2 to cost the same as
    // level 1.
    EXPECT_EQ(RunicDust::GetCount(), PC::GetBlockCost(*runic) * 3);
}

TEST_F(PickaxeInventoryTest, TheInfoPopupShowsThePassiveInOrangeAndTheCrossPromotionOnlyForRadiv) {
    UIPickaxeInventoryTab* tab = Open();
    ASSERT_NE(tab, nullptr);
    tab->OnInfoButton();
    Frames(1);
    auto* info = UIScreenManager::Instance->GetScreenComponent<UIPickaxeInfoPopup>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->pickaxe, PC::ActivePickaxe);
    // Added before the search below, which needs at least one pickaxe with a passive text.
    engine::LocalizationManager::AddTerms("English", {{"PICKAXES/BONE_PASSIVE", "Rattles the block"}});
    const auto passive = Find([](Pickaxe p) { return !PC::GetPassivePowerText(p).empty(); });
    ASSERT_TRUE(passive.has_value());
    // Radiv is left out because this case expects no promotion button.
    const auto plain = Find([](Pickaxe p) { return PC::GetPassivePowerText(p).empty() && p != Pickaxe::Radiv; });
    struct Case {
        Pickaxe p;
        bool promo;
    };
    // The first pickaxe with a passive text could be Radiv itself, so its expectation is worked
    // out, not fixed at false. All cases reuse one open popup, so each SetData must also undo what
    // the case before it showed.
    for (Case c : {Case{Pickaxe::Radiv, true}, Case{*passive, *passive == Pickaxe::Radiv}, Case{*plain, false}}) {
        SCOPED_TRACE(std::string(engine::EnumName(c.p)));
        info->SetData(c.p);
        EXPECT_EQ(info->CrossPromoButton->activeSelf(), c.promo);
        const std::string passiveText = PC::GetPassivePowerText(c.p);
        // Flavour text A with passive B gives A, an empty line, then B inside orange colour tags.
        // Without a passive, nothing is added, not even the line breaks.
        const std::string expected =
            PC::GetFlavorText(c.p) + (passiveText.empty() ? "" : "\n\n<color=orange>" + passiveText + "</color>");
        EXPECT_EQ(info->flavorText->text, expected);
        EXPECT_EQ(info->nameText->text, PC::GetName(c.p));
        // The whole thanks block, the text's parent, is switched off when no designer is named.
        EXPECT_EQ(info->specialThanksText->transform()->parent()->gameObject()->activeSelf(),
                  !PC::GetDesignerName(c.p).empty());
    }
}

TEST_F(PickaxeInventoryTest, AComingSoonPickaxesLockedPopupSaysSo) {
    const auto soon = Find([](Pickaxe p) { return PC::GetIsComingSoon(p); });
    // Opened without a pickaxe, so the opening animation is checked even when the catalogue has
    // nothing coming soon.
    UIScreenManager::Instance->Show(UIPickaxeLockedPopup::PrefabScreenName);
    auto* popup = UIScreenManager::Instance->GetScreenComponent<UIPickaxeLockedPopup>();
    ASSERT_NE(popup, nullptr);
    RunFor(0.3);
    EXPECT_FLOAT_EQ(popup->fadeGroup->alpha, 1.0f);
    EXPECT_FLOAT_EQ(popup->mainRt->anchoredPosition.y, UIPickaxeLockedPopup::kRestY);
    // The skip leaves the test here, which keeps the lines below from reading an empty optional.
    if (!soon) GTEST_SKIP() << "no pickaxe is coming soon in this catalogue";
    popup->SetPickaxe(*soon);
    EXPECT_EQ(popup->reasonText->text, engine::LocalizationManager::GetTranslation("UI_POPUP/COMING_SOON_BODY_PICKAXE"));
    EXPECT_EQ(popup->nameText->text, PC::GetName(*soon));
}

} // namespace
