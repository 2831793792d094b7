// The furnace tab, its block picker and the HUD's furnace: the time text, the recipe cells, the
// order size, crafting and its failures, the boost's roll, the picker's groups and its opening on
// the current biome, the HUD indicator fading in with a conversion, and the first-time tutorial
// (its gift, its finger's three steps, its flag saved, and a visit cut short).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"
#include "items/FurnaceController.h"
#include "items/FurnaceIngredientWidget.h"
#include "items/UIFurnaceBlockSelectScreen.h"
#include "items/UIFurnaceTab.h"
#include "items/UIHUDFurnaceIndicator.h"
#include "mining/MainSceneMiningTest.h"
#include "mining/UIBlockBiomeGroup.h"
#include "mining/UIInventoryMenuScreen.h"
#include "mining/UIBlockWidget.h"
#include "state/GameDataBiomes.h"
#include "state/GameDataInventory.h"
#include "state/GameDataItems.h"
#include "state/GameDataTutorials.h"
#include "state/StatController.h"
#include "save/EncryptPrefs.h"
#include "save/SavedState.h"
#include "store/IAPController.h"
#include "support/FakeRewardedAds.h"
#include "tutorials/TutorialController.h"
#include "tutorials/UIFTEFinger.h"
#include "ui/widgets/UISetActive.h"
#include "ui/PopupView.h"
#include "ui/PopupViewController.h"
#include "ui/UIScreenManager.h"
#include "ui/widgets/UITabbedWindow.h"

namespace {

// Drives the furnace screens in the main scene through the same public calls a tap would make,
// then reads back what the widgets show. A typical test prepares the inventory, stats or target
// block in static game state, calls Open() to reach the tab inside the inventory menu, acts, and
// lets frames or seconds pass before checking. Static state is written directly, without any save
// or purchase, so order matters: a value set after the tab is open shows up only once something
// makes the tab work out its cells again.
class FurnaceScreenTest : public tw::test::MainSceneMiningTest {
protected:
    // The biome is unlocked after the base set-up has run, so each test starts with two biomes
    // open. The picker test locks Desert again to get back to a single one.
    void SetUp() override {
        MainSceneMiningTest::SetUp();
        GameData::biomesUnlocked[engine::EnumIndexOf(Biomes::Desert)] = true;  // the furnace is open past the first biome
    }

    // Shows the menu, gives it a frame to come up, switches to the furnace tab and gives that a
    // frame too. Returns null when the menu did not open, which is why callers assert on the
    // result before they use it.
    UIFurnaceTab* Open() {
        UIScreenManager::Instance->Show(ScreenNames::InventoryMenu);
        Frames(1);
        auto* menu = UIScreenManager::Instance->GetScreenComponent<UIInventoryMenuScreen>();
        if (!menu) return nullptr;
        menu->tabWindowController->ShowTabIndex(UIInventoryMenuScreen::kFurnaceTab);
        Frames(1);
        return menu->tabWindowController->tabChildren[UIInventoryMenuScreen::kFurnaceTab]->GetComponent<UIFurnaceTab>();
    }
    // The player holds exactly n of a kind.
    static void Hold(BlockIndex kind, int32_t n) { GameData::activeBlockInventory[static_cast<size_t>(engine::EnumIndexOf(kind))] = n; }
    static std::string CellText(const UIFurnaceTab* tab, size_t i) { return tab->InputBlockImgs[i]->resourceCount->text; }
    // Null while the picker is closed; the tests use that as their check for whether it is open.
    static UIFurnaceBlockSelectScreen* Picker() { return UIScreenManager::Instance->GetScreenComponent<UIFurnaceBlockSelectScreen>(); }
    // Where a finger's tip is and where a control's middle is, on screen.
    static engine::Vector2 Tip(const UIFTEFinger* f) { return f->RootTransform->WorldPivot(); }
    static engine::Vector2 At(const engine::GameObject* go) { return engine::RectOf(go)->WorldPivot(); }
    // Half a unit of tolerance on each axis, since the positions come out of scaled transforms and
    // moving fingers and need not match to the last bit.
    static void ExpectAt(engine::Vector2 a, engine::Vector2 b) {
        EXPECT_NEAR(a.x, b.x, 0.5f);
        EXPECT_NEAR(a.y, b.y, 0.5f);
    }
    // The tutorial from its prompt to the finger above Swap, taking taps.
    void HandOut(UIFurnaceTab* tab) {
        // The 6.1 s are the 5 s until the gift plus about one more for the finger to settle above
        // Swap. Stopping sooner would leave the finger in the state where it ignores taps.
        tab->FTELetsCraftClicked();
        RunFor(6.1);
    }
};

// Pins the format at its edges: a time as short as 0.05 s reads as nothing, a fraction is cut to
// one decimal, and whole seconds after minutes are padded to two digits while fractional ones are
// not. Hours are not carried into days: 26 * 3600 + 180 is 93780 s and reads "26h 03m", with the
// seconds dropped.
TEST_F(FurnaceScreenTest, TimesReadAsThePlayerExpects) {
    struct Case {
        float seconds;
        const char* text;
    };
    const Case cases[] = {{0.05f, ""},          {7, "7s"},           {7.25f, "7.2s"},           {125, "2m 05s"},
                          {125.5f, "2m 5.5s"},  {59.9f, "59.9s"},    {26 * 3600 + 180, "26h 03m"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(UIFurnaceTab::FurancePrettyTimeSpan(c.seconds), c.text);
    }
}

// Follows one order through its looks: short of ingredients, affordable with a discount, then
// sized to the maximum. At size 5 Pumpkin needs 5 x 25 = 125 dirt and 5 x 10 = 50 wood and takes 5
// x 60 = 300 s.
TEST_F(FurnaceScreenTest, TheTabShowsTheRecipeItsCostAndTheOrderTime) {
    FurnaceController::SelectedBlock = BlockIndex::Pumpkin;  // 25 dirt and 10 wood, 60 s
    Hold(BlockIndex::Dirt, 12);
    UIFurnaceTab* tab = Open();
    ASSERT_NE(tab, nullptr);
    tab->SetCraftSize(5);
    // While the player is short, the cell shows held and needed in dark red, and the overlay
    // covers the craft button. Once enough is held, the needed number stands alone.
    EXPECT_EQ(CellText(tab, 0), "12/125");
    EXPECT_EQ(tab->InputBlockImgs[0]->resourceCount->color, ResourceManager::darkred);
    EXPECT_EQ(CellText(tab, 1), "0/50");
    EXPECT_FALSE(tab->InputBlockImgs[2]->gameObject()->activeSelf()) << "two ingredients, two cells";
    EXPECT_EQ(tab->craftTimeText->text, "5m 00s");
    EXPECT_TRUE(tab->CraftButtonOverlay->activeSelf());
    // With a 10 % discount and enough held, the discounted need alone, in blue.
    StatController::CalculatedStats[Stat::FurnaceRecipeDiscount] = 10;
    Hold(BlockIndex::Dirt, 200);
    Hold(BlockIndex::Wood, 200);
    // The stat and the counts were written straight into static state, so the same size is set
    // again to have the cells recomputed.
    tab->SetCraftSize(5);
    // The discount is worked out on the whole line and its waived part rounded down: 10 % of 125
    // is 12.5, so 12 are waived and 113 remain. For wood 5 of 50 are waived, leaving 45.
    EXPECT_EQ(CellText(tab, 0), "113");
    EXPECT_EQ(tab->InputBlockImgs[0]->resourceCount->color, ResourceManager::skillBlue);
    EXPECT_EQ(CellText(tab, 1), "45");
    EXPECT_FALSE(tab->CraftButtonOverlay->activeSelf());
    // The most affordable, and 1 when nothing is.
    StatController::CalculatedStats[Stat::FurnaceRecipeDiscount] = 0;
    // With 200 of each and no discount, dirt allows 200 / 25 = 8 and wood 200 / 10 = 20, so the
    // scarcer ingredient sets the size to 8.
    tab->SetCraftSizeMax();
    EXPECT_EQ(tab->outputCount->text, "8");
    // No frame runs between this assignment and the check, so changing the target must update the
    // open tab at once.
    FurnaceController::SelectedBlock = BlockIndex::Glass;
    EXPECT_EQ(tab->outputCount->text, "1") << "the tab follows the target, nothing affordable";
}

// Blue depends on whether anything was waived, not on the percentage or the number shown. 10 % of
// 5 rounds down to nothing waived and stays white, 10 % of 40 waives 4 and turns blue. At 100 % of
// 1 the text is still "1", because a line never drops below one, yet the cell is blue.
TEST_F(FurnaceScreenTest, AnIngredientTurnsBlueWheneverTheDiscountWaivesSome) {
    UIFurnaceTab* tab = Open();
    ASSERT_NE(tab, nullptr);
    FurnaceIngredientWidget* cell = tab->InputBlockImgs[0].get();
    // More than any case needs, so the cell never falls into its dark red "held/needed" form and
    // just the discount decides the colour.
    Hold(BlockIndex::Dirt, 500);
    const struct {
        float discount;
        int32_t number;
        const char* text;
        bool blue;
    } cases[] = {{0, 1, "1", false}, {10, 5, "5", false}, {10, 40, "36", true}, {100, 1, "1", true}, {150, 40, "1", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.discount) + "% of " + std::to_string(c.number));
        StatController::CalculatedStats[Stat::FurnaceRecipeDiscount] = c.discount;
        cell->SetRecipe({BlockIndex::Dirt, c.number}, 1);
        EXPECT_EQ(cell->resourceCount->text, c.text);
        EXPECT_EQ(cell->resourceCount->color, c.blue ? ResourceManager::skillBlue : engine::Color::White());
    }
    // The stats table is shared static state, so the 150 % of the last case is taken out again.
    StatController::CalculatedStats[Stat::FurnaceRecipeDiscount] = 0;
}

// A block the furnace has no recipe for leaves one empty cell: nothing drawn in it (an image
// without a picture would draw a white square), and the next recipe shows its icon again.
TEST_F(FurnaceScreenTest, ABlockWithoutARecipeLeavesAnEmptyCellThatDrawsNoPicture) {
    UIFurnaceTab* tab = Open();
    ASSERT_NE(tab, nullptr);
    FurnaceIngredientWidget* cell = tab->InputBlockImgs[0].get();
    // Wood has no recipe. The cell itself stays active and its text goes empty, so the image has
    // to be switched off separately.
    FurnaceController::SelectedBlock = BlockIndex::Wood;
    ASSERT_TRUE(cell->gameObject()->activeSelf());
    EXPECT_FALSE(cell->resourceImage->enabled());
    EXPECT_EQ(cell->resourceCount->text, "");
    // The same cell is reused for the next recipe, so switching the image off must be undone when
    // a block with ingredients is chosen.
    FurnaceController::SelectedBlock = BlockIndex::Pumpkin;
    EXPECT_TRUE(cell->resourceImage->enabled());
    EXPECT_FALSE(cell->resourceImage->sprite.empty());
}

// The inventory holds exactly the price of two Pumpkins, 2 x 25 dirt and 2 x 10 wood, so the
// counts after the cancel show directly whether the whole order came back.
TEST_F(FurnaceScreenTest, CraftingStartsTheProgressAndTheHudFurnaceAndCancelRefunds) {
    FurnaceController::SelectedBlock = BlockIndex::Pumpkin;
    Hold(BlockIndex::Dirt, 50);
    Hold(BlockIndex::Wood, 20);
    UIFurnaceTab* tab = Open();
    ASSERT_NE(tab, nullptr);
    tab->SetCraftSize(2);
    tab->CraftClicked();
    EXPECT_TRUE(FurnaceController::FurnaceActive());
    EXPECT_TRUE(tab->progressRoot->activeSelf());
    EXPECT_EQ(tab->progressRemainingCount->text, "2");
    // The craft and cancel buttons change places while an order runs; both are switched through
    // their UISetActive targets.
    EXPECT_FALSE(tab->setActiveCraftBtn->target->activeSelf());
    EXPECT_TRUE(tab->setActiveCancelBtn->target->activeSelf());
    // Long enough for the HUD indicator to fade in fully and for the progress text to be filled,
    // but far short of the 60 s of the first block.
    RunFor(3.0);
    auto* indicator = engine::Object::FindObjectOfType<UIHUDFurnaceIndicator>();
    ASSERT_NE(indicator, nullptr);
    EXPECT_TRUE(indicator->showing);
    EXPECT_FLOAT_EQ(indicator->cg->alpha, 1.0f);
    EXPECT_NE(tab->progressText->text, "");
    tab->CancelClicked();
    EXPECT_FALSE(FurnaceController::FurnaceActive());
    // No block was finished after 3 s, so the one in progress is refunded along with the one still
    // waiting.
    EXPECT_EQ(Held(BlockIndex::Dirt), 50);
    EXPECT_EQ(Held(BlockIndex::Wood), 20);
    EXPECT_FALSE(tab->progressRoot->activeSelf());
    // The indicator fades out over time as well, so its alpha is checked a second after the cancel
    // and not right away.
    RunFor(1.0);
    EXPECT_FALSE(indicator->showing);
    EXPECT_FLOAT_EQ(indicator->cg->alpha, 0.0f);
}

// Nothing is held, so each click fails. The first four failures are silent, the fifth opens the
// popup and sets the counter back to 0, which starts the next row of failures from the beginning.
TEST_F(FurnaceScreenTest, OnlyTheFifthFailedCraftInARowSaysWhy) {
    FurnaceController::SelectedBlock = BlockIndex::Pumpkin;
    UIFurnaceTab* tab = Open();
    ASSERT_NE(tab, nullptr);
    PopupViewController* popups = ResourceManager::PopupViewController.get();
    ASSERT_NE(popups, nullptr);
    for (int attempt = 1; attempt <= 5; ++attempt) {
        SCOPED_TRACE(attempt);
        tab->CraftClicked();
        EXPECT_EQ(popups->PopupActive(), attempt == 5);
    }
    EXPECT_EQ(tab->craftErrorCount, 0);
}

TEST_F(FurnaceScreenTest, OrderSizesOfFiftyNeedTheFurnaceSkill) {
    UIFurnaceTab* tab = Open();
    ASSERT_NE(tab, nullptr);
    EXPECT_FALSE(tab->lowerMultiButtons[0]->activeSelf());
    // The size is accepted here even without the skill; it is checked when the tab is activated,
    // so the test has to leave the tab and return to see the fallback to 1.
    tab->SetCraftSize(50);
    auto* menu = UIScreenManager::Instance->GetScreenComponent<UIInventoryMenuScreen>();
    menu->tabWindowController->ShowTabIndex(UIInventoryMenuScreen::kBlockTab);
    menu->tabWindowController->ShowTabIndex(UIInventoryMenuScreen::kFurnaceTab);
    EXPECT_EQ(tab->m_multCount, 1) << "falls back on the next activation";
    // With the skill owned, the same leave and return keeps 50 and also brings up the button that
    // was hidden at the start.
    GameData::furnaceUnlocked = true;
    tab->SetCraftSize(50);
    menu->tabWindowController->ShowTabIndex(UIInventoryMenuScreen::kBlockTab);
    menu->tabWindowController->ShowTabIndex(UIInventoryMenuScreen::kFurnaceTab);
    EXPECT_EQ(tab->m_multCount, 50);
    EXPECT_TRUE(tab->lowerMultiButtons[0]->activeSelf());
}

// The boost takes effect on the click, while the text goes on rolling for show. The test therefore
// checks the granted state first, the rolling text next and the settled text last.
TEST_F(FurnaceScreenTest, TheBoostRollEndsOnTheLevelInForce) {
    UIFurnaceTab* tab = Open();
    ASSERT_NE(tab, nullptr);
    IAPController::subscribedNow = true;  // the reward without a video
    tab->AdBoostClicked();
    IAPController::subscribedNow = false;
    ASSERT_TRUE(FurnaceController::FurnaceAdBoosted);
    // Compared before any time passes, because the boost's remaining seconds count down once its
    // timer runs.
    EXPECT_EQ(FurnaceController::AdBoostDurationSec, FurnaceController::kAdBoostSeconds);
    RunFor(0.15);
    const std::string rolling = tab->BoostTxtRoot->GetComponent<engine::Text>()->text;
    // Caught in mid-roll, the text may be any of the four levels that can be rolled, so the check
    // accepts each of them.
    EXPECT_TRUE(rolling == "x2 speed" || rolling == "x3 speed" || rolling == "x4 speed" || rolling == "x8 speed") << rolling;
    // Six seconds let the roll run out, after which the text must name the level that was granted
    // on the click.
    RunFor(6.0);
    tab->RefreshAdBoostStatus();
    EXPECT_EQ(tab->BoostTxtRoot->GetComponent<engine::Text>()->text,
              std::string(engine::EnumName(FurnaceController::BoostLevel)) + " speed")
        << "the roll shows its options in the text and ends on the level in force";
    // Once a boost is running, the button offers a new roll in place of the first one.
    EXPECT_EQ(tab->boostButtonLoc->Term(), UIFurnaceTab::kRerollTerm);
    EXPECT_TRUE(tab->TimerRoot->activeSelf());
}

// Runs the three endings of a rewarded video against a fake ad provider. Whatever the ending, the
// click blocker must be down afterwards, or the player could not tap anything.
TEST_F(FurnaceScreenTest, OnlyAPaidBoostVideoGrantsTheBoostAndNoEndingLeavesTheScreenBlocked) {
    using Outcome = tw::test::FakeRewardedAds::Outcome;
    tw::test::FakeRewardedAds& ads = tw::test::FakeRewardedAds::Install();
    UIFurnaceTab* tab = Open();
    ASSERT_NE(tab, nullptr);
    struct Case {
        const char* name;
        Outcome outcome;
        bool boosted;
    };
    // The paid case comes last on purpose: a granted boost stays on, so a closed or failed video
    // after it would find FurnaceAdBoosted already true.
    const Case cases[] = {{"closed", Outcome::Closed, false}, {"failed", Outcome::Failed, false}, {"paid", Outcome::Rewarded, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ads.outcome = c.outcome;
        tab->AdBoostClicked();
        EXPECT_EQ(ads.shown.back(), "FurnaceBoost");
        EXPECT_EQ(FurnaceController::FurnaceAdBoosted, c.boosted);
        EXPECT_FALSE(UIScreenManager::Instance->ClickBlockerActive());
        // Clears whatever modal an ending put up, so that the next case starts from the plain tab.
        UIScreenManager::Instance->ClearModals();
    }
    EXPECT_EQ(FurnaceController::AdBoostDurationSec, FurnaceController::kAdBoostSeconds);
    RunFor(6.0);
    EXPECT_EQ(tab->BoostTxtRoot->GetComponent<engine::Text>()->text,
              std::string(engine::EnumName(FurnaceController::BoostLevel)) + " speed");
    EXPECT_EQ(tab->boostButtonLoc->Term(), UIFurnaceTab::kRerollTerm);
}

TEST_F(FurnaceScreenTest, ThePickerShowsTheUnlockedBiomesAndOpensTheCurrentOne) {
    // Undoes the unlocking done in SetUp, leaving Plain as the one open biome.
    GameData::biomesUnlocked[engine::EnumIndexOf(Biomes::Desert)] = false;
    UIScreenManager::Instance->Show(UIFurnaceBlockSelectScreen::kScreenName);
    auto* picker = UIScreenManager::Instance->GetScreenComponent<UIFurnaceBlockSelectScreen>();
    ASSERT_NE(picker, nullptr);
    std::vector<Biomes> shown;
    // Groups are counted by their active flag and not by their presence in the map, as the map may
    // also hold groups that are hidden.
    for (const auto& [biome, group] : picker->m_widgets)
        if (group->gameObject()->activeSelf()) shown.push_back(biome);
    EXPECT_EQ(shown, std::vector<Biomes>{Biomes::Plain});
    UIBlockBiomeGroup* plain = picker->m_widgets.at(Biomes::Plain).get();
    EXPECT_FALSE(plain->isExpanded());
    Frames(3);
    EXPECT_TRUE(plain->isExpanded()) << "the current biome opens a frame later";
    // The automatic opening must not be written to biomeTabExpanded, which would otherwise record
    // a choice the player never made.
    EXPECT_FALSE(UIFurnaceBlockSelectScreen::biomeTabExpanded[0]) << "and that opening is not remembered";
    // A cell's tap chooses its block and closes the picker.
    ASSERT_FALSE(plain->m_children.empty());
    // Copied before the tap, since the tap closes the picker and the cell must not be read after
    // that.
    const BlockIndex chosen = plain->m_children.front()->selectedBlock;
    plain->m_children.front()->OnSelectBlock();
    Frames(2);
    EXPECT_EQ(FurnaceController::SelectedBlock, chosen);
    EXPECT_EQ(UIScreenManager::Instance->GetScreenComponent<UIFurnaceBlockSelectScreen>(), nullptr);
}

// ---- the first-time tutorial ----

TEST_F(FurnaceScreenTest, AFirstVisitRunsTheTutorialToItsCraftAndItIsSavedAsDone) {
    ASSERT_TRUE(TutorialController::IsTutorialEnabled(TutorialType::FurnaceFTE)) << "a new player has not seen it";
    UIFurnaceTab* tab = Open();
    ASSERT_NE(tab, nullptr);
    EXPECT_TRUE(tab->FTELayoutRoot->activeSelf());
    EXPECT_TRUE(tab->FTEstep1Root->activeSelf());
    EXPECT_FALSE(tab->FTEstep2Root->activeSelf());

    // The gift comes 5 s after the prompt, and the finger slides in above Swap.
    tab->FTELetsCraftClicked();
    // 4.9 s and then 0.2 s put one check on each side of the 5 s mark: no dirt before it, the
    // whole gift after it.
    RunFor(4.9);
    EXPECT_EQ(Held(BlockIndex::Dirt), 0);
    RunFor(0.2);
    EXPECT_EQ(Held(BlockIndex::Dirt), UIFurnaceTab::kFTEGiftCount);
    EXPECT_FALSE(tab->FTEstep1CG->interactable);
    ASSERT_TRUE(tab->FTEstep2Root->activeSelf());
    const engine::Vector2 swap = At(tab->SwapButton->gameObject());
    // The offset above Swap is 20 units in the finger root's own space, so it is multiplied by the
    // world scale before it is compared with screen positions.
    const float scale = tab->FTEFingerRootRect->WorldScale().y;
    ExpectAt(Tip(tab->FTEfinger.get()), {swap.x, swap.y + 20 * scale});
    // Only about 0.1 s has passed since the gift, so the finger is not yet ready and the tap must
    // not open the picker. The same call works one second later.
    tab->FTEFingerAreaClick();
    EXPECT_EQ(Picker(), nullptr) << "a tap before the finger is in place does nothing";

    // A tap opens the picker, where a finger on the over-layer points at Clay and takes the next tap.
    RunFor(1.0);
    tab->FTEFingerAreaClick();
    ASSERT_NE(Picker(), nullptr);
    // The picker needs a few frames to open its biome group; only then is there a Clay cell for
    // the second finger to point at.
    Frames(5);
    ASSERT_TRUE(tab->overlayerFinger);
    ASSERT_TRUE(tab->FTE_ClayBlockRect);
    // A raw pointer, good only until the click below: that click closes the picker and removes
    // this finger.
    UIFTEFinger* clayFinger = tab->overlayerFinger.get();
    // Being a child of the over-layer, and not of the tab, lets the finger point at a cell on the
    // picker's own screen.
    EXPECT_EQ(clayFinger->transform()->parent(), UIScreenManager::Instance->overLayer.get());
    RunFor(1.0);
    ExpectAt(Tip(clayFinger), tab->FTE_ClayBlockRect->WorldPivot());
    EXPECT_TRUE(clayFinger->ClickBlockerRoot->activeSelf());
    clayFinger->OnClickBlockerClick();
    Frames(2);
    EXPECT_EQ(FurnaceController::SelectedBlock, BlockIndex::Clay);
    EXPECT_EQ(Picker(), nullptr);
    EXPECT_FALSE(tab->overlayerFinger);
    // The cell shows the need alone, so enough is held. Crafting one Clay later brings the dirt to
    // 0, which means the gift is exactly its price of 5.
    EXPECT_EQ(CellText(tab, 0), "5") << "one Clay is made of the gift";

    // Then the finger shows Craft, and a tap crafts and ends the tutorial.
    RunFor(1.0);
    ExpectAt(Tip(tab->FTEfinger.get()), At(tab->CraftButton->gameObject()));
    EXPECT_FLOAT_EQ(tab->FTEfinger->rootCG->alpha, 1.0f);
    // The same handler opened the picker earlier; what a tap does depends on the step the finger
    // has reached.
    tab->FTEFingerAreaClick();
    ASSERT_TRUE(FurnaceController::FurnaceActive());
    EXPECT_EQ(FurnaceController::CurrentOperation->CraftedBlock, BlockIndex::Clay);
    EXPECT_EQ(Held(BlockIndex::Dirt), 0);
    EXPECT_FALSE(tab->FTELayoutRoot->activeSelf());
    EXPECT_FALSE(TutorialController::IsTutorialEnabled(TutorialType::FurnaceFTE));
    // Long enough for the single Clay to come out, which shows that the tutorial starts a real
    // order.
    RunFor(11.0);
    EXPECT_EQ(Held(BlockIndex::Clay), 1);

    // Its flag goes through the save file; a menu built afresh runs no tutorial.
    EncryptPrefs record;
    SavedState::Capture(record);
    std::optional<EncryptPrefs> read = EncryptPrefs::FromXml(record.ToXml().value());
    ASSERT_TRUE(read.has_value());
    // The flags in memory are wiped and the tutorial checked to be on again, so that the result
    // after the restore can come only from the record that went through XML.
    GameData::tutorialsCompleted.assign(GameData::tutorialsCompleted.size(), false);
    ASSERT_TRUE(TutorialController::IsTutorialEnabled(TutorialType::FurnaceFTE));
    SavedState::RestoreState(*read);
    EXPECT_FALSE(TutorialController::IsTutorialEnabled(TutorialType::FurnaceFTE));
    UIScreenManager::Instance->BackToRoot();
    Frames(2);
    // Destroying the screen forces Open() to build a new menu. The old tab pointer is dead from
    // here on and is replaced just below.
    UIScreenManager::Instance->DestroyScreen(ScreenNames::InventoryMenu);
    Frames(2);
    tab = Open();
    ASSERT_NE(tab, nullptr);
    EXPECT_FALSE(tab->FTELayoutRoot->activeSelf());
    EXPECT_FALSE(tab->FTE_inProgress);
}

// Covers two ways out of the tutorial: switching tabs while the finger is on Swap, and closing
// everything while the second finger is on the over-layer.
TEST_F(FurnaceScreenTest, LeavingTheTutorialHalfwayLeavesNoFingerHoldingTheTaps) {
    UIFurnaceTab* tab = Open();
    ASSERT_NE(tab, nullptr);
    HandOut(tab);
    auto* menu = UIScreenManager::Instance->GetScreenComponent<UIInventoryMenuScreen>();

    // Another tab and back: the finger shows Swap again, and the gift is not given twice.
    menu->tabWindowController->ShowTabIndex(UIInventoryMenuScreen::kBlockTab);
    // Leaving the tab takes the finger back to state 0. On return it slides in again and reaches
    // state 1 about a second later, without going through the prompt or the gift.
    EXPECT_EQ(tab->FTE_finger_state, 0);
    menu->tabWindowController->ShowTabIndex(UIInventoryMenuScreen::kFurnaceTab);
    EXPECT_TRUE(tab->FTEstep2Root->activeSelf());
    RunFor(1.0);
    EXPECT_EQ(tab->FTE_finger_state, 1);
    const engine::Vector2 swap = At(tab->SwapButton->gameObject());
    ExpectAt(Tip(tab->FTEfinger.get()), {swap.x, swap.y + 20 * tab->FTEFingerRootRect->WorldScale().y});
    EXPECT_EQ(Held(BlockIndex::Dirt), UIFurnaceTab::kFTEGiftCount);

    // Closing everything while the finger on the over-layer points at Clay takes that finger away.
    tab->FTEFingerAreaClick();
    Frames(5);
    ASSERT_TRUE(tab->overlayerFinger);
    // A handle and not a raw pointer, because the object is expected to be destroyed and the
    // handle then tests as false.
    engine::Handle<engine::GameObject> clayFinger = tab->overlayerFinger->gameObject();
    // The finger hangs on the over-layer, outside the menu, so closing the screens has to remove
    // it explicitly; otherwise its click blocker would go on taking taps.
    UIScreenManager::Instance->BackToRoot();
    Frames(2);
    EXPECT_FALSE(clayFinger);
    EXPECT_TRUE(TutorialController::IsTutorialEnabled(TutorialType::FurnaceFTE)) << "still to be done";
}

} // namespace
